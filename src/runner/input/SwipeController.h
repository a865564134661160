#pragma once

#include <optional>
#include <vector>

#include "runner/input/Swipe.h"

class InputManager;

// The default gesture detector: follows the first finger, recognises a swipe in the first frame
// the finger has travelled far enough, and a tap (and a double tap) when a short touch ends.
class SwipeController final {
public:
    // A tap ending less than this after the previous tap's end is also a double tap.
    static constexpr float doubleTapTime = 0.3f;

    // One frame of detection. Taps and double taps are raised through the manager at once; the
    // swipe found in this frame, if any, is returned for the manager to raise.
    Swipe::SwipeDirection HandleControls(InputManager& inputManager);

    std::optional<Swipe> currentSwipe;  // none once its swipe was recognised
    float tapTime = 0;                  // game time of the latest tap

private:
    // Where and when a finger that is not (yet) the first went down: a second thumb that comes
    // down before the first has lifted is followed from there once it is the first finger.
    struct Landing {
        int FingerId;
        engine::Vec3 Start;
        float Time;
    };

    static Swipe::SwipeDirection Classify(engine::Vec3 movement);
    void NoteLandings(float now);

    std::optional<int> m_Followed;  // the finger `currentSwipe` belongs to
    std::vector<Landing> m_Landings;
};
