// scamperly-dev listen: minutes of the game heard as a player's sound card hears them. The whole
// game boots offscreen as the film boots it, in real time, with its sound on the mixer's wave
// writer, which plays through the same path as speakers do and keeps the wall's time. A player's
// hand goes round the game: the title past the end of the theme, the options with the sound
// turned off and on, a run with a pause and its resume (the last of it with the effects off), a
// rewarded video, the editor and back.
// Afterwards every second of the written file is measured: a stretch where the music should
// play that has a silent second fails.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "Arguments.h"
#include "Commands.h"
#include "DisplayBench.h"
#include "RunBench.h"
#include "core/AudioManager.h"
#include "editor/REMain.h"
#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "platform/AdvertProvider.h"
#include "platform/Clock.h"
#include "platform/LocalAdverts.h"
#include "platform/OffscreenGpu.h"
#include "runner/GamePlayer.h"
#include "runner/dev/AIController.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "screens/run/MenuPause.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuOptions.h"
#include "services/BrackwellAdManager.h"
#include "support/SoundCard.h"
#include "track/csVelloway.h"

namespace tools {
namespace {

namespace ui = engine::ui;
using Stopwatch = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestFrame = 0.1;  // a slower frame is taken as this, as a phone's would
constexpr double kSettle = 1.5;        // seconds a change is given before its stretch is heard
// The quietest second that still has music in it, and the loudest that counts as silence.
constexpr double kHeard = 0.01;   // -40 dB
constexpr double kSilent = 1e-4;  // -80 dB

struct Options {
    std::filesystem::path Wave;  // none: a file of its own, removed once heard
    double Title = 75;  // seconds on the title: past the theme's end, where it must go round
    double Run = 60;    // seconds of running, around a pause
};

std::optional<Options> Parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--title" && hasValue) {
            if (!ReadNumber(arguments[++i], options.Title)) return std::nullopt;
        } else if (argument == "--run" && hasValue) {
            if (!ReadNumber(arguments[++i], options.Run)) return std::nullopt;
        } else if (argument == "--wave" && hasValue) {
            options.Wave = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// A stretch of the written file, in seconds from its start, and whether the music should sound
// in it or the game should be silent.
struct Stretch {
    std::string Name;
    bool Music = true;
    double Begin = 0, End = 0;
};

class Listening {
public:
    explicit Listening(platform::DrivenClock& clock) : m_Clock(clock) {}

    // Seconds of the card's file so far: it began as the card opened, just before this.
    double Now() const { return std::chrono::duration<double>(Stopwatch::now() - m_Start).count(); }

    // One frame of the game, its clock moved on by the wall's time since the last, as a phone's
    // would be; about sixty a second.
    void Frame() {
        if (m_FingerDown) {
            engine::Input::Device().OnMouseButton(platform::MouseButton::Left, false);
            m_FingerDown = false;
        }
        const double now = Now();
        const double step = std::clamp(now - m_Last, 0.0, kLongestFrame);
        m_Last = now;
        m_Clock.Advance(step);
        engine::Systems::Turn(step);
        std::this_thread::sleep_until(m_Start + std::chrono::duration<double>(now + kFrame));
    }

    void Wait(double seconds) {
        for (const double until = Now() + seconds; Now() < until;) Frame();
    }
    bool WaitFor(const std::function<bool()>& done, double timeout = 20) {
        for (const double until = Now() + timeout; Now() < until && !done();) Frame();
        return done();
    }

    // A stretch heard for `seconds` after the change just made has settled.
    void Hear(std::string name, bool music, double seconds) {
        Wait(kSettle);
        const double begin = Now();
        Wait(seconds);
        m_Stretches.push_back({std::move(name), music, begin, Now()});
    }

    // A finger on the middle of a button the player can see, lifted on the next frame.
    bool Press(const ui::Button* button) {
        if (!PressButton(button)) return false;
        m_FingerDown = true;
        Frame();
        return true;
    }

    void Touch(engine::Vec2 screen) {
        platform::Input& device = engine::Input::Device();
        device.OnMouseMove({screen.x, float(engine::Screen::Height()) - screen.y});
        device.OnMouseButton(platform::MouseButton::Left, true);
        m_FingerDown = true;
    }

    void Key(platform::Key key, bool shift = false) {
        platform::Input& device = engine::Input::Device();
        if (shift) device.OnKey(platform::Key::LeftShift, true);
        device.OnKey(key, true);
        Frame();
        device.OnKey(key, false);
        if (shift) device.OnKey(platform::Key::LeftShift, false);
        Frame();
    }

    void Fail(std::string what) {
        Report("failure", what);
        m_Failed = true;
    }
    bool Failed() const { return m_Failed; }
    const std::vector<Stretch>& Stretches() const { return m_Stretches; }

private:
    platform::DrivenClock& m_Clock;
    Stopwatch::time_point m_Start = Stopwatch::now();
    double m_Last = 0;
    bool m_FingerDown = false;
    bool m_Failed = false;
    std::vector<Stretch> m_Stretches;
};

bool InGame() { return engine::SceneManager::Active().Name() == scenes::kMainScene; }

template <class Screen>
Screen* Shown() {
    Screen* screen = engine::FindObjectOfType<Screen>();
    return screen && screen->IsPanelShowing() ? screen : nullptr;
}

void GoRound(Listening& hand, const Options& options) {
    if (!hand.WaitFor(InGame, 60)) return hand.Fail("the game scene never came");
    hand.Hear("title", true, options.Title);

    auto* title = engine::FindObjectOfType<MenuMain2>();
    hand.Press(title ? title->Settings.Get() : nullptr);
    MenuOptions* settings = nullptr;
    if (!hand.WaitFor([&] { return (settings = Shown<MenuOptions>()) != nullptr; }, 5))
        return hand.Fail("the title's settings button opened no options");
    hand.Hear("options", true, 8);
    hand.Press(settings->SoundToggle.Get());
    hand.Wait(0.5);
    if (!AudioManager::MusicMuted) return hand.Fail("the sound switch did not turn the sound off");
    hand.Hear("options-sound-off", false, 8);
    hand.Press(settings->SoundToggle.Get());
    hand.Wait(0.5);
    if (AudioManager::MusicMuted) return hand.Fail("the sound switch did not turn the sound on");
    hand.Hear("options-sound-on", true, 15);
    hand.Press(settings->CloseButton.Get());
    if (!hand.WaitFor([] { return !Shown<MenuOptions>(); }, 5))
        return hand.Fail("the options' close button left them open");
    hand.Hear("title-again", true, 8);

    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    runner.Owner().AddComponent<AIController>().AIPlayer = &runner;
    hand.Press(title ? title->TapToPlay.Get() : nullptr);
    if (!hand.WaitFor([] { return TempData::GameState == GameState::Playing; }, 5))
        return hand.Fail("the title's play button did not start a run");
    csVelloway::Instance->IsInvincible = true;  // the run lasts as long as it is heard
    hand.Hear("run", true, options.Run / 2);
    hand.Key(platform::Key::Escape);
    MenuPause* pause = nullptr;
    if (!hand.WaitFor([&] { return (pause = Shown<MenuPause>()) != nullptr; }, 5))
        return hand.Fail("the back key did not pause the run");
    hand.Hear("paused", true, 8);
    hand.Press(pause->ResumeButton.Get());
    hand.Hear("resumed-run", true, options.Run / 4);
    // The run's own sounds come nearly every second and would cover a silent tune: the rest of
    // it is heard with the effects off, stored nowhere, as an advert turns them off.
    AudioManager::MuteSFX(true, true);
    hand.Hear("resumed-run-music-alone", true, options.Run / 4);
    AudioManager::UnMuteSFX(true);

    // A rewarded video, as the shop's free coins show one: silence while it covers the game.
    auto& rewarded = PluginInterface::AdsInstance().Rewarded;
    auto* adverts = dynamic_cast<platform::LocalAdverts*>(&platform::AdvertProvider::Current());
    if (!adverts || !hand.WaitFor([&] { return rewarded.IsReady(); }, 10))
        return hand.Fail("no rewarded video loaded");
    rewarded.Show(RewardType::Coins, [] {});
    if (!hand.WaitFor([&] { return adverts->Covering().has_value(); }, 5))
        return hand.Fail("the rewarded video never covered the game");
    hand.Hear("advert", false, 6);
    hand.Touch(
        platform::LocalAdverts::CloseButton({engine::Screen::Width(), engine::Screen::Height()}));
    if (!hand.WaitFor([&] { return !adverts->Covering(); }, 20))
        return hand.Fail("the rewarded video could not be closed");
    hand.Hear("after-advert", true, 15);

    // Into the editor and back into the game by its trial run: a new game scene.
    hand.Key(platform::Key::P, true);
    if (!hand.WaitFor([] { return REMain::Instance.Get() != nullptr; }, 30))
        return hand.Fail("shift and P did not open the editor");
    hand.Wait(5);
    REMain::Instance->StartTest();
    if (!hand.WaitFor(InGame, 60)) return hand.Fail("the editor's trial run brought no game");
    hand.Hear("back-from-editor", true, 20);
}

}  // namespace

int Listen(std::span<const std::string> arguments) {
    std::optional<Options> options = Parse(arguments);
    if (!options) {
        fmt::print(stderr,
                   "usage: scamperly-dev listen [--title SECONDS] [--run SECONDS] [--wave FILE]\n");
        return 2;
    }
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(kDisplayWidth, kDisplayHeight, &whyNot);
    if (!gpu) {
        Report("listen_skipped", whyNot);
        return 0;
    }
    platform::DrivenClock clock;
    const std::filesystem::path data = StartBenchGame(clock);
    const bool keep = !options->Wave.empty();
    if (!keep) options->Wave = data / "listen.wav";
    std::optional<rig::SoundCard> card{std::in_place, options->Wave};
    if (!card->IsOpen()) {
        Report("failure", "the mixer would not write to " + options->Wave.string());
        return 1;
    }
    Listening hand{clock};
    const auto renderer = BootOnScreen(*gpu, "Listen");
    GoRound(hand, *options);
    hand.Wait(1);  // the writer puts the last stretch on the disk
    const std::vector<double> seconds = rig::LoudnessByWindow(options->Wave);
    const auto decibels = [](double rms) { return rms > 0 ? 20 * std::log10(rms) : -999.0; };

    bool silentMusic = false, loudSilence = false;
    for (const Stretch& stretch : hand.Stretches()) {
        const auto first = std::size_t(std::ceil(stretch.Begin));
        const auto last = std::min(std::size_t(stretch.End), seconds.size());
        double quietest = 1e9, loudest = 0, sum = 0;
        for (std::size_t s = first; s < last; ++s) {
            quietest = std::min(quietest, seconds[s]);
            loudest = std::max(loudest, seconds[s]);
            sum += seconds[s] * seconds[s];
        }
        const std::size_t count = last > first ? last - first : 0;
        const double rms = count ? std::sqrt(sum / double(count)) : 0;
        Report(
            fmt::format("stretch_{}", stretch.Name),
            fmt::format("{:.0f}-{:.0f}s rms={:.1f}dB quietest_second={:.1f}dB "
                        "loudest_second={:.1f}dB expected={}",
                        stretch.Begin, stretch.End, decibels(rms), decibels(count ? quietest : 0),
                        decibels(loudest), stretch.Music ? "music" : "silence"));
        if (count == 0) hand.Fail("stretch " + stretch.Name + " is not in the file");
        if (stretch.Music && count && quietest < kHeard) silentMusic = true;
        if (!stretch.Music && loudest > kSilent) loudSilence = true;
    }
    Report("seconds_heard", seconds.size());
    if (keep) Report("wave", options->Wave.string());
    if (silentMusic) hand.Fail("a stretch that should have music has a silent second");
    if (loudSilence) hand.Fail("a stretch that should be silent sounds");
    card.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return hand.Failed() ? 1 : 0;
}

}  // namespace tools
