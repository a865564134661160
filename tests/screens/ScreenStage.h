#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/screens/Interface.h"
#include "support/GameRig.h"

namespace engine::ui {
class Interactive;
}

namespace screenstage {

struct Setup {
    // The player has passed the age gate, so the game opens on the main menu.
    bool ageSet = true;
    // Builds more of the scene after the interface.
    std::function<void()> extra;
    // Runs before the scene loads, with the data folder in place: stored state to start from.
    std::function<void()> beforeLoad;
    rig::GameRig::Options rig;
    // The settings resource "Keys", written before anything reads it.
    std::string keys;
};

// The game scene's interface as the game builds it, on a phone-shaped screen, with a sound board
// whose clips are short tones named after their slots, a main camera carrying the music source
// and the sound filter, and no track: the tests set the run's state themselves.
class ScreenStage {
public:
    explicit ScreenStage(const Setup& setup = {});

    // A real touch at the middle of the item's place on screen. It fails the test when something
    // else lies over that place, so a covered button cannot pass for a working one.
    void TapOn(const engine::ui::Interactive& item);
    void TapOn(const engine::GameObject& object);
    void PressBack() { game.PressKey(platform::Key::Escape); }
    // The clips started since the last call.
    std::vector<std::string> Sounds();
    // The screens in the stack, bottom first, by object name.
    std::vector<std::string> Stack() const;
    // The event's value of that parameter in the analytics, for each time it was reported.
    std::vector<std::string> Reported(std::string_view event, std::string_view parameter) const;

    rig::GameRig game;
    scenes::Interface ui;

private:
    std::size_t m_Heard = 0;
};

}  // namespace screenstage
