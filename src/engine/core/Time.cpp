/*
 * Steps the frame times by a capped real duration, and reads the platform clock directly on
 * request.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

double Time::RealtimeSinceStartup() { return platform::Clock::Current().Seconds(); }

void Time::BeginFrame(double realSeconds) {
    // A 2 second stall counts as 1/3 second of unscaled time, and a negative duration as 0.
    s_UnscaledDeltaTime = std::clamp(realSeconds, 0.0, kMaxFrameTime);
    s_DeltaTime = s_UnscaledDeltaTime * s_TimeScale;
    s_UnscaledTime += s_UnscaledDeltaTime;
    s_GameTime += s_DeltaTime;
    ++s_FrameCount;
}

}  // namespace engine
