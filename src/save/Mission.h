#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a mission counts. Gameplay and the menus report each of these through
// Mission::AddProgressToMissions; NoMoreMissions marks the placeholders at the end of the table
// and is never reported.
enum class MissionType : std::int32_t {
    CollectCoins = 0,
    RunDistance = 1,
    GainPoints = 2,
    GainPointsWithMultiplier = 3,
    Jumps = 4,
    PlayGame = 5,
    PickupWithMagnet = 6,
    PickupWithCoinMultiplier = 7,
    DistanceWithoutPowerup = 8,
    DistanceWithoutCoins = 9,
    UseHelmet = 10,
    PurchaseAndUseSuperBoost = 11,
    PurchaseAnItem = 12,
    GainRank = 13,
    Revive = 14,
    DoubleJump = 15,
    PickUpPowerup = 16,
    ChangeLanes = 17,
    Slide = 18,
    DailyTask = 19,
    JumpSlide = 20,
    SpendCoins = 21,
    Crash = 22,
    CollectLetters = 23,
    UseSlides = 24,
    RunAsSweetie = 25,
    PickUpMagnet = 26,
    CollectMysteryBoxes = 27,
    PickupDoubleScore = 28,
    PickupDoubleJump = 29,
    BuyGiftBox = 30,
    DieBefore100 = 31,
    GiftBoxCoins = 32,
    JumpsRabbit = 33,
    MultPowerUps = 34,
    MagnetCoins = 35,
    NoMoreMissions = 36,
};

// The player's long-term goals. Three missions run at once, in slots A, B and C; each counts one
// kind of event up to a goal. When all three are complete each slot takes the next unfinished
// mission of the table, and the rank and the multiplier of every later run rise by one.
//
// Everything is static state of this class, alive for the whole process: the fixed table of 61
// missions in the order they are handed out, the 99 ranks, the rank state and the slots. The
// stored state is read by LoadAll when the game scene starts and written back at the end of each
// run, after a skip, after each completed mission and at each rank-up, always in the protected
// forms of SaveData. A stored slot, rank or goal row that lies outside its table reads as its
// default.
class Mission final {
public:
    enum class RankRewards : std::int32_t { Multiplier = 0, MysteryBox = 1 };

    struct Rank {
        std::string Name = "INVALID NAME";
        std::int32_t StarsInLevel = 1;  // stars that finish the rank on the rank-star path
        std::int32_t CoinReward = 200;
        RankRewards Reward = RankRewards::Multiplier;  // Multiplier also raises the multiplier
    };

    static constexpr int kMissionCount = 61;
    static constexpr int kRankCount = 99;

    // The player's rank, 1 or more; it multiplies the run's score, and Ranks[CurrentRank] is the
    // rank being worked on (so Ranks[0] is never used).
    static inline std::int32_t CurrentRank = 1;
    // The missions panel shows one more than this.
    static inline std::int32_t CurrentMultiplier = 0;
    static inline std::int32_t StarsInRank = 0;  // toward the current rank, on the rank-star path
    // Indices into MissionList of the missions in the three slots.
    static inline std::int32_t CurrentMissionA = 0;
    static inline std::int32_t CurrentMissionB = 0;
    static inline std::int32_t CurrentMissionC = 0;
    // The rank state changed since the rank keys were last written.
    static inline bool M_IsRankDirty = false;

    // The table, in the order missions are handed out, loaded, saved and reset.
    static std::array<Mission, kMissionCount> MissionList;
    static const std::array<Rank, kRankCount> Ranks;

    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    float Progress() const { return m_Progress; }
    // Sets the progress toward the goal. Once the goal is reached only a reset to 0 is taken, and
    // even that keeps the mission complete. Reaching the goal completes the mission: the progress
    // stops at the goal, a "Mission Complete" notification goes up, and the mission is saved.
    void SetProgress(float value);
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool complete) { isComplete = complete; }
    // How often the mission was retired from a slot; it selects the goal row.
    std::int32_t TimesCompleted() const { return timesCompleted; }
    void SetTimesCompleted(std::int32_t times) { timesCompleted = times; }
    bool Loopable() const { return m_Loopable; }
    bool OneRun() const { return m_OneRun; }
    std::int32_t Cost() const { return m_Cost; }  // coins to skip it
    std::int32_t Stars() const { return 1; }
    std::int32_t Goal() const;

    // ---- reports
    // Counts `progress` units of a kind toward each slot mission of that kind. Each slot is read
    // only when its turn comes, so a report that completes a set also reaches the missions that
    // take the later slots.
    static void AddProgressToMissions(MissionType type, float progress);
    static void AddMissionProgressInner(MissionType type, float progress, int currentMission);
    // Reads the slots from the store; when all three missions are complete, fills each slot with
    // the next waiting mission and raises the rank.
    static void UpdateCurrentMissionSet();
    // Fills one slot (its field and its store key) with the next waiting mission and retires the
    // mission it held.
    static void ReplaceMission(std::int32_t& currentMission, std::string_view missionKey);
    // Unfinished one-run missions fall back to 0 at the end of a run.
    static void ResetOneRunMissions();
    static std::string GenerateDescriptionFromMission(const Mission& mission);
    // The runner calls this on every step; missions do not count tiles.
    static void UpdateCurrentTile() {}

    // ---- the rank-star path, which only the mission-complete screen drives
    static void UpdateIndividualMission(int pos);
    static void CheckComplete(std::int32_t& currentMission, std::string_view missionKey);

    // ---- storage
    static void LoadAll();
    void Load();
    static void LoadRank();
    // Writes what changed since it was last written; the store is not flushed.
    static void SaveAll();
    void Save();
    static void SaveRank();

private:
    static std::array<Mission, kMissionCount> BuildMissionList();
    static std::array<Rank, kRankCount> BuildRanks();
    static void RankUp();

    std::string m_Name = "INVALID NAME";
    std::vector<std::array<std::int32_t, 2>> goalsAndStars;  // per pass: {stars, goal}
    bool m_Loopable = false;
    float m_Progress = 0;
    std::int32_t timesCompleted = 0;
    bool isComplete = false;
    std::int32_t m_Cost = 0;
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
    bool m_IsDirty = false;
};
