/*
 * Measures a real run in seconds, metres and points, driving it with touches and reading the game
 * clock. The same gestures are timed at the start and again at 200 s, with the cell length and the
 * score rate checked in between. This shows which figures follow the running speed and which stay
 * fixed.
 */
#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/MainRun.h"
#include "save/Mission.h"
#include "save/TempData.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MainRun;

// With no obstacles or coins listed, the pet can run for over 200 s without being steered round
// anything.
const std::string kRoad = R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run"}]})";

struct Figures {
    double LaneChange = 0;  // seconds from the swipe to the next lane
    float Apex = 0;         // of a jump, above the ground
    double Airborne = 0;    // seconds
    double Slide = 0;       // seconds
};

// The gestures' numbers at the run's present speed, through touches.
Figures Measure(MainRun& run) {
    Figures figures;
    // A swipe is taken in the second of the drag's four frames, whose start is this long before
    // the drag is over.
    const double taken = 3 * run.game.FrameTime();
    // The clock is read after the drag, then set back by three frames to the moment the swipe was
    // taken; at 60 frames a second that is 0.05 s.
    run.Swipe(Direction::Left);
    double at = engine::Time::GameTime() - taken;
    // The exact comparison relies on the tilt ending at -1.5 itself. If it stopped just short, the
    // wait would use up its 2 s and spoil the figure.
    run.game.RunUntil([&] { return run.Movement().m_tilt == -1.5f; }, 2);
    figures.LaneChange = engine::Time::GameTime() - at;

    run.game.Run(0.5);
    run.Swipe(Direction::Up);
    at = engine::Time::GameTime() - taken;
    run.game.RunUntil(
        [&] {
            figures.Apex = std::max(figures.Apex, run.PetPosition().y);
            // Height zero alone would also hold before take-off, so the upward velocity must be
            // gone as well.
            return run.PetPosition().y == 0 && run.Movement().m_PlayerJumpVelocity <= 0;
        },
        3);
    figures.Airborne = engine::Time::GameTime() - at;

    run.game.Run(0.5);
    run.Swipe(Direction::Down);
    at = engine::Time::GameTime() - taken;
    run.game.RunUntil([&] { return run.Movement().m_PlayerSlide <= 0; }, 3);
    figures.Slide = engine::Time::GameTime() - at;
    // Goes back to the centre lane so that Measure can be called again. Begun in the left lane,
    // the next lane change would seem to be over at once.
    run.Swipe(Direction::Right);
    run.game.Run(0.5);
    return figures;
}

TEST(RunNumbers, SpeedLanesJumpsSlidesCellsAndScoreOfARealRun) {
    MainRun run{{.Tiles = kRoad, .Segments = runnertest::OneTileSegments("Road")}};
    run.Play();
    const double start = engine::Time::GameTime();
    EXPECT_FLOAT_EQ(TempData::PlayerRunSpeed, 0.3f);
    const Figures slow = Measure(run);
    EXPECT_NEAR(slow.LaneChange, 0.25, 0.04);
    EXPECT_NEAR(slow.Apex, 1.06f, 0.06f);
    EXPECT_NEAR(slow.Airborne, 0.83, 0.05);
    EXPECT_NEAR(slow.Slide, 1.5 / 1.63, 0.05);

    // A cell is 25 m, whatever the speed.
    const std::int32_t metres = TempData::DistanceThisRun;
    const auto* cell = TempData::PlayerCurrentCell.get();
    ASSERT_TRUE(run.game.RunUntil([&] { return TempData::PlayerCurrentCell.get() != cell; }, 10));
    EXPECT_EQ(TempData::DistanceThisRun, metres + 25);

    // Subtracts the time already spent, so the reading falls 100 s after the start however long
    // the gestures took. The ramp adds 0.0015 a second: 0.3 + 100 x 0.0015 = 0.45.
    run.game.Run(100 - (engine::Time::GameTime() - start));
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.45f, 0.005f);
    const float scoreBefore = TempData::ScoreThisRun;
    const float speedBefore = TempData::PlayerRunSpeed;
    run.game.Run(10);
    const float scorePerSecond = (TempData::ScoreThisRun - scoreBefore) / 10;
    // The speed climbs evenly during the ten seconds, so the mean of both ends stands for it: from
    // 0.45 to 0.465 is 0.4575, or 45.75 points a second for each rank.
    EXPECT_NEAR(scorePerSecond,
                100 * (speedBefore + TempData::PlayerRunSpeed) / 2 * float(Mission::CurrentRank),
                0.1f);

    run.game.Run(200 - (engine::Time::GameTime() - start));
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.6f, 0.002f);
    const Figures fast = Measure(run);
    // Twice the speed halves the lane change, from 0.25 s to 0.125 s, while the jump keeps its
    // height and its time in the air.
    EXPECT_NEAR(fast.LaneChange, 0.125, 0.04);
    EXPECT_NEAR(fast.Apex, 1.06f, 0.06f);
    EXPECT_NEAR(fast.Airborne, 0.83, 0.05);
    EXPECT_TRUE(run.Alive());
    std::printf(
        "lane change %.3f s slow, %.3f s fast; jump apex %.3f, %.3f s in the air; "
        "slide %.3f s; score %.1f a second at 0.45 cells a second\n",
        slow.LaneChange, fast.LaneChange, slow.Apex, slow.Airborne, slow.Slide, scorePerSecond);
}

}  // namespace
