/*
 * Brings about the special events of a run on the game scene and checks how each begins and ends.
 * A test starts a run, sets the static TempData or drops something ahead of the pet, then steps
 * frames until the state it waits for appears. What the player owns goes into SaveData before
 * Play, while the flags of a run in progress are set after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/powerups/PlayerPowerups.h"
#include "runner/support/MainRun.h"
#include "save/DailyTaskManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/CoinCircleGenerator.h"
#include "track/csVelloway.h"
#include "track/obstacles/RainbowWall.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MainRun;

// Three coins to a tile, all in the centre lane, so a pet in another lane does not run over them.
const std::string kRoad = R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run",
    "CoinLocations": ["0,0.5,-10", "0,0.5,0", "0,0.5,10"]}]})";

MainRun::Options Road() {
    return {.Tiles = kRoad, .Segments = runnertest::OneTileSegments("Road")};
}

bool Lost(const MainRun& run) { return !run.Alive(); }

TEST(RunEvents, EachPowerUpOfTheTrackDoesItsWork) {
    MainRun run{Road()};
    run.Play();
    // The pickups lie six units apart in the lane the pet already runs in, so no swipe is needed.
    // The last is at z + 24, and running to z + 26 passes them all.
    const float z = run.PetPosition().z + 30;
    run.AddPowerUp(PowerUpType::Magnet, {0, 0.5f, z});
    run.AddPowerUp(PowerUpType::ScoreMultiplier, {0, 0.5f, z + 6});
    run.AddPowerUp(PowerUpType::DoubleJump, {0, 0.5f, z + 12});
    run.AddPowerUp(PowerUpType::MysteryBox, {0, 0.5f, z + 18});
    // The daily word lifts its letters by one from where they are asked for.
    DailyTaskManager::Manager->SpawnLetter(run.CellAt(z + 24), {0, -0.5f, z + 24});
    ASSERT_TRUE(run.RunTo(z + 26));
    EXPECT_GT(TempData::MagnetTimeRemaining, 0);
    EXPECT_EQ(TempData::InnerScoreMultiplier, 2);
    EXPECT_TRUE(run.Runner().playerPowerups->CanDoubleJump);
    EXPECT_EQ(SaveData::UnopenedBoxes(), 1);
    // Four power-ups and the letter: the letter counts as a pickup too.
    EXPECT_EQ(TempData::PowerupsCollected, 5);
    EXPECT_NE(DailyTaskManager::Manager->GetCurrentProgress(), "");  // the word's first letter
    EXPECT_NE(engine::GameObject::Find("MagnetHelmet"), nullptr);

    // The magnet draws the road's coins in from the next lane.
    const std::int32_t coins = TempData::CoinsCollectedOnRun;
    // From x = -1.5 the coins at x = 0 are out of the pet's own path, so a higher count is the
    // magnet's work. Four seconds at 0.3 cells a second cover more than one cell, and so a full
    // set of coins.
    run.Swipe(Direction::Left);
    run.game.Run(4);
    EXPECT_GT(TempData::CoinsCollectedOnRun, coins);
}

TEST(RunEvents, TheShieldCarriesThePetThroughWhatWouldKillIt) {
    MainRun run{Road()};
    SaveData::SetHelmet(1);
    run.Play();
    run.game.PressKey(engine::Key::Space);  // the desktop's double tap
    run.game.Frames(2);
    ASSERT_GT(TempData::InvincibilityTimeRemaining, 29);
    // Turning the shield on uses up the one helmet saved above.
    EXPECT_EQ(SaveData::Helmet(), 0);
    EXPECT_FLOAT_EQ(run.Runner().rainbowMaterial->GetFloat("_Alpha"), 0.9f);
    // Thirty units take about 2.5 s at the starting speed of some 12 units a second, so the pet
    // meets the box with most of the shield's time left.
    const float z = run.PetPosition().z + 30;
    run.AddObstacle(WZObstacleType::POST_BOX, {0, 0, z});
    ASSERT_TRUE(run.RunTo(z + 5));
    EXPECT_TRUE(run.Alive());
}

TEST(RunEvents, ACoinSprintShowsTheRainbowThrowsRingsAndRebuildsTheTrack) {
    MainRun run{Road()};
    run.Play();
    ASSERT_TRUE(run.RunTo(60));
    // Fills the meter to its own threshold instead of a fixed number, because the threshold rises
    // from one sprint to the next. The frame that follows turns the sprint on.
    TempData::CoinSprint = TempData::CoinSprintValue;  // as two hundred coins would
    run.game.Frames();
    ASSERT_TRUE(TempData::CoinSprintEnabled);
    ASSERT_TRUE(run.Track().RainbowObject);
    EXPECT_TRUE(run.Track().RainbowObject->Owner().ActiveSelf());
    const std::int32_t coins = TempData::CoinsCollectedOnRun;
    int rings = 0;
    run.game.RunUntil(
        [&] {
            // Looks in every frame, as cells and their rings come and go during the sprint. A
            // collected ring is counted again in each frame it stays in its cell, so the total
            // only tells none from some. Empty ring slots are skipped.
            for (const auto& cell : run.Track().m_cells)
                for (const auto& ring : cell->m_CoinCircles)
                    if (ring && ring->collected) ++rings;
            return !TempData::CoinSprintEnabled;
        },
        30);
    EXPECT_GT(rings, 0);
    EXPECT_GT(TempData::CoinsCollectedOnRun, coins + 10);  // the rings' coins came in
    EXPECT_FALSE(TempData::CoinSprintEnabled);
    EXPECT_EQ(TempData::CoinSprintValue, 500);  // the next one asks for more
    EXPECT_TRUE(run.game.Logged("COIN SPRINT"));
    EXPECT_TRUE(run.Alive());
}

TEST(RunEvents, ASuperBoostRacesAheadUntouchableAndEndsBackOnFoot) {
    MainRun run{Road()};
    SaveData::SetSuperBoost(1);
    run.Play();
    TempData::SuperBoostLevel = 1;  // as the heads-up display's button does, 0.3 s on
    TempData::IsSuperBoosting = true;
    run.game.Frames();
    ASSERT_EQ(run.Runner().currentPlayerState, PlayerState::SuperBoost);
    // Even at the starting speed, eight seconds cover about 96 units, so the box 60 units ahead is
    // behind the pet by the time it is checked to be alive.
    run.AddObstacle(WZObstacleType::POST_BOX, {0, 0, run.PetPosition().z + 60});
    run.game.Run(8);
    EXPECT_GT(TempData::PlayerRunSpeed, 1);
    EXPECT_TRUE(run.Alive());
    ASSERT_TRUE(run.game.RunUntil(
        [&] { return run.Runner().currentPlayerState == PlayerState::Running; }, 20));
    EXPECT_LE(TempData::SuperBoostTime, 0);
}

TEST(RunEvents, ADeathRocketRidesOnAndAReviveRebuildsTheTrack) {
    MainRun run{Road()};
    run.Play();
    // Has to be set before the crash, which then leads to the rocket's state; the resurrection
    // menu comes only when the ride is over.
    TempData::ShouldDeathRocket = true;
    run.AddObstacle(WZObstacleType::POST_BOX, {0, 0, run.PetPosition().z + 20});
    ASSERT_TRUE(run.game.RunUntil(
        [&] { return run.Runner().currentPlayerState == PlayerState::DeathRocket; }, 5));
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Runner().m_IsInResurrectionMenu; }, 25));
    EXPECT_TRUE(Lost(run));

    run.Runner().OnMenuResurrect();  // as the revive offer does when a revive is bought
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Alive(); }, 2));
    // After the rebuild the track begins with the cell the pet stands in, with none kept behind
    // it.
    EXPECT_EQ(TempData::PlayerCurrentCell, run.Track().m_cells.front());
    EXPECT_TRUE(TempData::IsResurrectionActive);
    // The target is worked out from where the pet stands after the revive, so these are 100 new
    // units on the rebuilt track.
    ASSERT_TRUE(run.RunTo(run.PetPosition().z + 100));
    EXPECT_TRUE(run.Alive());
}

TEST(RunEvents, LandingInAPondDrowns) {
    MainRun run{Road()};
    run.Play();
    const float z = run.PetPosition().z + 20;
    // The pond lies in the pet's lane and no swipe is made, so it runs straight in. The SWIM
    // animation is what tells this death from a crash.
    run.AddObstacle(WZObstacleType::POND, {0, 0, z});
    ASSERT_TRUE(run.game.RunUntil([&] { return Lost(run); }, 5));
    EXPECT_EQ(run.Runner().deathAnim, WZObstacleDefinition::AnimationType::SWIM);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Runner().m_IsInResurrectionMenu; }, 3));
}

TEST(RunEvents, TheTrackRunsThroughAnAreaGateIntoAnotherArea) {
    MainRun run{{.Tiles = R"({"Version": "1", "Tiles": [
        {"Name": "Park Gate", "Type": "AreaTransition"}, {"Name": "Road", "Type": "Run"}]})",
                 .Segments = R"({"Version": "1", "Segments": [
        {"Name": "Gate", "Tiles": ["Park Gate"], "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0", "location": "Park"},
        {"Name": "Roads", "Tiles": ["Road"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
         "TimeUntilNextAllowed": "0", "location": "City"},
        {"Name": "Roads2", "Tiles": ["Road"], "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0", "location": "City2"},
        {"Name": "Park Roads", "Tiles": ["Road"], "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0", "location": "Park2"}]})"}};
    // Set before Play so that the track starts in this area. The gate is the only segment listed
    // for Park; the plain roads belong to City, City2 and Park2.
    TempData::CurrentSubTheme = enCellSubTheme::Park1;
    run.Play();
    ASSERT_TRUE(run.game.RunUntil(
        [] {
            // There may be no current cell yet, hence the null check. The gate does not end the
            // wait, as its type is not Run, and neither does a cell without a tile definition.
            const stCell* cell = TempData::PlayerCurrentCell.get();
            return cell && cell->CellType == enCellType::Run &&
                   cell->CellSubTheme != enCellSubTheme::Park1 && cell->TileDefinition;
        },
        40));
    EXPECT_TRUE(run.Alive());
    EXPECT_NE(TempData::PlayerCurrentCell->CellSubTheme, enCellSubTheme::Park1);
}

}  // namespace
