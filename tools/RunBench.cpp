/*
 * Builds a level from the obstacle enumeration, runs the game scene on it until it is warm, then
 * times five minutes of play a step at a time and reports the results. StartBenchGame prepares the
 * surroundings and must come first, because the level is written under the data folder it chooses.
 * The exit code depends on whether the runner is still alive at the end, not on the speed
 * measured.
 */
#include "RunBench.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "TemporaryFolder.h"
#include "engine/Systems.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "menus/NMenuManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "track/LevelNames.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace tools {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kWarmUpFrames = 60 * 60;  // a minute: the pools fill to what the top speed asks
constexpr int kMeasuredFrames = 5 * 60 * 60;
constexpr double kTopOfTheRamp = 200;  // seconds of running after which the speed is the most

// A level that has every obstacle kind, each on a tile of its own in one of the lanes, with a
// row of coins and a power-up slot, all in one segment that every area plays.
void WriteLevel(const std::filesystem::path& resources) {
    // The two lists grow together: each tile's text goes in one and its quoted name in the other,
    // so the segment refers to exactly the tiles written.
    std::vector<std::string> tiles, names;
    for (int kind = 0; kind < kObstacleTypeCount; ++kind) {
        // The remainder picks the lane: kinds 0, 1 and 2 give -1.5, 0 and 1.5, and kind 3 starts
        // again at -1.5. Coins and the power-up take the mirrored lane, so only kinds in the
        // middle share it with them, at other distances along the tile.
        const float lane = float(kind % 3 - 1) * 1.5f;
        const std::string name = fmt::format("Bench {}", kind);
        // Doubled braces come out as single ones in the JSON; single ones are filled from the
        // arguments in order.
        tiles.push_back(fmt::format(
            R"({{"Name": "{}", "Type": "Run", "CoinLocations": ["{},0.5,-12", "{},0.5,-8"],
                "Powerups": [{{"type": "Magnet", "location": "{},0.5,12"}}],
                "Obstacles": [{{"type": "{}", "locationNodes": ["{},0,0"],
                    "activationDistance": "0", "rotationActivationDistance": "0", "speed": "0"}}]}})",
            name, -lane, -lane, -lane, MemberName(WZObstacleType(kind)), lane));
        names.push_back(fmt::format(R"("{}")", name));
    }
    const std::filesystem::path folder = resources / "JSON" / "LevelData";
    std::filesystem::create_directories(folder);
    std::ofstream{folder / "ServerData_tiles.json"}
        << fmt::format(R"({{"Tiles": [{}]}})", fmt::join(tiles, ","));
    std::ofstream{folder / "ServerData_segments.json"} << fmt::format(
        R"({{"Segments": [{{"Name": "Every Kind", "Tiles": [{}], "MinSpawnDistance": "0",
            "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}}]}})",
        fmt::join(names, ","));
}

}  // namespace

// The caller owns the clock and must keep it alive for as long as the game runs. Clock, folder and
// seed are all set before the systems are installed.
std::filesystem::path StartBenchGame(platform::DrivenClock& clock) {
    std::filesystem::path folder = MakeTemporaryFolder("bench");
    platform::Clock::Install(clock);
    platform::DataFolder::UseRoot(folder);
    Log::SetTerminalLevel(Log::Level::Error);
    // A fixed seed lets two benches be compared without different random draws behind them.
    engine::Random::Seed(1);
    engine::Systems::Install();
    return folder;
}

int BenchRun() {
    platform::DrivenClock clock;
    const std::filesystem::path data = StartBenchGame(clock);
    WriteLevel(platform::DataFolder::ResourcesFolder());
    SaveData::SetCompletedTutorial(true);

    engine::World& world = engine::World::Instance();
    const auto frame = [&] {
        clock.Advance(kFrameTime);
        world.RunFrame(kFrameTime);
    };
    scenes::RegisterAll();
    world.LoadNow(scenes::kMainScene);
    frame();
    NMenuManager::Manager->PlayGame();
    // Waits for the opening cutscene for at most 600 frames, ten seconds of game time, so the
    // bench cannot hang here.
    for (int i = 0; i < 600 && TempData::InCutscene; ++i) frame();
    // The development switch keeps the pet running into everything at the top speed.
    csVelloway::Instance->IsInvincible = true;
    GamePlayer::m_GamePlayer->timeRunning = kTopOfTheRamp;
    // These frames are not timed, which keeps the cost of first use out of the figures.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    std::vector<double> milliseconds;
    milliseconds.reserve(kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        // The interval is closed before the sample is stored, so the vector's own work is not
        // measured.
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        milliseconds.push_back(spent.count());
    }
    // Taken right after the last timed frame; a run that ended early would have timed something
    // other than running.
    const bool running = IsAlive(GamePlayer::m_GamePlayer->currentPlayerState);
    const double total = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    Report("logic_frames", kMeasuredFrames);
    Report("logic_run_speed", fmt::format("{:.3f}", TempData::PlayerRunSpeed));
    Report("logic_metres", TempData::DistanceThisRun);
    // Counts what the track holds at this moment, not everything met during the run.
    std::size_t obstacles = 0, coins = 0;
    for (const auto& cell : csVelloway::Instance->m_cells) {
        obstacles += cell->m_ObstacleList.size();
        coins += cell->m_Coins.size();
    }
    Report("logic_track_obstacles", obstacles);
    Report("logic_track_coins", coins);
    Report("logic_ms_mean", fmt::format("{:.4f}", total / kMeasuredFrames));
    // 18000 * 0.99 gives index 17820, with 179 slower frames above it.
    Report("logic_ms_p99", fmt::format("{:.4f}", sorted[std::size_t(kMeasuredFrames * 0.99)]));
    Report("logic_ms_max", fmt::format("{:.4f}", sorted.back()));
    // The timed play lasts 300000 ms, so a total of 30000 ms prints 10.0.
    Report("realtime_factor", fmt::format("{:.1f}", kMeasuredFrames * kFrameTime * 1000 / total));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    // The figures are printed even when the result is a failure.
    return running ? 0 : 1;
}

}  // namespace tools
