#pragma once

#include <cstdint>
#include <filesystem>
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

    platform::DrivenClock& Clock() { return m_Clock; }
    const TempFolder& DataFolder() const { return m_Data; }
    // Puts a file among the resources, ahead of the shipped assets: "JSON/Keys.json" is then the
    // resource "JSON/Keys". Load it after writing it, as loaded resources are kept.
    void WriteResource(const std::filesystem::path& file, std::string_view text) const;

    const std::vector<LogLine>& LogLines() const { return m_Log; }
    bool Logged(std::string_view fragment) const;

private:
    TempFolder m_Data;
    platform::DrivenClock m_Clock;
    std::vector<LogLine> m_Log;
    std::unique_ptr<Log::Listener> m_LogListener;
};

}  // namespace rig
