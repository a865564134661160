#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "runner/GamePlayer.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "track/csVelloway.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::RunStage;

// A road with coins in every lane and a power-up slot, so that the pools, the coin sprint and
// its rings all turn over.
RunStage::Options CoinRoad() {
    RunStage::Options options;
    options.ClearStartingCoins = false;
    options.Tiles = R"({"Version": "1", "Tiles": [{"Name": "Coin Road", "Type": "Run",
        "CoinLocations": ["-1.5,0.5,-10", "0,0.5,-5", "0,0.5,0", "0,0.5,5", "1.5,0.5,10"],
        "Powerups": [{"type": "Magnet", "chance": "100", "UseGlobalChance": "false",
                      "location": "0,0.5,15"}]}]})";
    options.Segments = R"({"Version": "1", "Segments": [{"Name": "Coins",
        "Tiles": ["Coin Road", "Coin Road"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
        "TimeUntilNextAllowed": "0", "location": ""}]})";
    return options;
}

struct Counts {
    std::size_t Objects, Cells, Routines;
};

Counts Now(const RunStage& run) {
    return {engine::SceneManager::Active().ObjectCount(), run.velloway->m_cells.size(),
            engine::RoutineScheduler::Instance().RunningCount()};
}

// The most of each count over a stretch of play, sampled every second.
Counts MostOver(RunStage& run, double seconds) {
    Counts most{0, 0, 0};
    for (double t = 0; t < seconds; t += 1) {
        run.game.Run(1);
        const Counts now = Now(run);
        most = {std::max(most.Objects, now.Objects), std::max(most.Cells, now.Cells),
                std::max(most.Routines, now.Routines)};
    }
    return most;
}

TEST(RunnerSoak, AfterHalfAnHourTheSceneAndTheTrackHaveStoppedGrowing) {
    RunStage run{CoinRoad()};
    run.StartRunning();
    MostOver(run, 10 * 60);  // the pools fill to what the top speed asks of them
    ASSERT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_GT(TempData::CoinsCollectedOnRun, 1000);
    EXPECT_GT(TempData::PowerupsCollected, 10);
    const Counts middle = MostOver(run, 10 * 60);
    const Counts last = MostOver(run, 10 * 60);
    // A coin ring's holder lives as long as its cell, so a few objects come and go with each
    // coin sprint; a leak of one object a cell would be hundreds by now.
    constexpr std::size_t kComeAndGo = 10;
    EXPECT_LE(last.Objects, middle.Objects + kComeAndGo);
    EXPECT_LE(last.Cells, middle.Cells);
    EXPECT_LE(last.Routines, middle.Routines);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.6f, 1e-3);
    EXPECT_GT(TempData::DistanceThisRun, 25 * 1000);
}

// One run with the same seed and the same touches: where it ends is written down.
std::string PlayedRun() {
    RunStage run{CoinRoad()};
    run.StartRunning();
    for (const Direction swipe : {Direction::Left, Direction::Up, Direction::Right, Direction::Down,
                                  Direction::Right, Direction::Up}) {
        run.Swipe(swipe);
        run.game.Run(1.7);
    }
    run.game.Run(20);
    const engine::Vec3 at = run.PetPosition();
    return fmt::format("{:.6f} {:.6f} {:.6f} {} {} {:.3f}", at.x, at.y, at.z,
                       TempData::DistanceThisRun, TempData::CoinsCollectedOnRun,
                       TempData::ScoreThisRun);
}

TEST(RunnerSoak, TheSameSeedAndTouchesPlayTheSameRun) {
    const rig::TempFolder results;
    for (const char* name : {"first", "second"})
        ASSERT_TRUE(rig::InFreshProcess([&] { std::ofstream{results / name} << PlayedRun(); }));
    std::string first, second;
    std::getline(std::ifstream{results / "first"}, first);
    std::getline(std::ifstream{results / "second"}, second);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
