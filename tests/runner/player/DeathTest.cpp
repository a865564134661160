#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/MissionWatch.h"
#include "runner/support/RunStage.h"
#include "save/DailyTaskManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "track/Coin.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MissionWatch;
using runnertest::RunStage;

constexpr engine::Vec3 kBarrier{1, 2.5f, 0.5f};

// Where on the track the run has come this far.
float ZAtMetres(float metres) { return metres / 25 * GamePlayer::kCellLength - 19.995f; }

bool Dead(const RunStage& run) { return !IsAlive(run.runner->currentPlayerState); }

// Runs into a barrier this far down the track; the barrier stays.
engine::GameObject& DieAt(RunStage& run, float z) {
    engine::GameObject& barrier = run.AddBox({0, 1.25f, z}, kBarrier);
    EXPECT_TRUE(run.game.RunUntil([&] { return Dead(run); }, 60));
    return barrier;
}

TEST(RunnerDeath, OnlyADeathInTheFirst100MetresCountsAsEarly) {
    RunStage run;
    MissionWatch missions{{MissionType::DieBefore100, MissionType::Jumps, MissionType::Slide}};
    run.StartRunning();
    run.AddBox({0, 1.25f, ZAtMetres(120)}, kBarrier);
    ASSERT_TRUE(run.game.RunUntil([&] { return Dead(run); }, 60));
    EXPECT_NEAR(float(TempData::DistanceThisRun), 120, 1);
    EXPECT_FALSE(missions.Complete(MissionType::DieBefore100));
    run.runner->SendToDeathMenu();
    run.EndRun();

    run.StartRunning();
    DieAt(run, ZAtMetres(90));
    EXPECT_NEAR(float(TempData::DistanceThisRun), 90, 1);
    EXPECT_TRUE(missions.Complete(MissionType::DieBefore100));
}

// The sweep goes on after a fatal hit, so a dead pet meets its barrier again at the next
// sub-position, or lands in the water it stands in: neither starts a second death.
TEST(RunnerDeath, FatalHitsOnAPetAlreadyDyingStartNoSecondDeath) {
    RunStage run;
    run.StartRunning();
    engine::GameObject& barrier = DieAt(run, run.PetPosition().z + 30);
    const auto distance = TempData::DistanceThisRun;
    run.runner->KillPlayer(false, &barrier.GetTransform(), false);
    run.runner->KillPlayer(false, &barrier.GetTransform(), true);
    EXPECT_EQ(TempData::DistanceThisRun, distance) << "the part of the cell counted once";
    ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 3));
    run.game.Run(3);
    const auto deaths = std::ranges::count_if(
        run.game.Analytics(), [](const auto& event) { return event.Name == "Died"; });
    EXPECT_EQ(deaths, 1);
}

TEST(RunnerDeath, AnArmedDeathRocketRidesForSeventeenSecondsOfUnpausedTime) {
    RunStage::Options options;
    RunStage run{options};
    run.StartRunning();
    TempData::ShouldDeathRocket = true;
    const float z = run.PetPosition().z + 10;
    engine::GameObject& barrier = run.AddBox({0, 1.25f, z}, kBarrier);
    ASSERT_TRUE(run.game.RunUntil(
        [&] { return run.runner->currentPlayerState == PlayerState::DeathRocket; }, 5));
    const double start = run.game.Clock().Seconds();
    EXPECT_FALSE(TempData::ShouldDeathRocket);  // the arming is used up
    EXPECT_FALSE(barrier.ActiveSelf());         // smashed away with what else stood on its cell

    run.game.Run(5);
    EXPECT_GT(run.PetPosition().y, 3);       // flying
    TempData::GameState = GameState::Pause;  // two seconds on the pause screen do not count
    TempData::IsPaused = true;
    run.game.Run(2);
    TempData::GameState = GameState::Playing;
    TempData::IsPaused = false;
    ASSERT_TRUE(run.game.RunUntil([&] { return Dead(run); }, 30));
    EXPECT_NEAR(run.game.Clock().Seconds() - start, 2 + 15.85, 0.1);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 5));
    EXPECT_NEAR(run.game.Clock().Seconds() - start, 2 + 17.45, 0.1);
}

TEST(RunnerDeath, DrowningIsAnInstantDeathThatNoRocketSaves) {
    RunStage run;
    run.StartRunning();
    TempData::ShouldDeathRocket = true;
    const float z = run.PetPosition().z + 8;
    run.AddSurface({0, 0.02f, z + 5}, {3, 0.04f, 10}, "Water");
    ASSERT_TRUE(run.game.RunUntil([&] { return Dead(run); }, 5));
    EXPECT_TRUE(TempData::ShouldDeathRocket);
    EXPECT_EQ(run.runner->deathAnim, WZObstacleDefinition::AnimationType::SWIM);
    EXPECT_GE(run.PetPosition().z, z);
}

TEST(RunnerDeath, TheDeathReportNamesTheTileAndTheObstacleInPlainCharacters) {
    RunStage::Options park;
    park.Tiles = R"({"Version": "1", "Tiles": [{"Name": "Park Run: A-b", "Type": "Run"}]})";
    park.Segments = R"({"Version": "1", "Segments": [{"Name": "Park", "Tiles": ["Park Run: A-b"],
        "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0",
        "location": ""}]})";
    RunStage run{park};
    run.StartRunning();
    // The start cell and an empty straight come first; the level's tiles follow.
    engine::GameObject& tree = run.AddBox({0, 1.25f, 2 * GamePlayer::kCellLength}, kBarrier);
    tree.SetName("Big Tree");
    ASSERT_TRUE(run.game.RunUntil([&] { return Dead(run); }, 10));
    ASSERT_TRUE(run.game.Reported("Died"));
    const auto died = std::find_if(run.game.Analytics().begin(), run.game.Analytics().end(),
                                   [](const auto& event) { return event.Name == "Died"; });
    ASSERT_EQ(died->Parameters.size(), 1u);
    EXPECT_EQ(died->Parameters[0].first, "deathtile");
    EXPECT_EQ(std::get<std::string>(died->Parameters[0].second), "Park_Run__A_b_Big_Tree");
}

TEST(RunnerDeath, GiftBoxesStackAboveTheEndOfRunScreenWithTheMegaBoxOnTop) {
    RunStage run;
    run.StartRunning();
    SaveData::SetUnopenedBoxes(2);
    SaveData::SetUnopenedMegaBoxes(1);
    DieAt(run, run.PetPosition().z + 10);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 3));
    run.runner->SendToDeathMenu();  // the offer is declined
    // The last pushed shows first, and each one closed uncovers the next.
    EXPECT_EQ(run.Screens(),
              (std::vector<std::string>{"End Of Run", "Gift Box", "Gift Box", "Mega Gift Box+"}));
    EXPECT_EQ(SaveData::UnopenedBoxes(), 0);
    EXPECT_EQ(SaveData::UnopenedMegaBoxes(), 0);
    EXPECT_EQ(TempData::GameState, GameState::Death);
}

TEST(RunnerDeath, ARunIsBankedOnceAndItsCoinsSurviveARestart) {
    const rig::TempFolder shared;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        RunStage::Options options;
        options.Rig.DataRoot = shared.Path();
        RunStage run{options};
        SaveData::SetCoins(100);
        SaveData::SaveCoins();
        run.StartRunning();
        const float z = run.PetPosition().z + 12;
        for (int i = 0; i < 5; ++i) run.AddCoin({0, 0.5f, z + 2 * float(i)});
        DieAt(run, z + 20);
        EXPECT_EQ(TempData::CoinsCollectedOnRun, 5);
        ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 3));
        run.runner->SendToDeathMenu();
        run.runner->SendToDeathMenu();  // a timed-out offer and a tap in the same frame
        EXPECT_EQ(SaveData::Coins(), 105);
        EXPECT_EQ(SaveData::TotalCoins(), 5);
        // The first run is a new best: that screen, once, in place of the offer.
        EXPECT_EQ(run.Screens(), std::vector<std::string>{"New Best+"});
    }));
    // A game killed after the run's end still has the run's coins.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        rig::GameRig::Options options;
        options.DataRoot = shared.Path();
        rig::GameRig game{options};
        EXPECT_EQ(SaveData::Coins(), 105);
    }));
}

TEST(RunnerDeath, LeavingFromThePauseScreenBanksNothingAndCountsNoEarlyDeath) {
    RunStage run;
    run.StartRunning();
    MissionWatch missions{{MissionType::DieBefore100, MissionType::Jumps, MissionType::Slide}};
    const float z = run.PetPosition().z + 6;
    run.AddCoin({0, 0.5f, z});
    ASSERT_TRUE(run.RunTo(z + 3));
    ASSERT_EQ(TempData::CoinsCollectedOnRun, 1);
    const std::int32_t coinsBefore = SaveData::Coins();

    const engine::Handle<engine::GameObject> basket = run.runner->playerAnim->Basket();
    ASSERT_TRUE(basket);
    // As the pause screen's way back to the title does it: reset, forced death, back to the menu.
    TempData::GameState = GameState::Pause;
    TempData::IsPaused = true;
    run.game.Frames();
    TempData::ResetData();
    run.runner->KillPlayer(true, nullptr, false);
    run.EndRun();
    run.game.Run(2);
    EXPECT_FALSE(missions.Complete(MissionType::DieBefore100));
    EXPECT_EQ(SaveData::Coins(), coinsBefore);
    EXPECT_EQ(run.runner->m_PlayerObject.Get(), nullptr);
    EXPECT_FALSE(basket);  // no super boost came for it, and it still went with the run
    EXPECT_EQ(engine::GameObject::Find("Camera Lookat"), nullptr);

    // The same while the pet lies dead: no crash, and the next run starts cleanly.
    run.StartRunning();
    DieAt(run, run.PetPosition().z + 8);
    TempData::GameState = GameState::Pause;
    run.game.Frames();
    TempData::ResetData();
    run.runner->KillPlayer(true, nullptr, false);
    run.EndRun();
    run.game.Run(3);
    EXPECT_FALSE(run.runner->m_IsInResurrectionMenu);
    const std::vector<std::string> screens = run.Screens();
    run.StartRunning();
    ASSERT_TRUE(run.RunTo(40));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_EQ(run.Screens(), screens);
}

// The first sweep of a revived pet or a new run starts where the pet now stands, so nothing it
// has not reached is taken. At 30 frames a second the sweep tests two places a frame: the last
// frame's and the one half way to this frame's.
TEST(RunnerDeath, ARevivedOrNewPetIsSweptOnlyFromWhereItStands) {
    RunStage::Options slow;
    slow.Rig.FrameTime = 1.0 / 30;
    RunStage run{slow};
    constexpr float kStartLine = -5.89f;  // where the pet waits on a fresh track
    for (const bool revive : {true, false}) {
        run.StartRunning();
        DieAt(run, run.PetPosition().z + 100);
        const engine::Vec3 fell = run.PetPosition();
        ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 3));
        if (revive) {
            run.runner->OnMenuResurrect();
            ASSERT_TRUE(
                run.game.RunUntil([&] { return IsAlive(run.runner->currentPlayerState); }, 1));
        } else {
            run.runner->SendToDeathMenu();
            run.EndRun();
        }
        // A coin on the fresh track: half way back to where the pet fell, or at the origin.
        const float at = revive ? (fell.z + kStartLine) / 2 : 0.5f;
        Coin& ahead = run.AddCoin({0, 0.3f, at});
        if (!revive) run.StartRun();
        run.game.Frames(2);
        EXPECT_TRUE(ahead.IsActive) << (revive ? "revived" : "new run");
        ASSERT_TRUE(run.RunTo(at + 2));
        EXPECT_FALSE(ahead.IsActive);  // taken when the pet really got there
        run.runner->SendToDeathMenu();
        run.EndRun();
    }
}

// A revive begun past the first part of its cell holds a grace for the rest of that cell: a
// second crash there revives the pet at once, without the offer, and only leaving the cell counts
// the revive and ends the grace.
TEST(RunnerDeath, ACrashInTheReviveGraceRevivesAtOnceAndLeavingTheCellCountsTheRevive) {
    RunStage run;
    run.StartRunning();
    DieAt(run, GamePlayer::kCellLength);  // half way through the second cell
    ASSERT_TRUE(run.game.RunUntil([&] { return run.runner->m_IsInResurrectionMenu; }, 3));
    ASSERT_GT(TempData::PlayerTimer, 0.3f);
    run.runner->OnMenuResurrect();  // as the offer does when a revive is bought
    ASSERT_TRUE(run.game.RunUntil([&] { return IsAlive(run.runner->currentPlayerState); }, 1));
    run.game.Frames();
    EXPECT_TRUE(TempData::IsResurrectionActive);
    EXPECT_TRUE(TempData::PlayerCurrentCell->RezUsedOnCell);

    const stCell* graceCell = TempData::PlayerCurrentCell.get();
    DieAt(run, run.PetPosition().z + 5);
    ASSERT_EQ(TempData::PlayerCurrentCell.get(), graceCell) << "the crash lies in the same cell";
    ASSERT_TRUE(run.game.RunUntil([&] { return IsAlive(run.runner->currentPlayerState); }, 3));
    EXPECT_FALSE(run.runner->m_IsInResurrectionMenu);
    EXPECT_EQ(TempData::ResurrectionsThisRun, 0);

    const stCell* revivedOn = TempData::PlayerCurrentCell.get();
    ASSERT_TRUE(run.game.RunUntil([&] { return TempData::PlayerCurrentCell.get() != revivedOn; }));
    EXPECT_EQ(TempData::ResurrectionsThisRun, 1);
    EXPECT_FALSE(TempData::IsResurrectionActive);
}

TEST(RunnerDeath, TheCoinsThePetRanUnderGoWhenItFallsAndThoseAheadStay) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z + 12;
    // The rising half of an arc over the barrier, too high to take from the ground, and its top.
    Coin& near = run.AddCoin({0, 1.3f, z - 2});
    Coin& nearer = run.AddCoin({0, 1.2f, z - 3.5f});
    Coin& ahead = run.AddCoin({0, 1.4f, z + 1});
    DieAt(run, z);
    EXPECT_FALSE(near.IsActive);
    EXPECT_FALSE(nearer.IsActive);
    EXPECT_TRUE(ahead.IsActive);
    EXPECT_EQ(TempData::CoinsCollectedOnRun, 0);  // put away, not banked
    EXPECT_TRUE(std::ranges::none_of(TempData::PlayerCurrentCell->m_Coins,
                                     [&](const auto& coin) { return coin.Get() == &near; }));
}

TEST(RunnerDeath, ASuperBoostLastsFifteenSecondsAndFiveMoreForEachBoughtOnTop) {
    RunStage::Options options;
    RunStage run{options};
    run.StartRunning();
    for (int level = 1; level <= 3; ++level) {
        TempData::SuperBoostLevel = level;  // as the heads-up display's button does
        TempData::IsSuperBoosting = true;
        run.game.Frames();
        EXPECT_FALSE(TempData::IsSuperBoosting);
        EXPECT_EQ(run.runner->currentPlayerState, PlayerState::SuperBoost);
    }
    EXPECT_NEAR(TempData::SuperBoostTime, 25, 0.1);
    run.Swipe(Direction::Up);  // no jumping in the boost's first part
    EXPECT_LE(run.Movement().m_PlayerJumpVelocity, 0);
    run.AddBox({0, 1.25f, run.PetPosition().z + 30}, kBarrier);  // no harm either
    run.game.Run(5);
    EXPECT_EQ(run.runner->currentPlayerState, PlayerState::SuperBoost);
    EXPECT_NEAR(run.runner->boostMult, 5, 1.5);
    ASSERT_TRUE(run.game.RunUntil(
        [&] { return run.runner->currentPlayerState == PlayerState::Running; }, 30));
    EXPECT_LE(TempData::SuperBoostTime, 0);
    EXPECT_EQ(run.runner->playerAnim->Basket(), nullptr);  // the basket went with the boost
}

}  // namespace
