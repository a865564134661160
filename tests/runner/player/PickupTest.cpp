/*
 * Coins, power-ups and rings are placed ahead of a running pet, the run is carried to a point
 * along z, and the counters, timers and flags show what was taken. Placement is relative to the
 * pet's current z, so it must be read after StartRunning. Timers and totals live in the static
 * TempData and SaveData, and several tests write them directly to reach a state without playing up
 * to it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/powerups/PlayerPowerups.h"
#include "runner/support/RunStage.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/Coin.h"
#include "track/CoinCircleGenerator.h"
#include "track/GameCoinManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::RunStage;

TEST(RunnerPickups, CoinsAboveThePetAreTakenOnTheGroundAndThoseBelowOnlyInTheAir) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z + 6;
    Coin& above = run.AddCoin({0, 0.9f, z});
    Coin& below = run.AddCoin({0, -0.5f, z + 2});
    // Stopping at z + 4 puts the pet 2 past the lower coin, so that coin was passed and left, not
    // merely still ahead.
    ASSERT_TRUE(run.RunTo(z + 4));
    EXPECT_FALSE(above.IsActive);
    EXPECT_TRUE(below.IsActive);
    EXPECT_EQ(TempData::CoinsCollectedOnRun, 1);
    EXPECT_FLOAT_EQ(above.Position.y, -10000);  // back in the pool, parked

    // A coin 0.5 under the pet's path in the air is taken; the same on the ground was not.
    const float next = run.PetPosition().z + 12;
    Coin& airborne = run.AddCoin({0, 0.5f, next});
    ASSERT_TRUE(run.RunTo(next - 5));
    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.RunTo(next + 2));
    EXPECT_FALSE(airborne.IsActive);
}

TEST(RunnerPickups, TheMagnetDrawsCoinsInFromTenUnitsAway) {
    RunStage run;
    run.StartRunning();
    // Setting the timer directly turns the magnet on without a pickup.
    TempData::MagnetTimeRemaining = 10;
    const float z = run.PetPosition().z + 8;
    Coin& coin = run.AddCoin({1.5f, 0.5f, z});  // a lane over
    run.game.Frames();
    // One frame is enough to see the pull, and it works both along the track and across the lanes.
    EXPECT_LT(coin.Position.z, z);
    EXPECT_LT(coin.Position.x, 1.5f);
    ASSERT_TRUE(run.game.RunUntil([&] { return !coin.IsActive; }, 2));
    EXPECT_LT(run.PetPosition().z, z);  // it came to the pet, not the pet to it
}

TEST(RunnerPickups, TwoPowerUpsInReachAreBothTakenAndATimerStartsOverAtItsFullLength) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z + 6;
    // The cell is held by reference so that its list can be checked after the pet has passed.
    stCell& cell = run.CellAt(z);
    // The three lie within about 0.3 of each other, so they come into reach almost together. A
    // loop that removes items while walking the list could skip a neighbour here.
    run.AddPowerUp(PowerUpType::Magnet, {0, 0.5f, z});
    run.AddPowerUp(PowerUpType::DoubleJump, {0.2f, 0.5f, z});
    run.AddPowerUp(PowerUpType::MysteryBox, {-0.2f, 0.5f, z + 0.2f});
    ASSERT_TRUE(run.RunTo(z + 1));
    EXPECT_TRUE(cell.PowerUps.empty());
    EXPECT_EQ(TempData::PowerupsCollected, 3);
    EXPECT_TRUE(run.runner->playerPowerups->CanDoubleJump);
    EXPECT_EQ(SaveData::UnopenedBoxes(), 1);
    EXPECT_TRUE(run.game.Logged("you got a gift box!"));
    EXPECT_GT(TempData::MagnetTimeRemaining, 9);
    const engine::GameObject* helmet = engine::GameObject::Find("Helmet");
    ASSERT_NE(helmet, nullptr);  // worn on the pet's head while the magnet runs
    EXPECT_TRUE(helmet->GetTransform().IsChildOf(run.runner->PlayerTransform()->Root()));

    run.game.Run(4);
    const float before = TempData::MagnetTimeRemaining;
    const float again = run.PetPosition().z + 6;
    run.AddPowerUp(PowerUpType::Magnet, {0, 0.5f, again});
    ASSERT_TRUE(run.RunTo(again + 1));
    // After some 4 s the timer is about 4 below its full length, so a restart gains more than 3.
    // Adding a full length to what was left would break the upper limit checked next.
    EXPECT_GT(TempData::MagnetTimeRemaining, before + 3);  // set, not added
    EXPECT_LE(TempData::MagnetTimeRemaining, SaveData::MagnetLengths[0]);

    // In the air, the double jump lets the pet jump once more.
    run.Swipe(Direction::Up);
    // A few frames let the pet leave the ground first, so the next swipe counts as one in the air.
    run.game.Frames(6);
    run.Swipe(Direction::Up);
    EXPECT_GT(run.Movement().m_PlayerJumpVelocity, 3);
    run.game.Frames(3);
    run.Swipe(Direction::Up);  // only one per time in the air
    EXPECT_LT(run.Movement().m_PlayerJumpVelocity, 3.96f);

    ASSERT_TRUE(run.game.RunUntil([] { return TempData::MagnetTimeRemaining <= 0; }, 12));
    EXPECT_EQ(engine::GameObject::Find("Helmet"), nullptr);  // hidden again
}

TEST(RunnerPickups, TheShieldBlinksThroughItsLastSecondAndCoolsDownForFiveMore) {
    RunStage run;
    run.StartRunning();
    SaveData::SetHelmet(2);
    run.DoubleTap();
    EXPECT_EQ(SaveData::Helmet(), 1);
    EXPECT_NEAR(TempData::InvincibilityTimeRemaining, 30, 0.1f);
    EXPECT_TRUE(run.game.Reported("Boost"));
    // The overlay's alpha is the visible sign of the shield: 0.9 while it runs, changing in the
    // last second, and 0 once it is over.
    const engine::Material& overlay = *run.runner->rainbowMaterial;
    EXPECT_FLOAT_EQ(overlay.GetFloat("_Alpha"), 0.9f);
    run.DoubleTap();  // one at a time
    EXPECT_EQ(SaveData::Helmet(), 1);

    ASSERT_TRUE(run.game.RunUntil([] { return TempData::InvincibilityTimeRemaining < 1; }, 40));
    // Changes between frames are counted, not blinks: going down and up again makes two. About 8
    // in the last second is one every 0.125 s, with one either way for where the frames fall.
    int changes = 0;
    float alpha = overlay.GetFloat("_Alpha");
    while (TempData::InvincibilityTimeRemaining > 0) {
        run.game.Frames();
        if (overlay.GetFloat("_Alpha") != alpha) ++changes;
        alpha = overlay.GetFloat("_Alpha");
    }
    EXPECT_NEAR(changes, 8, 1);
    EXPECT_FLOAT_EQ(alpha, 0);
    // The loop stops in the very frame the shield runs out, so nothing has yet been taken off the
    // cooldown.
    EXPECT_FLOAT_EQ(TempData::InvincibilityCooldown, 5);
    run.DoubleTap();
    EXPECT_EQ(SaveData::Helmet(), 1);  // still cooling down
    run.game.Run(5.1);
    run.DoubleTap();
    EXPECT_EQ(SaveData::Helmet(), 0);
}

TEST(RunnerPickups, EachCoinSprintNeedsMoreCoinsUpTo1200AndThrowsRingsAhead) {
    RunStage::Options options;
    RunStage run{options};
    run.StartRunning();
    // 1200 stands twice to show that the requirement stops growing there.
    for (const std::int32_t needed : {200, 500, 800, 1200, 1200}) {
        EXPECT_EQ(TempData::CoinSprintValue, needed);
        TempData::CoinSprint = needed;
        run.game.Frames();
        EXPECT_TRUE(TempData::CoinSprintEnabled);
        // Just short of -2, so the single frame that follows crosses it and ends the sprint.
        TempData::CoinSprintTime = -1.99f;  // its end comes two seconds after its time ran out
        run.game.Frames();
        EXPECT_FALSE(TempData::CoinSprintEnabled);
        EXPECT_EQ(TempData::CoinSprint, 0);
    }
    EXPECT_TRUE(run.game.Logged("COIN SPRINT"));  // each end rebuilt the track ahead

    // A sprint throws a ring every 0.9 s, 55 ahead at a run speed up to 0.45, 75 beyond.
    const auto rings = [&] {
        // Rings are gathered cell by cell in track order, so the last one is taken to be the
        // farthest and newest.
        std::vector<std::shared_ptr<CoinCircleGenerator>> all;
        for (const auto& cell : run.velloway->m_cells)
            all.insert(all.end(), cell->m_CoinCircles.begin(), cell->m_CoinCircles.end());
        return all;
    };
    ASSERT_TRUE(run.RunTo(60));  // rings are thrown from cells of the level, not the start
    TempData::CoinSprint = 1200;
    run.game.Frames();
    ASSERT_GT(TempData::CoinSprintTime, 3);
    ASSERT_TRUE(run.game.RunUntil([&] { return rings().size() == 1; }, 1));
    // Measured in the frame the ring appears, before the pet has closed the distance; the half
    // unit allows for the movement within a frame.
    EXPECT_NEAR(rings()[0]->GetRingPos().z - TempData::PlayerPosition.z, 55, 0.5f);
    const double first = run.game.Clock().Seconds();
    TempData::BoostTimeRemaining = 100;  // faster than 0.45 cells a second
    ASSERT_TRUE(run.game.RunUntil([&] { return TempData::PlayerRunSpeed > 0.46f; }, 5));
    // Rings may already have been thrown while the pet sped up, so the count is taken only now.
    // The next one is then sure to be thrown at the higher speed.
    const std::size_t before = rings().size();
    ASSERT_TRUE(run.game.RunUntil([&] { return rings().size() > before; }, 1));
    EXPECT_NEAR(rings().back()->GetRingPos().z - TempData::PlayerPosition.z, 75, 0.5f);
    // The mean gap since the first ring: n rings have n - 1 gaps, so four rings over 2.7 s give
    // 2.7 / 3 = 0.9.
    EXPECT_NEAR((run.game.Clock().Seconds() - first) / double(rings().size() - 1), 0.9, 0.05);
}

TEST(RunnerPickups, ARingIsTakenWithinTwoAlongTheTrackButNotFromTheNextLane) {
    RunStage run;
    run.StartRunning();
    const float z = run.PetPosition().z + 8;
    stCell& cell = run.CellAt(z);
    auto near = std::make_shared<CoinCircleGenerator>();
    auto beside = std::make_shared<CoinCircleGenerator>();
    // The second ring is 4 farther on and 1.2 to the side, so the pet, staying at x = 0, meets
    // them one after the other.
    near->OnStart(cell, *GameCoinManager::m_Instance, 5, {0, 0.7f, z});
    beside->OnStart(cell, *GameCoinManager::m_Instance, 5, {1.2f, 0.7f, z + 4});
    cell.m_CoinCircles = {near, beside};
    // The pet is still 1.9 short of the ring's centre, inside the reach of two.
    ASSERT_TRUE(run.RunTo(z - 1.9f));
    EXPECT_TRUE(near->collected);
    // This is 2 past the second ring, so its whole reach along the track has been run through and
    // only the sideways distance can have kept it.
    ASSERT_TRUE(run.RunTo(z + 6));
    EXPECT_FALSE(beside->collected);
}

}  // namespace
