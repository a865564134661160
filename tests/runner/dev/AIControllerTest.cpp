/*
 * Plays short runs with the autopilot steering and judges its choices by what they leave behind:
 * the target tilt, the jump velocity, the log and whether the runner lives. Each test starts a
 * fresh run, puts boxes ahead of the pet's present z and runs frames until it has reacted or gone
 * by.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "runner/GamePlayer.h"
#include "runner/dev/AIController.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"
#include "track/ObstacleOverride.h"

namespace {

using runnertest::RunStage;
using Type = ObstacleOverride::ObstacleType;

// Autopilot() must be static, since it is called to build the base before any of this object
// exists. The pilot is looked up only afterwards, through the runner the base provides.
struct AutopilotRun : RunStage {
    AutopilotRun() : RunStage(Autopilot()) {
        pilot = runner->Owner().GetComponent<AIController>();
        StartRunning();
    }

    static Options Autopilot() {
        Options options;
        options.Autopilot = true;
        return options;
    }

    // Centres the box at half its height so that it stands on y = 0: the default 2.5 gives 1.25.
    // One unit wide, it blocks a single lane, as the lanes lie 1.5 apart.
    engine::GameObject& Obstacle(float x, float z, Type type, engine::Vec3 size = {1, 2.5f, 0.5f}) {
        engine::GameObject& box = AddBox({x, size.y / 2, z}, size);
        box.GetComponent<ObstacleOverride>()->Type = type;
        return box;
    }

    AIController* pilot = nullptr;
};

TEST(Autopilot, ItLeavesABlockedLaneForAClearOneAndKeepsItsLaneWhenAllAreAlike) {
    AutopilotRun run;
    run.game.Run(1);
    EXPECT_EQ(run.pilot->Lane(), "Centre");
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);  // three clear lanes: it stays

    const float z = run.PetPosition().z + 20;
    run.Obstacle(0, z, Type::LARGE);
    ASSERT_TRUE(run.RunTo(z + 2));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, -1.5f);  // the left wins a tie with the right
    EXPECT_TRUE(run.game.Logged("AI - MOVE LEFT"));
}

TEST(Autopilot, ItJumpsWhatCanBeJumpedHalfASecondOfBaseSpeedBeforeIt) {
    AutopilotRun run;
    const float z = run.PetPosition().z + 25;
    // The quarter unit is half the box's depth, which puts its near face exactly at z.
    run.Obstacle(0, z + 0.25f, Type::JUMP, {8, 0.5f, 0.5f});  // across every lane
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_PlayerJumpVelocity > 0; }, 5));
    // 12.5 x the base speed of 0.3 before the near face: 3.75 units.
    EXPECT_NEAR(run.runner->previousPlayerPos.z, z - 3.75f, 0.3f);
    EXPECT_TRUE(run.game.Logged("OI OI"));
    ASSERT_TRUE(run.RunTo(z + 3));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
}

TEST(Autopilot, FromTheRightLaneItCrossesTwoLanesInOneFrame) {
    AutopilotRun run;
    run.Swipe(Swipe::SwipeDirection::Right);  // touches do not reach a runner on autopilot
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);
    run.runner->OnSwipeReceived(nullptr, Swipe::SwipeDirection::Right);
    // The boxes wait until the pilot itself reports the right lane, or the one at 1.5 would not be
    // in its way.
    ASSERT_TRUE(run.game.RunUntil([&] { return run.pilot->Lane() == "Right"; }, 2));
    const float z = run.PetPosition().z + 20;
    run.Obstacle(1.5f, z, Type::LARGE);  // its own lane blocked
    run.Obstacle(0, z, Type::LARGE);     // and the centre too
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_TargetTilt < 0; }, 3));
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, -1.5f);
    EXPECT_TRUE(run.pilot->HasSwiped());
    ASSERT_TRUE(run.RunTo(z + 2));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
}

}  // namespace
