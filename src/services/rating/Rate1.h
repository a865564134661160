#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

// The five-star rating prompt, on the prompt's own object. Players who give four or five stars are
// sent to the game's store page; fewer stars only close it. Screens show it while the player has
// not rated (PluginInterface::NativeInstance().hasRated).
class Rate1 final : public engine::Component {
public:
    static constexpr int kStars = 5;
    // Stars from this many on send the player to the store.
    static constexpr int kStoreStars = 4;

    // Star N lit: N stars chosen, the rate button shown beside "Later".
    void StarPress(int stars);
    void Stars5Click();
    void Stars14Click();

    int starsSelected = 0;
    std::array<engine::Handle<engine::ui::Button>, kStars> starButtons;
    std::array<engine::Handle<engine::ui::Sprite>, kStars> starSprites;  // the lit stars
    engine::Handle<engine::ui::Button> Stars5Btn;
    engine::Handle<engine::ui::Button> Stars14Btn;
    engine::Handle<engine::GameObject> rate2;  // the feedback pop-up

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Clear();
    void Hide();
};

// The feedback pop-up: a pre-filled mail to the publisher's support address, or not now.
class Rate2 final : public engine::Component {
public:
    void EmailClick();
    void CloseClick();

    // The text as a mail link carries it: blanks as %20, never as "+".
    static std::string MyEscapeURL(std::string_view text);
    // The pre-filled support mail, as this pop-up and the options screen open it.
    static std::string SupportMailLink();

    engine::Handle<engine::ui::Button> EmailUsBtn;
    engine::Handle<engine::ui::Button> NotNowBtn;

protected:
    void Start() override;
};
