#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "runner/support/Gestures.h"
#include "runner/support/MainRun.h"
#include "save/TempData.h"
#include "track/csVelloway.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MainRun;

// Coins in every lane, a power-up slot and a bench in the left lane: the pools, the pickups,
// the coin sprints and the obstacles all turn over while the pet keeps to the middle.
MainRun::Options BusyRoad(rig::GameRig::Options rig = {}) {
    return {.Tiles = R"({"Version": "1", "Tiles": [{"Name": "Busy", "Type": "Run",
        "CoinLocations": ["-1.5,0.5,-15", "0,0.5,-10", "0,0.5,-5", "0,0.5,0", "1.5,0.5,10"],
        "Powerups": [{"type": "Magnet", "chance": "100", "UseGlobalChance": "false",
                      "location": "0,0.5,15"}],
        "Obstacles": [{"type": "BENCH", "locationNodes": ["-1.5,0,5"], "activationDistance": "0",
                       "rotationActivationDistance": "0", "speed": "0"}]}]})",
            .Segments = runnertest::OneTileSegments("Busy"),
            .Rig = rig};
}

struct Counts {
    std::size_t Objects = 0, Cells = 0, Routines = 0;
};

// The most of each count over a stretch of play, sampled every second.
Counts MostOver(MainRun& run, double seconds) {
    Counts most;
    for (double t = 0; t < seconds; t += 1) {
        run.game.Run(1);
        most.Objects = std::max(most.Objects, engine::SceneManager::Active().ObjectCount());
        most.Cells = std::max(most.Cells, run.Track().m_cells.size());
        most.Routines =
            std::max(most.Routines, engine::RoutineScheduler::Instance().RunningCount());
    }
    return most;
}

TEST(RealSoak, AfterHalfAnHourOnTheGameSceneNothingKeepsGrowing) {
    MainRun run{BusyRoad()};
    run.Play();
    MostOver(run, 10 * 60);
    ASSERT_TRUE(run.Alive());
    EXPECT_GT(TempData::CoinsCollectedOnRun, 1000);
    EXPECT_GT(TempData::PowerupsCollected, 10);
    const Counts middle = MostOver(run, 10 * 60);
    const Counts last = MostOver(run, 10 * 60);
    // Coin rings' holders and the like come and go; a leak of one object a cell would be
    // hundreds by now.
    constexpr std::size_t kComeAndGo = 10;
    EXPECT_LE(last.Objects, middle.Objects + kComeAndGo);
    EXPECT_LE(last.Cells, middle.Cells);
    EXPECT_LE(last.Routines, middle.Routines);
    EXPECT_TRUE(run.Alive());
    EXPECT_GT(TempData::DistanceThisRun, 25 * 1000);
}

std::string PlayedRun() {
    MainRun run{BusyRoad()};
    run.Play();
    for (const Direction swipe : {Direction::Up, Direction::Right, Direction::Down, Direction::Left,
                                  Direction::Left, Direction::Right}) {
        run.Swipe(swipe);
        run.game.Run(2.3);
    }
    run.game.Run(30);
    const engine::Vec3 at = run.PetPosition();
    return fmt::format("{} {:.6f} {:.6f} {:.6f} {} {} {:.3f}", run.Alive(), at.x, at.y, at.z,
                       TempData::DistanceThisRun, TempData::CoinsCollectedOnRun,
                       TempData::ScoreThisRun);
}

TEST(RealSoak, TheSameSeedAndTouchesPlayTheSameRunOnTheGameScene) {
    const auto [first, second] = runnertest::PlayTwice(PlayedRun);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
