#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "track/LevelTypes.h"

class stCell;
struct ZQTile;

// Where the game stands. Only MainMenu, Playing, Pause and Death are ever set.
enum class GameState : std::int32_t {
    MainMenu = 0,
    MenuStatistics = 1,
    MenuOptions = 2,
    MenuStore = 3,
    MenuCharacterSelect = 4,
    MenuMoreCoins = 5,
    Playing = 6,
    Pause = 7,
    Death = 8,
};

// The state of the current run and of the running game: the game state, the pause flag, where the
// runner is, the run's coins, distance and score, the power-up timers and multipliers, the revive
// counters and the options. Statics only, read and written directly by every subsystem (the
// heads-up display reads it every frame). ResetData puts the per-run fields back at each run's
// start; nothing here is saved.
class TempData final {
public:
    TempData() = delete;

    // ---- the game and the run
    static inline ::GameState GameState = ::GameState::MainMenu;
    static inline bool IsPaused = false;     // the run controller skips the run while set
    static inline bool WatchingVid = false;  // the pause screen hides itself while set
    static inline bool InCutscene = false;   // a scripted camera move holds the run speed
    static inline bool IsInTutorial = false;
    static inline bool IsInvincible = false;  // development switch: fatal hits are ignored
    static inline bool HasSeenDeathScreenThisRun = false;

    // ---- the pet
    static inline std::int32_t CurrentCharacterCostume = 0;
    static inline std::int32_t CharacterUsedOnRun = 0;  // pet id of the current run
    static inline std::int32_t CharacterCostumeUsedOnRun = 0;

    // ---- the track and the runner
    static inline engine::Vec3 PlayerPosition{0};
    // Tiles waiting to be laid, first in first out; the segment store shares them.
    static inline std::deque<std::shared_ptr<ZQTile>> TileSpawnList;
    static inline enCellTheme CurrentTheme = enCellTheme::NewYork;
    static inline enCellSubTheme CurrentSubTheme = enCellSubTheme::Park1;  // area of new cells
    // The cell the runner is on, one of the run controller's cells.
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    static inline float PlayerTimer = 0;  // the runner's place within its cell, 0 to 1
    static constexpr float kStartRunSpeed = 0.3f;
    static inline float PlayerRunSpeed = kStartRunSpeed;
    static inline float HelicopterMod = 1;
    static inline float UpdateTimeMultiplier = 1;
    static inline float TutorialSpeed = 1;
    static inline bool ShowEndTutorial = false;

    // ---- pedestrians
    static inline std::int32_t ChavTilesRemaining = 0;
    static inline std::int32_t ChavsSpawned = 0;
    static inline std::int32_t ChavsAboutToSpawn = 0;

    // ---- coins, distance and score of this run
    static inline std::int32_t CoinsCollectedOnRun = 0;  // after doubling and multiplier
    static inline bool HasDoubleCoinsUpgrade = false;    // ordinary coins count twice
    static inline std::int32_t CoinsMissed = 0;          // released unpicked with their cell
    static inline std::int32_t DistanceThisRun = 0;      // metres
    static inline float ScoreThisRun = 0;
    static inline bool HitHighscore = false;
    static inline std::int32_t BestScore = 0;  // the saved best score, as a whole number
    // The score power-up's factor, 1 or 2; ScoreMultiplier() adds the mission rank to it.
    static inline std::int32_t InnerScoreMultiplier = 1;
    static inline std::int32_t CoinMultiplier = 1;
    static inline std::int32_t ScoreCoinMultiplier = 0;
    static inline std::int32_t PowerupsCollected = 0;

    // ---- the coin sprint
    static inline std::int32_t CoinSprint = 0;  // coins toward the next sprint
    static constexpr std::int32_t kFirstCoinSprintValue = 200;
    static inline std::int32_t CoinSprintValue = kFirstCoinSprintValue;  // coins that start it
    static inline float CoinSprintTime = 0;
    static inline bool CoinSprintEnabled = false;

    // ---- head starts, death rocket, glider
    static inline bool ShouldDeathRocket = false;
    static inline std::int32_t SuperBoostLevel = 0;  // head starts used in this run
    static inline bool IsSuperBoosting = false;      // one was asked for and not yet taken up
    static inline float SuperBoostTime = 0;
    static inline float GliderPower = 0;

    // ---- power-up timers, in seconds; an effect ends at 0 or below
    static inline float BoostTimeRemaining = 0;
    static inline float InvincibilityTimeRemaining = 0;
    static inline float InvincibilityCooldown = 0;
    static inline float MagnetTimeRemaining = -10000;
    static inline float SprintTimeRemaining = -10000;
    static inline float CoinMultiplierTimeRemaining = -10000;
    static inline float ScoreMultiplierTimeRemaining = -10000;
    static inline float DoubleJumpTimeRemaining = -1000;

    // ---- revives
    static inline std::int32_t ResurrectionsThisRun = 0;
    static inline bool IsResurrectionActive = false;
    static inline bool IsSuperResurrectionActive = false;
    static inline float ResurrectionTimeLeft = 0;
    static inline std::int32_t BoughtResurrectionsThisRun = 0;
    static inline std::int32_t FreeResurrectionsThisRun = 0;

    // ---- copies of the saved options, loaded and written back by the menus
    static inline float OptionSensitivity = 0;
    static inline float OptionMusicVolume = 0;
    static inline float OptionSoundVolume = 0;

    // A picked-up coin of this value: ordinary coins may be doubled and count toward the coin
    // sprint; every coin is multiplied and reported to the missions.
    static void AddCoinsToRun(std::int32_t coins, bool isShiny);
    static void AddDistanceToRun(std::int32_t dist);
    static void AddScoreToRun(float score);

    // The power-up's factor times the player's mission rank. Setting it sets the factor alone.
    static std::int32_t ScoreMultiplier();
    static void SetScoreMultiplier(std::int32_t multiplier);

    // Copies the saved best score.
    static void LoadSavedData();
    // Puts the run's fields back for a new run.
    static void ResetData();
};
