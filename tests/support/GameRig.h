#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace rig {

struct LogLine {
    Log::Level Level;
    std::string Text;
};

struct SoundPlayed {
    std::string Clip;
    float Volume;
};

// The game as a test drives it: headless, on a temporary data folder, with a driven clock and
// calendar, a fixed seed, and the log, analytics, opened links and started sounds captured.
// Frames are stepped at a fixed time. Touches and keys go in through the device's own input, so
// the game sees them exactly as it sees a player's.
class GameRig {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    struct Options {
        std::uint64_t Seed = 1;
        // Noon on a Monday in June, so calendar rules see an ordinary day.
        platform::Clock::CalendarTime Calendar =
            std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};
        // The length of every frame, for tests of what a slow or fast device would see.
        double FrameTime = kFrameTime;
        // The game's data folder when a restart (InFreshProcess) must find the one before it;
        // by default each rig has a fresh temporary one.
        std::filesystem::path DataRoot;
    };

    GameRig() : GameRig(Options{}) {}
    explicit GameRig(const Options& options);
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

    // A finger down at a point (screen pixels from the bottom left) in one frame and up in the
    // next.
    void Tap(engine::Vec2 screen);
    // A finger down at `from`, moved to `to` over `frames` frames, and lifted.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 4);
    // A key pressed in one frame and released in the next.
    void PressKey(platform::Key key);
    void HoldKey(platform::Key key, bool down);

    double FrameTime() const { return m_FrameTime; }
    platform::DrivenClock& Clock() { return m_Clock; }
    // The game's data folder.
    const std::filesystem::path& DataFolder() const { return m_DataRoot; }
    // Puts a file among the resources, ahead of the shipped assets: "JSON/Keys.json" is then the
    // resource "JSON/Keys". Load it after writing it, as loaded resources are kept.
    void WriteResource(const std::filesystem::path& file, std::string_view text) const;

    const std::vector<LogLine>& LogLines() const { return m_Log; }
    bool Logged(std::string_view fragment) const;
    const std::vector<platform::AnalyticsEvent>& Analytics() const { return m_Analytics; }
    bool Reported(std::string_view eventName) const;
    const std::vector<std::string>& OpenedLinks() const { return m_Links; }
    const std::vector<SoundPlayed>& Sounds() const { return m_Sounds; }

private:
    TempFolder m_Data;
    std::filesystem::path m_DataRoot;
    platform::DrivenClock m_Clock;
    platform::Clock* m_ClockBefore;  // put back when the rig goes, so that no test meets ours
    double m_FrameTime;
    std::vector<LogLine> m_Log;
    std::unique_ptr<Log::Listener> m_LogListener;
    std::vector<platform::AnalyticsEvent> m_Analytics;
    std::unique_ptr<platform::Analytics::Capture> m_AnalyticsCapture;
    std::vector<std::string> m_Links;
    std::unique_ptr<platform::Links::Capture> m_LinksCapture;
    std::vector<SoundPlayed> m_Sounds;
    int m_SoundListener = 0;
};

}  // namespace rig
