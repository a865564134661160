#pragma once

#include "engine/core/Math.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

// The options screen, pushed from the main menu and from the pause screen: one switch for all
// the game's sound, the publisher's terms and privacy pages, a support mail that carries the
// device and the game's version, the consent form again (only where consent applies and for
// players over 12), and the version. It asks for the bottom banner whenever it shows, and takes
// it away when it is left.
class MenuOptions final : public IMenu {
public:
    static constexpr const char* kTermsPage = "/tos";
    static constexpr const char* kPrivacyPage = "/privacy";
    // Players of this age or younger are not asked about consent again here.
    static constexpr int kYoungestAsked = 12;

    // Where the rows stand, with the consent button and without it.
    static constexpr engine::Vec3 kConsentSound{0, 0, -0.1f};
    static constexpr engine::Vec3 kConsentButton{0, 0, -0.1f};
    static constexpr engine::Vec3 kConsentPrivacy{2.9f, -2.5f, -0.1f};
    static constexpr engine::Vec3 kConsentTerms{-2.9f, -2.5f, -0.1f};
    static constexpr engine::Vec3 kPlainSound{0, -0.5f, -0.1f};
    static constexpr engine::Vec3 kPlainPrivacy{0, 0, -0.1f};
    static constexpr engine::Vec3 kPlainTerms{0, -2.5f, -0.1f};

    // ---- scene-set
    engine::Handle<engine::ui::Button> CloseButton, TermsBtn, PrivacyBtn, EmailBtn, ConsentButton;
    engine::Handle<engine::ui::Toggle> SoundToggle;
    engine::Handle<engine::GameObject> Sound;  // the row that holds the sound switch
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<engine::ui::Text> versionText;

    // ---- state
    engine::Vec3 origBottomPanelPos{0};

    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void Sound_OnToggle(bool isOn);
    void TermsClick();
    void PrivacyClick();
    void EmailClick();
    void ConsentClick();
    void CloseButtonOnClick();
    // Kept; no control of the screen is bound to it.
    void OnMusicSliderChanged(float value);

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }

private:
    void LayOutByRegion();

    BannerLift m_Lift;
};
