#include <gtest/gtest.h>

#include "runner/GamePlayer.h"
#include "runner/support/RunStage.h"
#include "save/Mission.h"
#include "save/TempData.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

using runnertest::RunStage;

TEST(RunSpeed, TheRunRampsFromAThirdToSixTenthsOfACellASecondOver200Seconds) {
    RunStage stage;
    stage.runner->DebuggingCamera = true;  // the ramp runs, the pet stays put
    stage.StartRun();
    EXPECT_TRUE(stage.game.RunUntil([] { return !TempData::InCutscene; }));
    EXPECT_FLOAT_EQ(TempData::PlayerRunSpeed, 0.3f);  // the camera's glide held the ramp
    stage.game.Run(100);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.45f, 1e-3);
    stage.game.Run(100);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.6f, 1e-3);
    stage.game.Run(50);
    EXPECT_FLOAT_EQ(TempData::PlayerRunSpeed, 0.6f);
    EXPECT_FLOAT_EQ(TempData::ScoreThisRun, 0);  // a debugging camera earns nothing
}

TEST(RunSpeed, ACellIs25MetresAndTheScoreFollowsTheSpeed) {
    RunStage stage;
    stage.StartRun();
    stage.game.RunUntil([] { return !TempData::InCutscene; });
    const float startZ = stage.PetPosition().z;
    EXPECT_FLOAT_EQ(startZ, -5.89f);                        // waiting on the title's line
    ASSERT_TRUE(stage.RunTo(GamePlayer::kCellLength / 2));  // the end of the first cell
    EXPECT_EQ(TempData::DistanceThisRun, 25);
    EXPECT_EQ(TempData::PlayerCurrentCell, stage.velloway->m_cells[1]);
    EXPECT_TRUE(stage.velloway->m_cells[0]->Visited);
    EXPECT_LT(TempData::PlayerTimer, 0.01f);  // the part beyond the end is dropped

    const float scoreBefore = TempData::ScoreThisRun;
    const float speedBefore = TempData::PlayerRunSpeed;
    stage.game.Run(10);
    const float meanSpeed = (speedBefore + TempData::PlayerRunSpeed) / 2;
    const float perSecond = (TempData::ScoreThisRun - scoreBefore) / 10;
    EXPECT_NEAR(perSecond, 100 * meanSpeed * float(Mission::CurrentRank), 0.05f);
    // 0.3 cells a second is 12 units a second.
    EXPECT_NEAR(TempData::DistanceThisRun, 25 + 10 * meanSpeed * 25, 25);
}

TEST(RunSpeed, AStumbleSlowsThePetButNotItsScoreAndTheReviveOfferFreezesIt) {
    RunStage run;
    run.StartRunning();
    const float speed = TempData::PlayerRunSpeed;
    const float timer = TempData::PlayerTimer;
    const float score = TempData::ScoreThisRun;
    run.runner->Stumble(true, true);
    run.game.Frames(6);  // a tenth of a second, well inside the half-second stumble
    EXPECT_NEAR(TempData::PlayerTimer - timer, 0.1f * speed / 1.3f, 1e-3f);
    EXPECT_NEAR(TempData::ScoreThisRun - score, 0.1f * speed * 100, 0.1f);

    // With the offer open the pet neither moves nor collides, while its time in the air runs.
    run.runner->m_IsInResurrectionMenu = true;
    const engine::Vec3 at = run.PetPosition();
    run.AddBox({at.x, 1.25f, at.z + 0.3f}, {1, 2.5f, 0.5f});
    run.game.Run(1);
    EXPECT_EQ(run.PetPosition(), at);
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
}

// A run that ended at a sprint's double speed hands none of it to the next run.
TEST(RunSpeed, ANewRunStartsAtTheStartingSpeedWhateverTheLastOneEndedAt) {
    RunStage run;
    run.StartRunning();
    const float ahead = run.PetPosition().z;
    run.AddPowerUp(PowerUpType::Sprint, {0, 0.5f, ahead + 5});
    ASSERT_TRUE(run.game.RunUntil([] { return TempData::BoostTimeRemaining > 0; }, 10));
    run.game.Run(4);
    ASSERT_GT(run.runner->boostMult, 1.9f);
    run.AddBox({0, 1.25f, run.PetPosition().z + 10}, {1, 2.5f, 0.5f});
    ASSERT_TRUE(run.game.RunUntil([&] { return !IsAlive(run.runner->currentPlayerState); }, 10));
    run.runner->SendToDeathMenu();
    run.EndRun();

    run.StartRun();
    ASSERT_TRUE(run.game.RunUntil([] { return !TempData::InCutscene; }));
    run.game.Frames();
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.3f, 1e-3f);
}

}  // namespace
