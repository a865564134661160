#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace engine {

// Game time, unscaled time and the calendar, all read from the one platform clock once a frame.
class Time final {
public:
    // One frame counts at most this long, so a stall (a load, a debugger) cannot fling the runner
    // through a wall.
    static constexpr double kMaxFrameTime = 1.0 / 3.0;

    // Seconds of game time in this frame: the clock's step, capped, times the time scale.
    static float DeltaTime() { return float(s_DeltaTime); }
    static float UnscaledDeltaTime() { return float(s_UnscaledDeltaTime); }
    // Game seconds since the world began (frozen while the time scale is 0).
    static double GameTime() { return s_GameTime; }
    // Seconds since the world began, whatever the time scale; fixed during a frame.
    static double UnscaledTime() { return s_UnscaledTime; }
    // The clock as it reads now, even in the middle of a frame.
    static double RealtimeSinceStartup();
    // The date and time on the player's wall, for rules about days and midnights.
    static platform::Clock::CalendarTime Calendar() {
        return platform::Clock::Current().LocalNow();
    }

    static float TimeScale() { return float(s_TimeScale); }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    static std::uint64_t FrameCount() { return s_FrameCount; }

    // Frames per second to aim for; 0 means the display's own rate.
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }

    // Starts a new frame that lasted `realSeconds`. Only the world's frame loop calls it.
    static void BeginFrame(double realSeconds);
    // For the test rig, when many tests share a process: time as at the game's start.
    static void Reset() {
        s_DeltaTime = s_UnscaledDeltaTime = s_GameTime = s_UnscaledTime = 0;
        s_TimeScale = 1;
        s_FrameCount = 0;
        s_TargetFrameRate = 0;
    }

private:
    static inline double s_DeltaTime = 0;
    static inline double s_UnscaledDeltaTime = 0;
    static inline double s_GameTime = 0;
    static inline double s_UnscaledTime = 0;
    static inline double s_TimeScale = 1;
    static inline std::uint64_t s_FrameCount = 0;
    static inline int s_TargetFrameRate = 0;
};

}  // namespace engine
