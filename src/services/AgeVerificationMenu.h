#pragma once

#include <string_view>

#include "menus/IMenu.h"
#include "services/ConsentKeys.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

// The age gate, the first screen of a fresh install: a pop-up the menu manager shows before the
// menu stack holds anything. The age sets the adverts' content rating and whether the consent
// question is asked; the gate cannot be left without one.
class AgeVerificationMenu final : public IMenu {
public:
    static constexpr std::string_view kAgeSet = ConsentKeys::kAgeSet;
    static constexpr int kMaxAge = 65;  // shown as "65+"
    // From this age the consent question is the player's own.
    static constexpr int kConsentAge = 13;

    void Show() override;
    void OnBackButtonPressed() override {}
    // Bound in the scene to the slider's changes.
    void SliderValueChanged();
    void Continue();
    void TermsClick();
    void PrivacyClick();

    int age = 0;
    // The slider runs from the scene's youngest age at its left end to kMaxAge at its right.
    int sliderMinimum = 0;

    // Scene-set.
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> spriteUiRoot;  // the rest of the interface, hidden meanwhile
    engine::Handle<engine::ui::Slider> ageSlider;
    engine::Handle<engine::ui::Button> continueBtn;
    engine::Handle<engine::ui::Button> TOSButton;
    engine::Handle<engine::ui::Button> PrivacyButton;
    engine::Handle<engine::ui::Text> ageText;

protected:
    void Start() override;
};
