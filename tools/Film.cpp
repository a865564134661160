// scamperly-dev film: a played run photographed as a player sees it. The whole game boots
// offscreen as the bench boots it; the title's play button is tapped, and the development
// autopilot steers the player's own runner (its camera, its touches, its ground test) down the
// shipped levels. A picture is kept every second and at each moment that matters: a power-up
// taken, seen working and running out, an area reached, a death, a revive and the results.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Arguments.h"
#include "Commands.h"
#include "DisplayBench.h"
#include "RunBench.h"
#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "platform/Clock.h"
#include "platform/OffscreenGpu.h"
#include "runner/GamePlayer.h"
#include "runner/dev/AIController.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "services/boot/LoadGame.h"
#include "tour/TourChecks.h"
#include "track/LevelNames.h"
#include "track/stCell.h"

namespace tools {
namespace {

namespace ui = engine::ui;

constexpr int kTapFrames = 30;        // a tapped button has answered by then
constexpr double kTitleTime = 2;      // on the title before play is tapped
constexpr double kEvery = 1;          // seconds between the pictures kept regardless
constexpr double kBoostTap = 1.5;     // seconds into the run: the super boost is tapped
constexpr double kShieldTap = 30;     // seconds into the run: the shield is spent
constexpr double kAfterEffect = 0.5;  // a power-up's second picture, once it shows
constexpr float kRetaken = 0.5f;      // a clock put back by more than this: taken again
constexpr float kEnding = 1;  // seconds left: a clocked power-up's last picture before its end
constexpr double kAfterDeath = 2.5;  // the revive offer is up by then
constexpr double kResultsShown = 2;  // the results' last picture, once they have slid in
constexpr double kGiveUp = 30;       // seconds after the run's end: nothing more will come
// A returning player who has bought a little: two rainbow shields and a super boost to spend.
constexpr int kShields = 2;
constexpr int kSuperBoosts = 1;

struct Options {
    std::filesystem::path Folder;
    std::uint64_t Seed = 1;
    double Seconds = 180;   // of running, from the tap on play
    bool Tutorial = false;  // a first run: the tutorial's area, its prompts and its shield step
};

std::optional<Options> Parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--seed" && hasValue) {
            if (!ReadNumber(arguments[++i], options.Seed)) return std::nullopt;
        } else if (argument == "--seconds" && hasValue) {
            if (!ReadNumber(arguments[++i], options.Seconds)) return std::nullopt;
        } else if (argument == "--tutorial") {
            options.Tutorial = true;
        } else if (options.Folder.empty() && !argument.starts_with("--")) {
            options.Folder = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.Folder.empty()) return std::nullopt;
    return options;
}

// Something a player would notice beginning and ending, by how long it has left (0 or less
// when it is not running; 1 for one that ends by a state rather than a clock).
struct Effect {
    std::string_view Name;
    std::function<float()> Left;
    float Was = 0;
    double Since = -1;  // game time it began, until its second picture is kept
};

GamePlayer& Runner() { return *GamePlayer::m_GamePlayer; }

std::vector<Effect> Effects() {
    const auto state = [](PlayerState wanted) {
        return [wanted] { return Runner().currentPlayerState == wanted ? 1.0f : 0.0f; };
    };
    return {
        {"magnet", [] { return TempData::MagnetTimeRemaining; }},
        {"double-score", [] { return TempData::ScoreMultiplierTimeRemaining; }},
        {"double-jump", [] { return TempData::DoubleJumpTimeRemaining; }},
        {"sprint", [] { return TempData::BoostTimeRemaining; }},
        {"shield", [] { return TempData::InvincibilityTimeRemaining; }},
        {"coin-sprint", [] { return TempData::CoinSprintEnabled ? 1.0f : 0.0f; }},
        {"super-boost", state(PlayerState::SuperBoost)},
        {"death-rocket", state(PlayerState::DeathRocket)},
    };
}

class Filming {
public:
    Filming(const Options& options, platform::DrivenClock& clock)
        : m_Options(options), m_Clock(clock) {}

    void Frame() {
        if (m_FingerDown) {
            engine::Input::Device().OnMouseButton(platform::MouseButton::Left, false);
            m_FingerDown = false;
        }
        StepDisplayFrame(m_Clock);
    }

    void Press(const ui::Button* button) { m_FingerDown = PressButton(button) || m_FingerDown; }

    void Keep(std::string_view what) {
        const auto file = m_Options.Folder / fmt::format("{:03}-{:06.1f}s-{}.png", m_Kept++,
                                                         engine::Time::GameTime(), what);
        if (const auto picture = engine::Systems::CaptureScreen();
            picture && engine::ImageFile::WritePng(file, *picture))
            Report("frame", file.string());
        else
            Report("frame_failed", file.string());
    }

    // One frame of the run, and the pictures it deserves. False once the results have shown.
    bool Play(double runTime) {
        Frame();
        const double now = engine::Time::GameTime();
        GamePlayer& runner = Runner();
        std::vector<std::string> moments;

        for (Effect& effect : m_Effects) {
            const float left = effect.Left();
            const bool running = left > 0, was = effect.Was > 0;
            if (running && (!was || left > effect.Was + kRetaken)) {
                moments.push_back(fmt::format("{}-{}", effect.Name, was ? "taken-again" : "taken"));
                effect.Since = now;
                m_PowerUps.insert(std::string(effect.Name));
            } else if (running && effect.Since >= 0 && now - effect.Since >= kAfterEffect) {
                moments.push_back(fmt::format("{}-on", effect.Name));
                effect.Since = -1;
            } else if (running && effect.Was >= kEnding && left < kEnding) {
                moments.push_back(fmt::format("{}-ending", effect.Name));
            } else if (!running && was) {
                moments.push_back(fmt::format("{}-over", effect.Name));
                effect.Since = -1;
            }
            effect.Was = left;
        }
        if (TempData::PowerupsCollected > m_Collected) moments.emplace_back("pickup");
        m_Collected = TempData::PowerupsCollected;

        if (const stCell* cell = TempData::PlayerCurrentCell.get()) {
            const auto area = std::string(MemberName(cell->CellSubTheme));
            if (area != m_Area) moments.push_back("area-" + area);
            m_Area = area;
            m_Areas.insert(area);
        }

        const bool alive = IsAlive(runner.currentPlayerState);
        if (m_Alive && !alive) {
            moments.emplace_back("death");
            m_DiedAt = now;
        } else if (!m_Alive && alive && TempData::GameState == GameState::Playing) {
            moments.emplace_back("revive");
        }
        m_Alive = alive;
        if (m_DiedAt >= 0 && now - m_DiedAt >= kAfterDeath) {
            moments.emplace_back("after-death");
            m_DiedAt = -1;
        }

        // The player's own taps: the super boost at the start, a shield later on, and the free
        // revive the first time the pet falls.
        if (!m_Boosted && runTime >= kBoostTap && !TempData::InCutscene) {
            m_Boosted = true;
            if (const auto* hud = engine::FindObjectOfType<MenuPlay>())
                Press(hud->SuperBoostButton.Get());
        }
        if (!m_Shielded && runTime >= kShieldTap && alive) {
            m_Shielded = true;
            engine::Input::Device().OnKey(platform::Key::Space, true);
            m_SpaceDown = true;
        } else if (m_SpaceDown) {
            engine::Input::Device().OnKey(platform::Key::Space, false);
            m_SpaceDown = false;
        }
        if (const auto* offer = engine::FindObjectOfType<MenuResurrection>();
            offer && offer->IsOpen() && !m_Revived && m_DiedAt < 0) {
            if (const ui::Button* free = offer->ButtonSaveMeBig.Get();
                free && free->IsActiveAndEnabled()) {
                m_Revived = true;
                Press(free);
            }
        }

        if (TempData::GameState == GameState::Death) {
            if (m_EndedAt < 0) {
                m_EndedAt = now;
                moments.emplace_back("results");
            } else if (now - m_EndedAt >= kResultsShown) {
                Keep("results-shown");
                return false;
            }
        }
        if (now - m_LastKept >= kEvery) moments.emplace_back("run");
        if (!moments.empty()) {
            Keep(fmt::format("{}", fmt::join(moments, "+")));
            m_LastKept = now;
        }
        return true;
    }

    void Summary() const {
        Report("frames", m_Kept);
        Report("areas", fmt::format("{}", fmt::join(m_Areas, ",")));
        Report("power_ups", fmt::format("{}", fmt::join(m_PowerUps, ",")));
        Report("metres", TempData::DistanceThisRun);
        Report("revived", m_Revived);
        Report("results", m_EndedAt >= 0);
    }

private:
    Options m_Options;
    platform::DrivenClock& m_Clock;
    std::vector<Effect> m_Effects = Effects();
    std::set<std::string> m_Areas, m_PowerUps;
    std::string m_Area;
    int m_Kept = 0;
    int m_Collected = 0;
    double m_LastKept = -1e9;
    double m_DiedAt = -1, m_EndedAt = -1;
    bool m_Alive = true, m_Boosted = false, m_Shielded = false, m_Revived = false;
    bool m_FingerDown = false, m_SpaceDown = false;
};

}  // namespace

int Film(std::span<const std::string> arguments) {
    const std::optional<Options> options = Parse(arguments);
    if (!options) {
        fmt::print(stderr, "usage: scamperly-dev film DIR [--seed N] [--seconds N] [--tutorial]\n");
        return 2;
    }
    std::filesystem::create_directories(options->Folder);
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(kDisplayWidth, kDisplayHeight, &whyNot);
    if (!gpu) {
        Report("film_skipped", whyNot);
        return 0;
    }
    platform::DrivenClock clock;
    const std::filesystem::path data = StartBenchGame(clock);
    engine::Random::Seed(options->Seed);
    const auto renderer = BootOnScreen(*gpu, "Film");
    if (options->Tutorial) SaveData::SetCompletedTutorial(false);
    SaveData::SetHelmet(kShields);
    SaveData::SetSuperBoost(kSuperBoosts);

    Filming film{*options, clock};
    const auto ended = [&](int code) {
        film.Summary();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        return code;
    };
    for (int i = 0;
         i < kLoadFrameLimit && engine::SceneManager::Active().Name() != scenes::kMainScene; ++i)
        film.Frame();
    const double titleStart = engine::Time::GameTime();
    while (engine::Time::GameTime() - titleStart < kTitleTime) film.Frame();
    film.Keep("title");

    GamePlayer& runner = Runner();
    runner.Owner().AddComponent<AIController>().AIPlayer = &runner;
    const auto* title = engine::FindObjectOfType<MenuMain2>();
    film.Press(title ? title->TapToPlay.Get() : nullptr);
    for (int i = 0; i < kTapFrames && TempData::GameState != GameState::Playing; ++i) film.Frame();
    if (TempData::GameState != GameState::Playing) {
        Report("failure", "the title's play button did not start a run");
        return ended(1);
    }
    // The autopilot's rays are for whoever debugs it; a player sees none.
    for (engine::Transform* child : runner.GetTransform().Children())
        if (child->Owner().Name() == "AI ray") child->Owner().SetActive(false);
    const double playStart = engine::Time::GameTime();
    double endAt = playStart + options->Seconds;
    while (engine::Time::GameTime() < endAt) {
        if (!film.Play(engine::Time::GameTime() - playStart)) return ended(0);
        // A run that ends just before the time is up still shows its results.
        if (TempData::GameState == GameState::Death)
            endAt = std::max(endAt, engine::Time::GameTime() + kGiveUp);
    }
    film.Keep("stopped");
    return ended(0);
}

}  // namespace tools
