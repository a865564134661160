#include <algorithm>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "runner/motion/PlayerMovement.h"
#include "save/Mission.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace scenes_test {
namespace {

using Direction = Swipe::SwipeDirection;

TEST(RunNumbers, TheSpeedRampsFromPointThreeToPointSixOverTwoHundredSeconds) {
    RealRun run;
    run.PlayRunning();
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.3f, 1e-3);
    run.Game.Run(100);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.45f, 2e-3);
    run.Game.Run(100);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.6f, 1e-3);
    run.Game.Run(20);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.6f, 1e-6);
    EXPECT_TRUE(run.Alive());
}

TEST(RunNumbers, ACellIsTwentyFiveMetresAndTheScoreFollowsTheSpeed) {
    RealRun run;
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(stCell::kLength / 2));  // the end of the start cell
    EXPECT_EQ(TempData::DistanceThisRun, 25);
    ASSERT_TRUE(run.RunTo(stCell::kLength * 3.5f));
    EXPECT_EQ(TempData::DistanceThisRun, 100);
    const float score = TempData::ScoreThisRun;
    const float speed = TempData::PlayerRunSpeed;
    run.Game.Run(10);
    const float meanSpeed = (speed + TempData::PlayerRunSpeed) / 2;
    EXPECT_NEAR((TempData::ScoreThisRun - score) / 10,
                100 * meanSpeed * float(Mission::CurrentRank), 0.1f);
}

TEST(RunNumbers, ALaneChangeAJumpAndASlideTakeTheirTimesUnderRealTouches) {
    RealRun run;
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(5));
    const double swiped = engine::Time::GameTime();
    run.Swipe(Direction::Left);
    ASSERT_TRUE(run.Game.RunUntil([&] { return std::abs(run.Pet().x + 1.5f) < 1e-4f; }, 2));
    const double laneChange = engine::Time::GameTime() - swiped;
    // Touches are read before the runner steps: the move starts in the frame of the swipe.
    EXPECT_NEAR(laneChange, 0.25 + rig::GameRig::kFrameTime, rig::GameRig::kFrameTime);

    float peak = 0;
    double airborne = 0;
    run.Swipe(Direction::Up);
    for (int frame = 0; frame < 120; ++frame) {
        run.Game.Frames();
        peak = std::max(peak, run.Pet().y);
        if (run.Pet().y > 0) airborne += rig::GameRig::kFrameTime;
    }
    EXPECT_NEAR(peak, 1.06f, 0.06f);
    EXPECT_NEAR(airborne, 0.83, 0.05);
    EXPECT_NEAR(run.Pet().y, 0, 1e-4);  // back on the world's road

    const float slideFrom = run.Pet().z;
    run.Swipe(Direction::Down);
    ASSERT_GT(run.Runner().playerMovement->m_PlayerSlide, 0);
    const double slideStart = engine::Time::GameTime();
    ASSERT_TRUE(run.Game.RunUntil([&] { return run.Runner().playerMovement->m_PlayerSlide <= 0; }));
    const double slide = engine::Time::GameTime() - slideStart;
    EXPECT_NEAR(slide, PlayerMovement::kSlideSeconds / PlayerMovement::kSlideRate, 0.05);
    const float slideLength = run.Pet().z - slideFrom;
    EXPECT_NEAR(slideLength, float(slide) * TempData::PlayerRunSpeed * stCell::kLength, 1);
    RecordProperty("lane_change_s", fmt::format("{:.3f}", laneChange));
    RecordProperty("jump_apex", fmt::format("{:.3f}", peak));
    RecordProperty("jump_s", fmt::format("{:.3f}", airborne));
    RecordProperty("slide_s", fmt::format("{:.3f}", slide));
    RecordProperty("slide_units", fmt::format("{:.2f}", slideLength));
}

TEST(RunNumbers, ASwipeTurnsThePetInTheFrameInWhichItIsRecognised) {
    RealRun run;
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(5));
    constexpr float kStartingSpeed = 0.3f;  // the lane change rate is given at this speed
    const float laneRate =
        PlayerMovement::kLaneChangeRate * TempData::PlayerRunSpeed / kStartingSpeed;
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    // Finger down, one long move that the detector recognises, finger up: three frames, and
    // the pet is on its way to the next lane in the second of them, not the third.
    run.Game.Drag(middle, middle + engine::Vec2{-200, 0}, 1);
    EXPECT_NEAR(run.Pet().x, -2 * laneRate * float(rig::GameRig::kFrameTime), 0.02f);
}

// A road of coins, power-ups and an obstacle of each of four kinds, run into and through with
// the development switch that ignores fatal hits, so the pools, the obstacles and the coin
// sprints all turn over for as long as the run lasts.
RealRun::Options BusyRoad() {
    return {.Tiles = R"({"Tiles": [{"Name": "Busy", "Type": "Run",
        "CoinLocations": ["-1.5,0.5,-10", "0,0.5,-10", "0,0.5,-5", "0,0.5,0", "1.5,0.5,10"],
        "Powerups": [{"type": "Magnet", "location": "1.5,0.5,15"}],
        "Obstacles": [
          {"type": "BENCH", "locationNodes": ["-1.5,0,5"], "activationDistance": "0",
           "rotationActivationDistance": "0", "speed": "0"},
          {"type": "TREE_BRANCH", "locationNodes": ["0,0,12"], "activationDistance": "0",
           "rotationActivationDistance": "0", "speed": "0"},
          {"type": "TRASH_CAN", "locationNodes": ["1.5,0,-15"], "activationDistance": "0",
           "rotationActivationDistance": "0", "speed": "0"},
          {"type": "RAMP_BLUE_SMALL", "locationNodes": ["1.5,0,0"], "activationDistance": "0",
           "rotationActivationDistance": "0", "speed": "0"}]}]})",
            .Segments = R"({"Segments": [{"Name": "Busy Road", "Tiles": ["Busy", "Busy"],
        "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})"};
}

struct Counts {
    std::size_t Objects, Cells, Routines;
};

Counts MostOver(RealRun& run, double seconds) {
    Counts most{0, 0, 0};
    for (double t = 0; t < seconds; t += 1) {
        run.Game.Run(1);
        most = {std::max(most.Objects, engine::SceneManager::Active().ObjectCount()),
                std::max(most.Cells, run.Track().m_cells.size()),
                std::max(most.Routines, engine::RoutineScheduler::Instance().RunningCount())};
    }
    return most;
}

TEST(RunSoak, AfterHalfAnHourOfTheGameSceneItsCountsHaveStoppedGrowing) {
    RealRun run{BusyRoad()};
    run.PlayRunning();
    run.Track().IsInvincible = true;
    MostOver(run, 10 * 60);
    const Counts middle = MostOver(run, 10 * 60);
    const Counts last = MostOver(run, 10 * 60);
    ASSERT_TRUE(run.Alive());
    EXPECT_GT(TempData::CoinsCollectedOnRun, 1000);
    // A coin ring's holder lives as long as its cell, so a few objects come and go.
    constexpr std::size_t kComeAndGo = 10;
    EXPECT_LE(last.Objects, middle.Objects + kComeAndGo);
    EXPECT_LE(last.Cells, middle.Cells);
    EXPECT_LE(last.Routines, middle.Routines);
    EXPECT_GT(TempData::DistanceThisRun, 25 * 1000);
    RecordProperty("objects", fmt::format("{} then {}", middle.Objects, last.Objects));
    RecordProperty("cells", fmt::format("{} then {}", middle.Cells, last.Cells));
    RecordProperty("routines", fmt::format("{} then {}", middle.Routines, last.Routines));
}

// One run of the game scene with the same seed and touches; where it ends is written down.
std::string PlayedRun() {
    RealRun run{BusyRoad()};
    run.PlayRunning();
    for (const Direction swipe : {Direction::Left, Direction::Up, Direction::Right, Direction::Down,
                                  Direction::Right, Direction::Up, Direction::Left}) {
        run.Swipe(swipe);
        run.Game.Run(1.3);
    }
    run.Game.Run(10);
    const engine::Vec3 at = run.Pet();
    return fmt::format("{:.6f} {:.6f} {:.6f} {} {} {:.3f} {}", at.x, at.y, at.z,
                       TempData::DistanceThisRun, TempData::CoinsCollectedOnRun,
                       TempData::ScoreThisRun, int(run.Runner().currentPlayerState));
}

TEST(RunReplay, TheSameSeedAndTouchesPlayTheSameRunOfTheGameScene) {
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
}  // namespace scenes_test
