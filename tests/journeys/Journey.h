#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "runner/input/Swipe.h"
#include "support/GameRig.h"

class GamePlayer;
class MenuPlay;
class MenuPause;
class NMenuManager;

namespace journeys {

// The whole game as a player meets it, headless: the real scenes with the real interface, on a
// data folder that a restart (InFreshProcess) finds again. Everything a journey does to it is a
// touch at a button's place on the screen, a swipe or a key.
class Journey {
public:
    struct Options {
        // The store as it is: a fresh install, or what an earlier start left. Otherwise the
        // player has passed the age gate and the tutorial.
        bool AsStored = false;
        // From the boot scene, as the program starts; otherwise straight into the game scene.
        bool FromBoot = false;
        // The shipped level, or a level of the journey's own (a plain road by default).
        bool ShippedLevel = false;
        std::string Tiles;
        std::string Segments;
        std::filesystem::path DataRoot;
    };

    explicit Journey(const Options& options);

    // A real touch at the middle of the item's place. It fails the test when something else
    // lies over that place, so a covered button cannot pass for a working one.
    void TapOn(const engine::Component& item);
    // A touch where the item is, whatever lies over it: a finger that is too quick for a slide.
    void TapWhereItIs(const engine::Component& item);
    // Whether a finger on the screen at the item's middle would reach it.
    bool Reachable(const engine::Component& item) const;
    // A real drag between two places on an item, from (0, 0) at its bottom left to (1, 1) at
    // its top right.
    void DragOn(const engine::Component& item, engine::Vec2 from, engine::Vec2 to);
    void Swipe(Swipe::SwipeDirection direction);
    // Two quick taps in the middle of the screen.
    void DoubleTap();
    void PressBack() { Game.PressKey(platform::Key::Escape); }

    // A touch on the title's Play button, once it has slid to where a finger reaches it.
    void Play();
    // Frames until the run is under way past its opening glide.
    void SettleIntoRun();
    // Quits as the program does when its window closes: the quit callbacks, then the flush.
    void Quit();

    NMenuManager& Menus() const;
    MenuPlay& HeadsUp() const;
    MenuPause& Pause() const;
    GamePlayer& Runner() const;
    float PetZ() const;

    rig::GameRig Game;
};

// The swipe that a tutorial prompt asks for, or nothing for one that asks for none.
std::optional<Swipe::SwipeDirection> SwipeAskedFor(std::string_view prompt);

}  // namespace journeys
