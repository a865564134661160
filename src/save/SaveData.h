#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The player's saved state: currencies, consumables, upgrade levels, unlocked pets and cosmetic
// items, the chosen pet and cosmetics, statistics, options and tutorial flags. Statics only, each
// property laid over one entry of the preference store; there are no save files.
//
// The values gameplay reads every frame are held in memory after their first read, so later
// changes made to the store behind this class's back are not seen until the next process.
// Protected values live under a scrambled key, and whole numbers also with a scrambled check
// text, so that an edited or missing entry reads as its default. Writes reach the disk only at
// SaveAll or a self-flushing setter (those that say so).
//
// A stored value that indexes a table (a pet, a cosmetic item, an upgrade level) reads as its
// default when it lies outside that table.
class SaveData final {
public:
    SaveData() = delete;

    static constexpr int kPetCount = 9;  // pet ids 0 to 8
    // The cosmetic catalogue: tails 1 to 23; the empty saddle and saddles 1 to 16; manes 1 to 8.
    static constexpr int kTailCount = 23;
    static constexpr int kSaddleCount = 17;
    static constexpr int kManeCount = 8;
    // Upgrade levels index the duration tables below, the shortest of which has nine entries.
    static constexpr int kUpgradeLevelCount = 9;

    // Price of going from level L to L+1, indexed by the level; 0 past the last upgrade.
    static constexpr std::array<std::int32_t, 10> CoinBoostPrices{250,   1000, 3000, 10000, 20000,
                                                                  50000, 0,    0,    0,     0};
    static constexpr std::array<std::int32_t, 10> MagnetPrices = CoinBoostPrices;
    static constexpr std::array<std::int32_t, 10> DoubleJumpPrices = CoinBoostPrices;
    static constexpr std::array<std::int32_t, 10> DoubleScorePrices = CoinBoostPrices;
    // Seconds a power-up lasts at each upgrade level.
    static constexpr std::array<float, 9> CoinBoostTimes{11, 13, 17, 22, 27, 33, 33, 33, 33};
    static constexpr std::array<float, 9> MagnetLengths{10, 12, 15, 19, 24, 30, 30, 30, 30};
    static constexpr std::array<float, 9> DoubleJumpLengths = MagnetLengths;
    static constexpr std::array<float, 9> ScoreMultiplierLengths = MagnetLengths;
    // The sprint has no upgrade of its own; it follows the double-jump level.
    static constexpr std::array<float, 12> SprintLengths{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

    static constexpr float InvincibilityTime = 30;  // seconds of rainbow shield
    static constexpr std::int32_t GiftBoxCost = 750;
    static constexpr std::int32_t SuperBoostPrice = 2000;
    static constexpr std::int32_t RainbowShieldPrice = 300;

    // ---- protected flags. Pets by id; cosmetic items by their place in the catalogue, where
    // the first of each kind (tail 1, the empty saddle, mane 1) is owned from the start.
    static bool PetUnlocked(int pet);
    static void SetPetUnlocked(int pet, bool unlocked);
    static bool TailUnlocked(int index);
    static void SetTailUnlocked(int index, bool unlocked);
    static bool SaddleUnlocked(int index);
    static void SetSaddleUnlocked(int index, bool unlocked);
    static bool ManeUnlocked(int index);
    static void SetManeUnlocked(int index, bool unlocked);

    static bool Tweeted();
    static void SetTweeted(bool taken);
    static bool Facebooked();
    static void SetFacebooked(bool taken);
    static bool CompletedTutorial();
    static void SetCompletedTutorial(bool completed);
    static bool CompletedResTutorial();
    static void SetCompletedResTutorial(bool completed);
    // Self-flushing; nothing reads them back.
    static void SetShowingNewMissionTag(bool showing);
    static void SetShowingNewDailyMissionTag(bool showing);

    // ---- protected whole numbers
    static std::int32_t Gems();
    static void SetGems(std::int32_t gems);
    // Gift-box collectibles; self-flushing.
    static std::int32_t Carrots();
    static void SetCarrots(std::int32_t carrots);
    static std::int32_t HorseShoes();
    static void SetHorseShoes(std::int32_t horseShoes);
    static std::int32_t Horns();
    static void SetHorns(std::int32_t horns);
    // Runs ended; self-flushing.
    static std::int32_t TotalRuns();
    static void SetTotalRuns(std::int32_t runs);
    // Days of the event calendar claimed; self-flushing.
    static std::int32_t EventDaysCompleted();
    static void SetEventDaysCompleted(std::int32_t days);
    // 1 doubles the coins of every ordinary pickup. Nothing in the game grants it.
    static std::int32_t CoinDoubler();

    // ---- plain values
    // The coin balance. A lower balance is in the store at once; a higher one stays in memory
    // until SaveCoins, so earning paths that must survive a quit call it themselves.
    static std::int32_t Coins();
    static void SetCoins(std::int32_t coins);
    static std::int32_t Helmet();  // rainbow shields owned
    static void SetHelmet(std::int32_t shields);
    static std::int32_t SuperBoost();  // head starts owned
    static void SetSuperBoost(std::int32_t headStarts);
    static std::int32_t DeathRocket();
    static void SetDeathRocket(std::int32_t rockets);
    static std::int32_t CoinBoost();  // upgrade levels, 0 when not upgraded
    static void SetCoinBoost(std::int32_t level);
    static std::int32_t Magnet();
    static void SetMagnet(std::int32_t level);
    static std::int32_t DoubleJump();
    static void SetDoubleJump(std::int32_t level);
    static std::int32_t DoubleScore();
    static void SetDoubleScore(std::int32_t level);
    static std::int32_t CurrentCharacter();  // the chosen pet's id
    // Also ends a trial of another pet.
    static void SetCurrentCharacter(std::int32_t pet);
    // Makes a pet the current one for a trial run without storing it: whatever is flushed
    // meanwhile keeps the player's own pet, so a run that ends in a crash or a kill cannot leave
    // the tried pet equipped. SetCurrentCharacter ends the trial.
    static void TryCharacter(std::int32_t pet);
    // Ends a trial: the current pet is the player's own again, the one they had before it or
    // one they have chosen since (the last pet, bought during the run).
    static void EndCharacterTrial();
    static std::int32_t CurrentTail();  // the chosen items, by their place in the catalogue
    static void SetCurrentTail(std::int32_t index);
    static std::int32_t CurrentSaddle();
    static void SetCurrentSaddle(std::int32_t index);
    static std::int32_t CurrentMane();
    static void SetCurrentMane(std::int32_t index);
    static std::int32_t FurthestDistance();  // metres
    static void SetFurthestDistance(std::int32_t metres);
    static std::int32_t MostCoins();  // in one run
    static void SetMostCoins(std::int32_t coins);
    static std::int32_t TotalDistance();
    static void SetTotalDistance(std::int32_t metres);
    static std::int32_t TotalCoins();
    static void SetTotalCoins(std::int32_t coins);
    // Kept as a whole number: a set truncates toward zero.
    static float BestScore();
    static void SetBestScore(float score);
    static std::int32_t UnopenedBoxes();
    static void SetUnopenedBoxes(std::int32_t boxes);
    static std::int32_t UnopenedMegaBoxes();
    static void SetUnopenedMegaBoxes(std::int32_t boxes);
    static float Sensitivity();
    static void SetSensitivity(float sensitivity);
    static float Music();  // volume
    static void SetMusic(float volume);
    static float Sound();
    static void SetSound(float volume);
    // The date of the last event-calendar day claimed; self-flushing.
    static std::string PrevEventDate();
    static void SetPrevEventDate(std::string_view date);

    // Flushes the store. It writes nothing itself, not even the coin balance held in memory.
    static void SaveAll();
    // Writes the coin balance held in memory, once it has been read; does not flush.
    static void SaveCoins();

    // The protected forms, for any key: missions keep their state through them, the sound
    // player its mutes.
    static bool GetBoolSecure(std::string_view key, bool fallback = false);
    static void SetBoolSecure(std::string_view key, bool flag);
    static std::int32_t GetIntSecure(std::string_view key, std::int32_t fallback);
    static void SetIntSecure(std::string_view key, std::int32_t value);
};
