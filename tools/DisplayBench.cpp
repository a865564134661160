#include "DisplayBench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "RunBench.h"
#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "platform/OffscreenGpu.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "services/ConsentKeys.h"
#include "services/boot/LoadGame.h"
#include "tour/TourChecks.h"
#include "track/LevelNames.h"
#include "track/csVelloway.h"
#include "track/obstacles/WZObstacle.h"
#include "track/stCell.h"

namespace tools {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kTitleFrames = 120;      // two seconds on the title before the run starts
constexpr int kScreenFrames = 45;      // a screen slides in and settles, or back out
constexpr int kCutsceneFrames = 600;   // the longest the run's opening camera move may take
constexpr int kPlayFrames = 60 * 60;   // a minute at the top speed
constexpr int kCrashFrameLimit = 900;  // at the top speed the pet meets something sooner
constexpr double kTopOfTheRamp = 200;  // seconds of running after which the speed is the most
// The screens a player can open from the title.
constexpr std::array kTitleScreens{
    &NMenuManager::DisplayShopMenu,     &NMenuManager::DisplayCharacterSelect,
    &NMenuManager::DisplayCustomise,    &NMenuManager::DisplayMissionsMenu,
    &NMenuManager::DisplaySettingsMenu, &NMenuManager::DisplayFreeCoinsGemsMenu,
    &NMenuManager::DisplayPrizeMenu,    &NMenuManager::DisplaySpinWheel,
    &NMenuManager::DisplayEventMenu};
// A frame that takes this many times the run's median stands out to a player as a stutter.
constexpr double kHitchFactor = 2;
constexpr int kPlayerAge = 30;  // grown up, so adverts and consent take their ordinary course

// The processor time of every thread of the process: llvmpipe draws on threads of its own, and a
// machine busy with other work slows the clock on the wall but not this one.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The processor time of this thread alone: the game's own work, and the shaders that software GL
// builds on it when a way of drawing is first used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Seconds(Stopwatch::time_point since) {
    return std::chrono::duration<double>(Stopwatch::now() - since).count();
}

// What a player has seen so far: the screens, the areas and the obstacle kinds. Each look tells
// what is new since the last one.
class Sightings final {
public:
    std::string Look() {
        std::vector<std::string> news;
        const auto see = [&](std::string thing) {
            if (m_Seen.insert(thing).second) news.push_back(std::move(thing));
        };
        see(fmt::format("scene {}", engine::SceneManager::Active().Name()));
        engine::World::Instance().ForEachObject([&](engine::GameObject& object) {
            if (const auto* menu = object.GetComponent<IMenu>(); menu && menu->IsPanelShowing())
                see(fmt::format("screen {}", object.Name()));
        });
        if (TempData::GameState == GameState::Playing)
            see(fmt::format("area {}", MemberName(TempData::CurrentSubTheme)));
        if (csVelloway::Instance)
            for (const auto& cell : csVelloway::Instance->m_cells)
                for (const auto& obstacle : cell->m_ObstacleList) {
                    if (!obstacle->ObjectMesh || !obstacle->ObstacleDefinition) continue;
                    const engine::GameObject* model = obstacle->ObjectMesh->SceneObject();
                    if (model && model->ActiveInHierarchy())
                        see(fmt::format("obstacle {}",
                                        MemberName(obstacle->ObstacleDefinition->Type)));
                }
        return fmt::format("{}", fmt::join(news, ", "));
    }

private:
    std::set<std::string> m_Seen;
};

// One drawn frame: how long it took and what it cost, and what was first seen in it.
struct FrameRecord {
    double Milliseconds = 0;
    double ProcessorMilliseconds = 0;
    double MainThreadMilliseconds = 0;
    engine::RenderStats Cost;
    std::string News;
};

class FrameDriver final {
public:
    FrameDriver(platform::DrivenClock& clock, engine::Renderer& renderer)
        : m_Clock(clock), m_Renderer(renderer) {}

    // Frames behind the loading screen draw the boot scene, whatever they leave built for the
    // next: what they load is first seen in the frame after.
    FrameRecord Frame(bool looking = true) {
        const auto start = Stopwatch::now();
        const double processorStart = ProcessorSeconds();
        const double threadStart = ThreadSeconds();
        StepDisplayFrame(m_Clock);
        m_Renderer.Finish();
        return {Seconds(start) * 1000, (ProcessorSeconds() - processorStart) * 1000,
                (ThreadSeconds() - threadStart) * 1000, m_Renderer.LastFrame(),
                looking ? m_Sightings.Look() : std::string{}};
    }

private:
    platform::DrivenClock& m_Clock;
    engine::Renderer& m_Renderer;
    Sightings m_Sightings;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

void ReportFrames(const std::vector<FrameRecord>& all, const std::vector<FrameRecord>& play) {
    std::vector<double> playTimes, mainThreadTimes;
    double playTotal = 0, processorTotal = 0;
    for (const FrameRecord& frame : play) {
        playTimes.push_back(frame.Milliseconds);
        mainThreadTimes.push_back(frame.MainThreadMilliseconds);
        playTotal += frame.Milliseconds;
        processorTotal += frame.ProcessorMilliseconds;
    }
    Report("render_frames", play.size());
    Report("render_fps",
           fmt::format("{:.1f}", playTotal > 0 ? 1000 * double(play.size()) / playTotal : 0));
    Report("frame_ms_p50", fmt::format("{:.2f}", Percentile(playTimes, 0.5)));
    Report("frame_ms_p99", fmt::format("{:.2f}", Percentile(playTimes, 0.99)));
    Report("frame_cpu_ms_mean",
           fmt::format("{:.2f}", play.empty() ? 0 : processorTotal / double(play.size())));
    Report("main_thread_ms_p50", fmt::format("{:.2f}", Percentile(mainThreadTimes, 0.5)));

    const auto most = [&](auto cost) {
        return std::ranges::max_element(all, {},
                                        [&](const FrameRecord& f) { return cost(f.Cost); });
    };
    const auto calls = most([](const engine::RenderStats& s) { return s.DrawCalls; });
    const auto triangles = most([](const engine::RenderStats& s) { return s.Triangles; });
    Report("draw_calls_max", calls->Cost.DrawCalls);
    Report("triangles_max", triangles->Cost.Triangles);

    // A first sight that stutters is a frame well over the usual, or one a 60 Hz display misses.
    const double usual = Percentile(playTimes, 0.5);
    const double stutter = std::max(usual * kHitchFactor, 1000 * kDisplayFrameTime);
    const FrameRecord* worst = nullptr;
    int sightings = 0, hitches = 0;
    double worstMainThread = 0;
    for (const FrameRecord& frame : all) {
        if (frame.News.empty()) continue;
        ++sightings;
        fmt::print(stderr, "first sight: {:.1f} ms, main thread {:.1f} ms, {}\n",
                   frame.Milliseconds, frame.MainThreadMilliseconds, frame.News);
        if (frame.Milliseconds > stutter) {
            ++hitches;
            fmt::print(stderr, "hitch: {:.1f} ms at first sight of {}\n", frame.Milliseconds,
                       frame.News);
        }
        if (!worst || frame.Milliseconds > worst->Milliseconds) worst = &frame;
        worstMainThread = std::max(worstMainThread, frame.MainThreadMilliseconds);
    }
    Report("first_sights", sightings);
    Report("first_sight_main_thread_ms_max", fmt::format("{:.2f}", worstMainThread));
    Report("first_sight_hitches", hitches);
    if (worst) {
        Report("first_sight_ms_max", fmt::format("{:.2f}", worst->Milliseconds));
        Report("first_sight_worst", worst->News);
    }
}

}  // namespace

void StepDisplayFrame(platform::DrivenClock& clock) {
    clock.Advance(kDisplayFrameTime);
    engine::World::Instance().RunFrame(kDisplayFrameTime);
}

bool PressButton(const engine::ui::Button* button) {
    const engine::ui::Canvas* canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    if (!canvas || !button || !button->IsActiveAndEnabled()) return false;
    const auto* element = button->GetComponent<engine::ui::RectTransform>();
    if (!element) return false;
    const engine::ui::Rect rect = CanvasRect(*canvas, *button, element->LocalRect());
    const engine::Vec2 middle = (rect.Min + rect.Max) / 2.0f;
    if (canvas->ItemAt(middle) != button) return false;
    const engine::Vec2 screen = canvas->CanvasToScreen(middle);
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove({screen.x, float(engine::Screen::Height()) - screen.y});
    device.OnMouseButton(platform::MouseButton::Left, true);
    return true;
}

std::shared_ptr<engine::Renderer> BootOnScreen(const platform::OffscreenGpu& gpu,
                                               std::string_view name) {
    const int width = gpu.Width(), height = gpu.Height();
    engine::Screen::Set(
        {width, height, 0, platform::ScreenOrientation::Portrait, std::string(name)});
    engine::Input::Device().SetScreenSize({width, height});
    auto renderer = engine::Systems::StartDrawing([&gpu, width, height] {
        return engine::RenderTarget{gpu.Framebuffer(), width, height};
    });
    // A returning player: the age given and the tutorial done, so the run is not drawn under
    // the first start's age gate.
    platform::PreferenceStore& prefs = platform::PreferenceStore::Shared();
    prefs.SetInt(ConsentKeys::kAgeSet, 1);
    prefs.SetInt(ConsentKeys::kPlayerAge, kPlayerAge);
    prefs.SetInt(ConsentKeys::kHasPickedConsent, 1);
    SaveData::SetCompletedTutorial(true);
    scenes::RegisterAll();
    engine::World::Instance().LoadNow(scenes::kFirstScene);
    return renderer;
}

int BenchDisplay() {
    const auto processStart = Stopwatch::now();
    platform::KeepFreedMemoryForReuse();
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(kDisplayWidth, kDisplayHeight, &whyNot);
    if (!gpu) {
        Report("render_skipped", whyNot);
        return 0;
    }
    Report("render_gpu", gpu->RendererName());
    platform::DrivenClock clock;
    const std::filesystem::path data = StartBenchGame(clock);
    const auto renderer = BootOnScreen(*gpu, "Bench");

    FrameDriver driver{clock, *renderer};
    std::vector<FrameRecord> all, play;
    driver.Frame();
    Report("first_frame_s", fmt::format("{:.3f}", Seconds(processStart)));

    // The boot scene waits its fixed time, then loads the game scene in the background.
    const double bootStart = engine::Time::GameTime();
    while (engine::Time::GameTime() - bootStart < LoadGame::kWaitBeforeLoading) driver.Frame();
    const auto loadStart = Stopwatch::now();
    int loadFrames = 0;
    while (engine::SceneManager::Active().Name() != scenes::kMainScene &&
           ++loadFrames < kLoadFrameLimit)
        driver.Frame(false);
    all.push_back(driver.Frame());
    Report("main_load_s", fmt::format("{:.3f}", Seconds(loadStart)));
    Report("main_load_frames", loadFrames);

    for (int i = 0; i < kTitleFrames; ++i) all.push_back(driver.Frame());
    // Each of the title's screens once, as a player looks round before the first run.
    NMenuManager& menus = *NMenuManager::Manager;
    const std::mt19937_64 beforeTheScreens = engine::Random::State();
    for (const auto open : kTitleScreens) {
        (menus.*open)();
        for (int i = 0; i < kScreenFrames; ++i) all.push_back(driver.Frame());
        menus.ClearToMainMenu();
        for (int i = 0; i < kScreenFrames; ++i) all.push_back(driver.Frame());
    }
    // The run is the same track however the screens drew their random numbers.
    engine::Random::Restore(beforeTheScreens);
    NMenuManager::Manager->PlayGame();
    for (int i = 0; i < kCutsceneFrames && TempData::InCutscene; ++i) all.push_back(driver.Frame());
    // The development switch keeps the pet running into everything at the top speed.
    csVelloway::Instance->IsInvincible = true;
    GamePlayer::m_GamePlayer->timeRunning = kTopOfTheRamp;
    for (int i = 0; i < kPlayFrames; ++i) {
        play.push_back(driver.Frame());
        all.push_back(play.back());
    }
    if (const char* shot = std::getenv("BENCH_SHOT"))
        engine::ImageFile::WritePng(shot, *engine::Systems::CaptureScreen());
    const bool ranOn = IsAlive(GamePlayer::m_GamePlayer->currentPlayerState);
    Report("render_run_speed", fmt::format("{:.3f}", TempData::PlayerRunSpeed));
    Report("render_metres", TempData::DistanceThisRun);
    csVelloway::Instance->IsInvincible = false;
    for (int i = 0; i < kCrashFrameLimit && IsAlive(GamePlayer::m_GamePlayer->currentPlayerState);
         ++i)
        all.push_back(driver.Frame());

    ReportFrames(all, play);
    Report("rss_mb", fmt::format("{:.0f}", platform::PeakResidentMegabytes()));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return ranOn ? 0 : 1;
}

}  // namespace tools
