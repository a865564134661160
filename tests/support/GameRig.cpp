/*
 * Sets up the engine and platform parts that the whole process shares for one test, then steps the
 * game frame by frame on a clock it advances itself. Taps, drags and key presses change the
 * device's input and step frames so the game can react, while the waiting calls step frames until
 * a time or a condition is reached. What the game logs, reports, opens and plays meanwhile is
 * gathered in vectors for the test to search.
 */
#include "support/GameRig.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/Systems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"

namespace rig {

// The previous clock is noted in the initialisers, before the body installs the new one. `m_Data`
// is declared ahead of `m_DataRoot`, so its path exists when the root falls back to it.
GameRig::GameRig(const Options& options)
    : m_DataRoot(options.DataRoot.empty() ? m_Data.Path() : options.DataRoot),
      m_Clock(options.Calendar),
      m_ClockBefore(&platform::Clock::Current()),
      m_FrameTime(options.FrameTime) {
    platform::Clock::Install(m_Clock);
    engine::Random::Seed(options.Seed);
    // Nothing the game saves may land in the player's own folder.
    platform::DataFolder::UseRoot(m_DataRoot);
    // A rig before this one in the process left the store open on its own folder.
    platform::PreferenceStore::ReopenShared();
    // Resources are looked for in this rig's folder too.
    engine::Systems::Install();
    engine::Input::Device().SetScreenSize({engine::Screen::Width(), engine::Screen::Height()});
    m_LogListener =
        std::make_unique<Log::Listener>([this](Log::Level level, std::string_view text) {
            m_Log.push_back({level, std::string{text}});
        });
    // Tests read the log through the rig; the terminal only needs the trouble.
    Log::SetTerminalLevel(Log::Level::Warning);
    m_AnalyticsCapture = std::make_unique<platform::Analytics::Capture>(
        [this](const platform::AnalyticsEvent& event) { m_Analytics.push_back(event); });
    m_LinksCapture = std::make_unique<platform::Links::Capture>(
        [this](const std::string& url) { m_Links.push_back(url); });
    m_SoundListener = engine::AudioSource::Started().Subscribe(
        [this](const engine::AudioSource&, const engine::AudioClip& clip, float volume) {
            m_Sounds.push_back({clip.Name(), volume});
        });
}

// The sound subscription is a bare number and has to be ended by hand, while the other captures
// are owned by members and go with them. The old clock is put back before `m_Clock` is destroyed,
// so the installed clock never dangles.
GameRig::~GameRig() {
    engine::AudioSource::Started().Unsubscribe(m_SoundListener);
    platform::Clock::Install(*m_ClockBefore);
}

namespace {

// The device reports positions from the top left, as a real mouse does.
engine::Vec2 DevicePoint(engine::Vec2 screen) {
    // On a screen 1000 pixels high, a point 100 up from the bottom becomes 900 down from the top.
    return {screen.x, float(engine::Screen::Height()) - screen.y};
}

}  // namespace

void GameRig::Tap(engine::Vec2 screen) {
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove(DevicePoint(screen));
    device.OnMouseButton(platform::MouseButton::Left, true);
    Frames();
    device.OnMouseButton(platform::MouseButton::Left, false);
    Frames();
}

void GameRig::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove(DevicePoint(from));
    device.OnMouseButton(platform::MouseButton::Left, true);
    Frames();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames from x = 0 to x = 100 the finger is at 25, 50, 75 and 100, so the last
        // step lands on `to`. Counting the press and the lift, `frames` + 2 frames pass.
        device.OnMouseMove(DevicePoint(glm::mix(from, to, float(i) / float(frames))));
        Frames();
    }
    device.OnMouseButton(platform::MouseButton::Left, false);
    Frames();
}

void GameRig::PressKey(platform::Key key) {
    HoldKey(key, true);
    Frames();
    HoldKey(key, false);
    Frames();
}

void GameRig::HoldKey(platform::Key key, bool down) { engine::Input::Device().OnKey(key, down); }

void GameRig::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Clock.Advance(m_FrameTime);
        engine::Systems::Turn(m_FrameTime);
    }
}

void GameRig::Run(double seconds) {
    // The tiny allowance absorbs rounding: if 60 frames of 1/60 add up to a hair under 1 second,
    // no 61st frame is run.
    const double end = m_Clock.Seconds() + seconds - 1e-9;
    while (m_Clock.Seconds() < end) Frames();
}

bool GameRig::RunUntil(const std::function<bool()>& condition, double timeout) {
    const double end = m_Clock.Seconds() + timeout;
    // The condition is tested before the timeout, so one that already holds costs no frame and one
    // met by the last frame still counts.
    while (!condition()) {
        if (m_Clock.Seconds() >= end) return false;
        Frames();
    }
    return true;
}

void GameRig::WriteResource(const std::filesystem::path& file, std::string_view text) const {
    const std::filesystem::path path = platform::DataFolder::ResourcesFolder() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary} << text;
}

bool GameRig::RunUntilReplied(const std::function<bool()>& condition) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>{kWebGiveUp};
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // The game clock moves a whole frame for a pause of about a millisecond, so game time can
        // run well ahead of real time here.
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

bool GameRig::Reported(std::string_view eventName) const {
    return std::any_of(
        m_Analytics.begin(), m_Analytics.end(),
        [&](const platform::AnalyticsEvent& event) { return event.Name == eventName; });
}

bool GameRig::Logged(std::string_view fragment) const {
    return std::any_of(m_Log.begin(), m_Log.end(), [&](const LogLine& line) {
        return line.Text.find(fragment) != std::string::npos;
    });
}

}  // namespace rig
