#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Input.h"

namespace platform {
class DrivenClock;
class LocalAdverts;
}  // namespace platform

namespace tools::soak {

// Every place on the screen (pixels from the bottom left) where an item of the interface would
// take a finger: the middle of the part of each active item that lies on the screen, where that
// item is the topmost. Found through the toolkit, so screens the soak has never heard of are
// played as well.
std::vector<engine::Vec2> TappablePlaces();
// Some pop-up's shade takes touches: a question is open, over a run or a screen.
bool PopUpOpen();

// A restless, seeded player: taps the buttons it can see and anywhere else, swipes, presses the
// keys a keyboard player has (Escape, the arrows, P, Space), leaves the game and comes back,
// resizes the window, plays on slow and fast devices, turns the date and breaks the advert
// network. Each frame it puts that frame's input in and says how long the frame lasts.
class SoakPlayer final {
public:
    SoakPlayer(std::uint64_t seed, platform::DrivenClock& clock, platform::LocalAdverts& adverts);

    struct Frame {
        double Seconds = 0;  // the frame's length
        bool Turns = true;   // false while the game is minimised: the loop draws no frame
    };
    Frame Next();

    // Single gestures, for the walk back to the main menu.
    void Tap(engine::Vec2 screen);
    void PressKey(platform::Key key);
    void Swipe();
    // One of a run's gestures: a swipe, a tap or a double tap (Space).
    void PlayRun();
    bool Busy() const { return !m_Steps.empty(); }

    // Where the next random draw lands in [0, 1).
    double Chance() { return std::uniform_real_distribution<double>{0, 1}(m_Random); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>{low, high}(m_Random);
    }

private:
    using Step = std::function<bool()>;  // false: no frame this turn

    void Plan();
    void TapSomething();
    void TapAnywhere();
    void PressRandomKey();
    void Idle(int frames);
    void LoseFocus();
    void Minimise();
    void Resize();
    void JumpDate();
    void BreakAdverts();
    void ChangePace();
    double FrameSeconds();
    engine::Vec2 AnyPlace();

    std::mt19937_64 m_Random;
    platform::DrivenClock& m_Clock;
    platform::LocalAdverts& m_Adverts;
    std::deque<Step> m_Steps;
    enum class Pace { Steady, Jittery } m_Pace = Pace::Steady;
    double m_FrameSeconds;
};

}  // namespace tools::soak
