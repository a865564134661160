#include <gtest/gtest.h>

#include "runner/GamePlayer.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/MissionWatch.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"
#include "track/csVelloway.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MissionWatch;
using runnertest::RunStage;

// A barrier across the centre lane, higher than any jump.
constexpr engine::Vec3 kBarrier{1, 2.5f, 0.5f};

TEST(RunnerCollisions, RunningIntoAnObstacleKillsAndCountsACrash) {
    RunStage run;
    run.StartRunning();
    MissionWatch missions{{MissionType::Crash, MissionType::Jumps, MissionType::Slide}};
    const float z = run.PetPosition().z + 20;
    run.AddBox({0, 1.25f, z}, kBarrier);
    ASSERT_TRUE(run.game.RunUntil([&] { return !IsAlive(run.runner->currentPlayerState); }, 5));
    EXPECT_LT(run.PetPosition().z, z);  // stopped in front of it, not through it
    EXPECT_FLOAT_EQ(missions.Progress(MissionType::Crash), 1);
    run.game.Run(1);
    EXPECT_FLOAT_EQ(missions.Progress(MissionType::Crash), 1);  // one crash, however long it lies
    run.game.Run(1);
    EXPECT_EQ(run.Screens(), std::vector<std::string>{"Revive+"});
    EXPECT_TRUE(run.runner->m_IsInResurrectionMenu);
}

TEST(RunnerCollisions, TheDevelopmentSwitchKeepsThePetAliveButTheCrashCounts) {
    RunStage run;
    run.StartRunning();
    MissionWatch missions{{MissionType::Crash, MissionType::Jumps, MissionType::Slide}};
    run.velloway->IsInvincible = true;  // copied into the run state every frame
    const float z = run.PetPosition().z + 10;
    run.AddBox({0, 1.25f, z}, kBarrier);
    ASSERT_TRUE(run.RunTo(z + 2));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_GE(missions.Progress(MissionType::Crash), 1);
}

TEST(RunnerCollisions, GrazingACornerWhileChangingLaneOnlyStumbles) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z + 12;
    run.AddBox({0, 1.25f, z + 0.25f}, {1, 2.5f, 0.5f});  // its near face at z
    // The swipe is taken a frame after the finger goes down; the pet then reaches the corner
    // a quarter of the way across, where its right probe is already clear of the box.
    ASSERT_TRUE(run.RunTo(z - 1.0f));
    run.Swipe(Direction::Right);
    ASSERT_TRUE(run.RunTo(z + 3));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_GT(run.runner->m_Stumble, 0);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 1.5f);
}

TEST(RunnerCollisions, AWallBesideThePetBouncesItBackIntoItsLane) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z;
    run.AddBox({1.6f, 1, z + 30}, {0.8f, 2, 60});  // a long wall just right of the centre lane
    run.game.Frames(5);
    run.Swipe(Direction::Right);
    run.game.Run(0.5);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);
    EXPECT_NEAR(run.PetPosition().x, 0, 1e-4);
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_GT(run.runner->m_Stumble, 0);
}

TEST(RunnerCollisions, AThinObstacleIsNotPassedThroughAtThirtyFramesAndTopSpeed) {
    RunStage::Options slow;
    slow.Rig.FrameTime = 1.0 / 30;
    RunStage run{slow};
    run.StartRunning();
    TempData::BoostTimeRemaining = 60;  // twice the speed: 24 units a second, 0.8 a frame
    run.game.Run(5);
    const float z = run.PetPosition().z + 30;
    run.AddBox({0, 1.25f, z}, {1, 2.5f, 0.05f});
    ASSERT_TRUE(run.game.RunUntil([&] { return !IsAlive(run.runner->currentPlayerState); }, 5));
    EXPECT_LT(run.PetPosition().z, z + 0.8f);
}

TEST(RunnerCollisions, AShieldOrASuperBoostCarriesThePetThroughAndSlideStartsStillWork) {
    RunStage run;
    run.StartRunning();
    TempData::InvincibilityTimeRemaining = 10;
    float z = run.PetPosition().z + 10;
    run.AddBox({0, 1.25f, z}, kBarrier);
    ASSERT_TRUE(run.RunTo(z + 2));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));

    // A slide start ahead still makes the protected pet slide on its belly.
    z = run.PetPosition().z + 10;
    engine::GameObject& slide = run.AddBox({0, 0.5f, z}, {1, 1, 0.5f}, 0);
    slide.SetTag("SlideStart");
    ASSERT_TRUE(run.RunTo(z - 0.5f));
    EXPECT_GT(run.Movement().m_PlayerSlide, 0);
}

}  // namespace
