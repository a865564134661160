#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// One touch as the default swipe detector follows it, from the finger going down until a swipe is
// recognised or the next touch begins. Screen positions are pixels from the bottom left, depth 0.
class Swipe final {
public:
    // The gestures the runner understands. The input, the autopilot and the runner all speak it.
    enum class SwipeDirection : std::int32_t {
        Up = 0,     // towards the top of the screen: jump
        Down = 1,   // slide
        Left = 2,   // lane change left
        Right = 3,  // lane change right
        None = 4,   // no gesture, and what an empty queue answers
    };

    // World distance the finger must travel, measured 2 units in front of the camera, to count
    // as a swipe: a few millimetres on a phone, whatever its resolution.
    static constexpr float minSwipeDistance = 0.08f;

    engine::Vec3 swipeStart{0};
    engine::Vec3 swipeEnd{0};
    float swipeStartTime = 0;  // game seconds; kept for debugging
    float swipeEndTime = 0;
};
