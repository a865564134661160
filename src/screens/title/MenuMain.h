#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
}
class SpokeCharaceBikeManager;

// An earlier title screen the game keeps but never shows: two riders side by side, chosen by a
// tap on the left or the right half of the screen, with the logo, an options button and a quit
// prompt. Shown a second time, it hands over to the main menu.
class MenuMain final : public IMenu {
public:
    static constexpr int kGirl = 4;  // the right rider's pet
    static constexpr int kBoy = 0;   // the left rider's pet
    // Where each rider stands, within its holder.
    static constexpr engine::Vec3 kRiderPlace{-0.177f, 0.018f, -5.89f};
    static constexpr float kSlideTime = 0.4f;
    // The three pieces' start places, and where the show animation brings them.
    static constexpr engine::Vec3 kTitleStart{0, 1, 0};
    static constexpr engine::Vec3 kSettingsStart{3, -0.15f, 0};
    static constexpr engine::Vec3 kTapStart{0, -1, 0.6912702f};
    static constexpr engine::Vec3 kTitleShown{0, -0.5f, 0.2f};
    static constexpr engine::Vec3 kSettingsShown{-0.12f, -0.12f, 0.2f};
    static constexpr engine::Vec3 kTapShown{0, 0.5f, 0.6912702f};
    static constexpr engine::Vec3 kTitleGone{0, 1, 0.2f};
    static constexpr engine::Vec3 kSettingsGone{3, -0.15f, 0.2f};

    // Scene-set.
    engine::Handle<engine::ui::Button> TapToPlayLeft, TapToPlayRight, Title, Settings;
    engine::Handle<engine::GameObject> TitleObject, SettingsObject, TapToPlayObject;
    engine::Handle<engine::GameObject> exitHouseAd;
    engine::Handle<engine::GameObject> GirlTransform, BoyTransform;  // the riders' holders
    engine::Handle<SpokeCharaceBikeManager> bikeManager;             // found when unset

    bool createdCharacter = false;
    bool shown = false;
    bool movingButtons = false;
    bool riderChosen = false;  // a tap has chosen; later taps wait for the run
    engine::Handle<engine::GameObject> m_GirlObject, m_BoyObject;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick(bool isGirl);
    void OnLogoClick();
    void SettingsButtonOnClick();
    // Kept; nothing calls it.
    void MoveBottomButtons(engine::Vec3 position);

protected:
    void Start() override;

private:
    engine::GameObject* MakeRider(int pet, const engine::Handle<engine::GameObject>& holder);
    void PlaceAtStart();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine RideWhenChosen(bool isGirl);
    SpokeCharaceBikeManager* Registry();
};
