/*
 * Adds coins, distance and score to the run's totals and passes each gain on to the missions.
 * Which missions hear of a gain depends on the timers and counters at the moment of the call, so
 * those must be up to date first. ResetData prepares the shared fields before a run.
 */
#include "save/TempData.h"

#include "save/Mission.h"
#include "save/Saturating.h"
#include "save/SaveData.h"
#include "track/stCell.h"

namespace {

// Coins toward the coin sprint for each ordinary pickup: the tutorial fills the meter fast so
// that its sprint comes early.
constexpr std::int32_t kSprintCountPerCoin = 1;
// Against a threshold of 200, 23 tutorial pickups are enough (23 x 9 = 207), where ordinary ones
// take 200.
constexpr std::int32_t kSprintCountPerTutorialCoin = 9;

bool OnTutorialCell() {
    // Before the runner has a cell the pointer is null, and the ordinary rate applies.
    const stCell* cell = TempData::PlayerCurrentCell.get();
    return cell && cell->CellSubTheme == enCellSubTheme::Tutorial;
}

}  // namespace

void TempData::AddCoinsToRun(std::int32_t coins, bool isShiny) {
    if (!isShiny) {
        if (HasDoubleCoinsUpgrade) coins = MultiplySaturated(coins, 2);
        // The meter counts pickups, not coin value, and stands still while a sprint is on.
        if (!CoinSprintEnabled)
            CoinSprint = AddSaturated(
                CoinSprint, OnTutorialCell() ? kSprintCountPerTutorialCoin : kSprintCountPerCoin);
    }
    // With doubling on and a multiplier of 2, an ordinary coin of 1 counts as 4 and a shiny one as
    // 2. Missions receive this final amount.
    coins = MultiplySaturated(coins, CoinMultiplier);
    CoinsCollectedOnRun = AddSaturated(CoinsCollectedOnRun, coins);

    Mission::AddProgressToMissions(MissionType::CollectCoins, float(coins));
    if (MagnetTimeRemaining > 0) {
        Mission::AddProgressToMissions(MissionType::MagnetCoins, float(coins));
        Mission::AddProgressToMissions(MissionType::PickupWithMagnet, float(coins));
    }
    if (CoinMultiplierTimeRemaining > 0)
        Mission::AddProgressToMissions(MissionType::PickupWithCoinMultiplier, float(coins));
}

void TempData::AddDistanceToRun(std::int32_t dist) {
    DistanceThisRun = AddSaturated(DistanceThisRun, dist);
    Mission::AddProgressToMissions(MissionType::RunDistance, float(dist));
    if (PowerupsCollected <= 0)
        Mission::AddProgressToMissions(MissionType::DistanceWithoutPowerup, float(dist));
    // One coin collected ends this progress for the rest of the run.
    if (CoinsCollectedOnRun <= 0)
        Mission::AddProgressToMissions(MissionType::DistanceWithoutCoins, float(dist));
}

void TempData::AddScoreToRun(float score) {
    ScoreThisRun += score;
    Mission::AddProgressToMissions(MissionType::GainPoints, score);
    if (ScoreMultiplierTimeRemaining > 0)
        Mission::AddProgressToMissions(MissionType::GainPointsWithMultiplier, score);
}

std::int32_t TempData::ScoreMultiplier() {
    // Factor 2 at rank 5 gives 10.
    return MultiplySaturated(InnerScoreMultiplier, Mission::CurrentRank);
}

void TempData::SetScoreMultiplier(std::int32_t multiplier) { InnerScoreMultiplier = multiplier; }

void TempData::LoadSavedData() { BestScore = TruncateSaturated(SaveData::BestScore()); }

void TempData::ResetData() {
    WatchingVid = false;
    SuperBoostTime = 0;
    CoinSprintTime = 0;
    InCutscene = false;
    // Reads the best score as saved at this moment, so a new record must be saved before the
    // reset.
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0;
    CoinSprintValue = kFirstCoinSprintValue;
    CoinSprint = 0;
    SuperBoostLevel = 0;
    InvincibilityCooldown = 0;
    InvincibilityTimeRemaining = 0;
    MagnetTimeRemaining = 0;
    DoubleJumpTimeRemaining = 0;
    ScoreMultiplierTimeRemaining = 0;
    ScoreCoinMultiplier = 0;
    CoinsCollectedOnRun = 0;
    ChavsSpawned = 0;
    ChavsAboutToSpawn = 0;
    CoinsMissed = 0;
    ResurrectionsThisRun = 0;
    PowerupsCollected = 0;
    HasSeenDeathScreenThisRun = false;
    HasDoubleCoinsUpgrade = SaveData::CoinDoubler() == 1;
    PlayerRunSpeed = kStartRunSpeed;
    DistanceThisRun = 0;
    CoinSprintEnabled = false;
}
