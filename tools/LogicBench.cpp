/*
 * Plays the game scene for 3600 steps of a sixtieth of a second, timing each with the real clock,
 * and prints the spread of those times. The game itself reads a driven clock, which moves only
 * when a step is run, so the simulated time does not depend on the machine. The scratch folder and
 * the clock are set up before the systems are installed, and the bench level is written before the
 * scene is loaded.
 */
#include "LogicBench.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <unistd.h>

#include "Report.h"
#include "engine/Systems.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "menus/NMenuManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "track/csVelloway.h"

namespace tools {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMeasuredFrames = 60 * 60;  // a minute of play
constexpr double kTopOfTheRamp = 200;     // seconds of running to the top speed

// When no level is shipped, a road with coins, a power-up slot and an obstacle each tile, so
// that the pools, the pickups and the collision tests all have work.
constexpr std::string_view kBenchTiles = R"({"Version": "1", "Tiles": [{"Name": "Bench Road",
    "Type": "Run", "CoinLocations": ["-1.5,0.5,-10", "0,0.5,-5", "0,0.5,0", "1.5,0.5,10"],
    "Powerups": [{"type": "Magnet", "chance": "50", "UseGlobalChance": "false",
                  "location": "0,0.5,15"}],
    "Obstacles": [{"type": "BENCH", "locationNodes": ["-1.5,0,5"], "activationDistance": "0",
                   "rotationActivationDistance": "0", "speed": "0"}]}]})";
constexpr std::string_view kBenchSegments = R"({"Version": "1", "Segments": [{"Name": "Bench",
    "Tiles": ["Bench Road", "Bench Road"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
    "TimeUntilNextAllowed": "0", "location": ""}]})";

// The bench saves nothing where the player's game would find it.
class ScratchFolder {
public:
    // The process id in the name keeps two benches running at the same moment out of each other's
    // data.
    ScratchFolder()
        : m_Path(std::filesystem::temp_directory_path() /
                 ("scamperly-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_Path);
        platform::DataFolder::UseRoot(m_Path);
    }
    ~ScratchFolder() {
        // The overload taking an error code is used because an exception must not leave a
        // destructor; a folder that cannot be removed stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Creates the folders above the file first, since a stream cannot make them. The stream is a
    // temporary, so the file is closed by the end of the statement and complete when this returns.
    void Write(const std::filesystem::path& resource, std::string_view text) const {
        const auto file = platform::DataFolder::ResourcesFolder() / resource;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary} << text;
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace

void BenchLogic() {
    const ScratchFolder scratch;
    platform::DrivenClock clock;
    platform::Clock::Install(clock);
    engine::Systems::Install();
    // Tiles and segments are written as a pair, since the bench segment names the bench tile.
    if (!engine::Resources::Exists("JSON/LevelData/ServerData_tiles")) {
        scratch.Write("JSON/LevelData/ServerData_tiles.json", kBenchTiles);
        scratch.Write("JSON/LevelData/ServerData_segments.json", kBenchSegments);
    }
    SaveData::SetCompletedTutorial(true);
    scenes::RegisterAll();
    engine::World& world = engine::World::Instance();
    // Moves the clock before the world runs, so code that reads the time during a step sees the
    // step already counted.
    const auto frame = [&] {
        clock.Advance(kFrame);
        world.RunFrame(kFrame);
    };
    // The singletons below are dereferenced without a check, so the scene has to be loaded first.
    world.LoadNow(scenes::kMainScene);
    frame();

    // A run at the top of the speed ramp, through whatever stands in the way.
    csVelloway::Instance->IsInvincible = true;
    NMenuManager::Manager->PlayGame();
    // Jumps straight to 200 seconds of running, which would otherwise take 12000 steps.
    GamePlayer::m_GamePlayer->timeRunning = kTopOfTheRamp;
    while (TempData::InCutscene) frame();

    std::vector<double> milliseconds;
    milliseconds.reserve(kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // The driven clock cannot serve here: it moves by exactly one step whatever the step
        // costs.
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double total = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    Report("logic_frames", kMeasuredFrames);
    Report("logic_run_speed", fmt::format("{:.3f}", TempData::PlayerRunSpeed));
    Report("logic_distance_m", TempData::DistanceThisRun);
    Report("logic_ms_mean", fmt::format("{:.4f}", total / double(kMeasuredFrames)));
    // With 3600 samples the index is 3600 * 99 / 100 = 3564, which leaves 35 slower frames above
    // it.
    Report("logic_ms_p99", fmt::format("{:.4f}", sorted[sorted.size() * 99 / 100]));
    // The steps add up to 60000 ms of play, so a total of 6000 ms prints 10.0. The floor of 1e-9
    // keeps the division from a zero total.
    Report("realtime_factor",
           fmt::format("{:.1f}", kMeasuredFrames * kFrame * 1000 / std::max(total, 1e-9)));
}

}  // namespace tools
