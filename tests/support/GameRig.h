#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace rig {

struct LogLine {
    Log::Level Level;
    std::string Text;
};

// The game as a test drives it: headless, on a temporary data folder, with a driven clock and
// calendar, a fixed seed and a captured log. Frames are stepped at a fixed time.
class GameRig {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    struct Options {
        std::uint64_t Seed = 1;
        // Noon on a Monday in June, so calendar rules see an ordinary day.
        platform::Clock::CalendarTime Calendar =
            std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};
    };

    GameRig() : GameRig(Options{}) {}
    explicit GameRig(Options options);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    void Frames(int count = 1);
    // Steps frames until `seconds` of clock time have passed.
    void Run(double seconds);
    // Steps frames until the condition holds; false when `timeout` seconds pass first.
    bool RunUntil(const std::function<bool()>& condition, double timeout = 10);
    // Steps frames with a little real time between them, for replies from a real server to
    // arrive, until the condition holds; false after kWebGiveUp real seconds.
    bool RunUntilReplied(const std::function<bool()>& condition);
    static constexpr double kWebGiveUp = 20;  // far beyond any loopback reply

    platform::DrivenClock& Clock() { return m_Clock; }
    const TempFolder& DataFolder() const { return m_Data; }

    const std::vector<LogLine>& LogLines() const { return m_Log; }
    bool Logged(std::string_view fragment) const;

private:
    TempFolder m_Data;
    platform::DrivenClock m_Clock;
    std::vector<LogLine> m_Log;
    std::unique_ptr<Log::Listener> m_LogListener;
};

}  // namespace rig
