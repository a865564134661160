/*
 * Checks the counters that TempData keeps in static fields during a run, and what each change
 * reports to the missions. Since the fields are shared, a test sets up the state first: StandOn
 * picks the area under the player, and UseSlots picks the three current missions by way of the
 * save. It then adds coins, distance or score and reads both TempData and the missions'
 * Progress().
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/GameRig.h"
#include "track/stCell.h"

namespace {

const Mission& At(std::int32_t index) { return Mission::MissionList[std::size_t(index)]; }

void UseSlots(std::int32_t a, std::int32_t b, std::int32_t c) {
    SaveData::SetIntSecure("CurrentMissionA", a);
    SaveData::SetIntSecure("CurrentMissionB", b);
    SaveData::SetIntSecure("CurrentMissionC", c);
    // Has to come after the three writes, since it is what makes the missions in the stored slots
    // the current ones.
    Mission::UpdateCurrentMissionSet();
}

// Coins count toward the sprint differently by area, so the player needs a cell before any are
// added. The cell is new each time and differs from a default one only in its area.
void StandOn(enCellSubTheme area) {
    auto cell = std::make_shared<stCell>();
    cell->CellSubTheme = area;
    TempData::PlayerCurrentCell = std::move(cell);
}

TEST(RunState, CoinsAreDoubledMultipliedAndCountedTowardTheSprintByKind) {
    rig::GameRig game;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // One coin is added in each case. Doubling makes it 2, and a multiplier of 2 does the same
    // without the upgrade. The special coin skips the doubling and the sprint: 1 x 3 = 3, not 6.
    const struct {
        const char* What;
        bool Shiny;
        bool Doubled;
        bool SprintRunning;
        enCellSubTheme Area;
        std::int32_t Multiplier;
        std::int32_t Before;
        std::int32_t After;
        std::int32_t Reported;  // to the coin missions
        std::int32_t Sprint;
    } cases[] = {
        {"doubled on the tutorial", false, true, false, enCellSubTheme::Tutorial, 1, 0, 2, 2, 9},
        {"plain in the park", false, false, false, enCellSubTheme::Park1, 1, 0, 1, 1, 1},
        {"special coin", true, true, false, enCellSubTheme::Park1, 3, 0, 3, 3, 0},
        {"during a sprint", false, false, true, enCellSubTheme::Tutorial, 2, 0, 2, 2, 0},
        {"a full purse", false, false, false, enCellSubTheme::City1, 1, kMax, kMax, 1, 1},
    };
    for (const auto& c : cases) {
        Mission::LoadAll();
        // Must come before the assignments below: it sets the run's coins to 0 and takes the
        // doubling from the save, so it would undo them. LoadAll does the same for the missions,
        // whose progress would otherwise carry over between cases.
        TempData::ResetData();
        StandOn(c.Area);
        TempData::HasDoubleCoinsUpgrade = c.Doubled;
        TempData::CoinSprintEnabled = c.SprintRunning;
        TempData::CoinMultiplier = c.Multiplier;
        TempData::CoinsCollectedOnRun = c.Before;
        TempData::AddCoinsToRun(1, c.Shiny);
        EXPECT_EQ(TempData::CoinsCollectedOnRun, c.After) << c.What;
        EXPECT_EQ(TempData::CoinSprint, c.Sprint) << c.What;
        // With a full purse the total cannot grow past the largest 32-bit number, but the mission
        // still hears of the 1 coin.
        EXPECT_EQ(At(0).Progress(), c.Reported) << c.What;
    }
}

TEST(RunState, CoinsPickedUpWithTheMagnetCountForMagnetMissionsToo) {
    rig::GameRig game;
    StandOn(enCellSubTheme::Park1);
    UseSlots(0, 27, 2);  // coins, and coins with the magnet
    TempData::AddCoinsToRun(5, false);
    // Time left on the magnet is what marks it as active. The first five coins count for mission 0
    // alone, the next five for both, hence 10 and 5.
    TempData::MagnetTimeRemaining = 3;
    TempData::AddCoinsToRun(5, false);
    EXPECT_EQ(At(0).Progress(), 10);
    EXPECT_EQ(At(27).Progress(), 5);
}

TEST(RunState, DistanceAndScoreAddUpAndCountForTheirMissions) {
    rig::GameRig game;
    UseSlots(6, 1, 2);  // points in one run, metres
    TempData::AddDistanceToRun(25);
    // A second equal step tells adding from overwriting: 50 metres, not 25, in the run's field and
    // in the mission.
    TempData::AddDistanceToRun(25);
    TempData::AddScoreToRun(100.5f);
    EXPECT_EQ(TempData::DistanceThisRun, 50);
    EXPECT_FLOAT_EQ(TempData::ScoreThisRun, 100.5f);
    EXPECT_EQ(At(1).Progress(), 50);
    EXPECT_FLOAT_EQ(At(6).Progress(), 100.5f);
}

TEST(RunState, TheScoreMultiplierIsThePowerUpsFactorTimesTheMissionRank) {
    rig::GameRig game;
    Mission::CurrentRank = 3;
    // Only the factor 2 is kept in InnerScoreMultiplier. ScoreMultiplier() brings in the rank, 2 x
    // 3 = 6, so going back to a factor of 1 leaves 3.
    TempData::SetScoreMultiplier(2);
    EXPECT_EQ(TempData::InnerScoreMultiplier, 2);
    EXPECT_EQ(TempData::ScoreMultiplier(), 6);
    TempData::SetScoreMultiplier(1);
    EXPECT_EQ(TempData::ScoreMultiplier(), 3);
}

TEST(RunState, ResetDataStartsARunFromTheSavedStateAndLeavesTheRunnersOwnFields) {
    rig::GameRig game;
    SaveData::SetBestScore(1234.9f);
    SaveData::SetIntSecure("dblCoins", 1);
    // These fields are given values unlike those of a new run, so the checks can tell a field that
    // was reset from one left alone.
    TempData::CoinsCollectedOnRun = 80;
    TempData::DistanceThisRun = 900;
    TempData::CoinSprintValue = 800;
    TempData::PlayerRunSpeed = 0.9f;
    TempData::MagnetTimeRemaining = 4;
    TempData::SprintTimeRemaining = 7;
    TempData::IsSuperBoosting = true;
    TempData::ResetData();
    EXPECT_EQ(TempData::BestScore, 1234);
    EXPECT_TRUE(TempData::HasDoubleCoinsUpgrade);
    EXPECT_EQ(TempData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(TempData::DistanceThisRun, 0);
    EXPECT_EQ(TempData::CoinSprintValue, 200);
    EXPECT_FLOAT_EQ(TempData::PlayerRunSpeed, 0.3f);
    EXPECT_EQ(TempData::MagnetTimeRemaining, 0);
    // The runner's reset clears these; a run start leaves them.
    EXPECT_EQ(TempData::SprintTimeRemaining, 7);
    // Not assigned above. A 0 here would mean that ResetData treats it like the magnet's time.
    EXPECT_EQ(TempData::CoinMultiplierTimeRemaining, -10000);
    EXPECT_TRUE(TempData::IsSuperBoosting);
}

}  // namespace
