/*
 * Turns gameplay reports into progress on three active missions and deals new ones when all three
 * are done. A report tries the slots in turn; a mission of the matching kind adds the amount and,
 * at its goal, marks itself complete and writes its record. The slots are then read again from the
 * store, and a complete set brings new missions, a higher rank and a higher multiplier. A second
 * path, by slot position, pays stars that lead to coins. Both share the static mission list, the
 * slots and the rank counters, and dirty flags decide what a save writes.
 */
#include "save/Mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ZQUtility.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "save/Saturating.h"
#include "save/SaveData.h"

namespace {

using enum MissionType;

// One row of the mission table. The slots store a row's index, so inserting or moving rows changes
// which missions a saved game has active.
struct TableEntry {
    // Also part of the mission's store keys: renaming a mission cuts it off from its saved
    // progress.
    std::string_view Name;
    MissionType Kind;
    std::int32_t Goal;
    // Follows the number in the name, not the position: Mission 10 is the ninth row, yet costs
    // 1000 + 3 * 250 = 1750.
    std::int32_t Cost;
    // Progress has to reach the goal within a single run; ResetOneRunMissions clears what falls
    // short.
    bool OneRun;
};

// The order in which missions are handed out. Skipping costs 1000 coins plus 250 for every three
// missions before; the placeholders at the end never complete, so the slots never run dry.
constexpr std::array<TableEntry, Mission::kMissionCount> kTable{{
    {"Mission 1", CollectCoins, 500, 1000, false},
    {"Mission 2", RunDistance, 1000, 1000, false},
    {"Mission 3", DailyTask, 1, 1000, false},
    {"Mission 4", Jumps, 20, 1250, true},
    {"Mission 5", PickUpPowerup, 5, 1250, false},
    {"Mission 6", SpendCoins, 1000, 1250, false},
    {"Mission 7", GainPoints, 10000, 1500, true},
    {"Mission 8", CollectCoins, 1000, 1500, false},
    {"Mission 10", PurchaseAndUseSuperBoost, 1, 1750, false},
    {"Mission 11", Crash, 5, 1750, false},
    {"Mission 12", Slide, 40, 1750, true},
    {"Mission 13", CollectLetters, 3, 2000, false},
    {"Mission 14", Jumps, 250, 2000, false},
    {"Mission 15", UseHelmet, 10, 2000, false},
    {"Mission 16", RunDistance, 10000, 2250, false},
    {"Mission 17", Revive, 1, 2250, false},
    {"Mission 18", DoubleJump, 10, 2250, true},
    {"Mission 19", UseSlides, 10, 2500, false},
    {"Mission 20", RunAsSweetie, 1, 2500, false},
    {"Mission 21", PickUpMagnet, 10, 2500, false},
    {"Mission 22", PurchaseAndUseSuperBoost, 2, 2750, false},
    {"Mission 23", CollectMysteryBoxes, 5, 2750, false},
    {"Mission 24", Slide, 100, 2750, true},
    {"Mission 25", CollectCoins, 5000, 3000, false},
    {"Mission 26", PickUpMagnet, 3, 3000, true},
    {"Mission 27", RunDistance, 2000, 3000, true},
    {"Mission 28", GainPoints, 250000, 3250, false},
    {"Mission 29", MagnetCoins, 500, 3250, false},
    {"Mission 30", UseHelmet, 20, 3250, false},
    {"Mission 31", PickupDoubleScore, 20, 3500, false},
    {"Mission 32", RunDistance, 25000, 3500, false},
    {"Mission 33", Jumps, 250, 3500, true},
    {"Mission 34", GainPoints, 100000, 3750, true},
    {"Mission 35", CollectMysteryBoxes, 10, 3750, false},
    {"Mission 36", Slide, 1500, 3750, false},
    {"Mission 37", PurchaseAndUseSuperBoost, 5, 4000, false},
    {"Mission 38", PickupDoubleJump, 5, 4000, true},
    {"Mission 39", DailyTask, 1, 4000, false},
    {"Mission 40", Revive, 2, 4250, true},
    {"Mission 41", CollectCoins, 1500, 4250, true},
    {"Mission 42", BuyGiftBox, 10, 4250, false},
    {"Mission 43", CollectMysteryBoxes, 2, 4500, true},
    {"Mission 44", PickUpMagnet, 30, 4500, false},
    {"Mission 45", RunDistance, 3000, 4500, true},
    {"Mission 46", DieBefore100, 1, 4750, true},
    {"Mission 47", GiftBoxCoins, 5000, 4750, false},
    {"Mission 48", Slide, 300, 4750, true},
    {"Mission 50", PickUpMagnet, 5, 5000, true},
    {"Mission 51", MultPowerUps, 1, 5000, false},
    {"Mission 52", GainPoints, 500000, 5250, false},
    {"Mission 53", MagnetCoins, 1000, 5250, false},
    {"Mission 54", UseSlides, 50, 5250, false},
    {"Mission 55", CollectCoins, 2500, 5500, true},
    {"Mission 56", PurchaseAndUseSuperBoost, 10, 5500, false},
    {"Mission 57", CollectMysteryBoxes, 20, 5500, false},
    {"Mission 58", RunDistance, 5000, 5750, true},
    {"Mission 59", CollectLetters, 6, 5750, false},
    {"Mission 60", CollectCoins, 10000, 5750, false},
    {"Mission 61", NoMoreMissions, 1, 999999999, false},
    {"Mission 62", NoMoreMissions, 1, 999999999, false},
    {"Mission 63", NoMoreMissions, 1, 999999999, false},
}};

constexpr std::int32_t kRankStars = 3;

// How a kind describes its goal: the text before the goal and the endings after it for a goal
// of one and for more. The goal shows with thousands separators unless the kind says otherwise.
struct KindText {
    // Hidden leaves out the endings along with the number, so the text before must be the whole
    // phrase.
    enum class Goal { Hidden, Grouped, Plain };

    std::string_view Before;
    std::string_view One;
    std::string_view Many;
    Goal Shown = Goal::Grouped;
};

using enum KindText::Goal;

// By kind, in the order of MissionType. The double blanks of the first five are the game's own.
constexpr std::array<KindText, 37> kKindTexts{{
    {"Collect ", " coin", " coins"},
    {"Run ", " meter", " meters"},
    {"Score ", " point", " points"},
    {"Score ", " point with 2X multiplier", " points with 2X multiplier"},
    {"Jump ", " time", " times"},
    {"Play the game ", " time", " times"},
    {"Collect ", " coins with Magnet Powerup", " coins with Magnet Powerup"},
    {"Collect ", " coin with Coin Multiplier Powerup", " coins with Coin Multiplier Powerup"},
    {"Run ", " meter without collecting a Powerup", " meters without collecting a Powerup"},
    {"Run ", " meter without collecting any Coins", " meters without collecting any Coins"},
    {"Use ", " Rainbow Shield", " Rainbow Shields"},
    {"use ", " headstart", " headstarts"},
    {"Purchase ", " Item from the Shop", " Items from the Shop"},
    {"Gain ", " Rank", " Ranks"},
    {"Resurrect ", " Time", " Times"},
    {"Double Jump ", " Time", " Times"},
    {"Pick Up ", " Powerup", " Powerups"},
    {"Change Lanes ", " Time", " Times"},
    {"Slide ", " Time", " Times"},
    {"Complete a daily word", "", "", Hidden},
    {"", "", "", Hidden},
    {"Spend ", " coin", " coins"},
    {"Crash ", " time", " times"},
    {"Collect ", " letter", " letters"},
    {"Slide down ", " slide", " slides"},
    {"Run as Sweetie", "", "", Hidden},
    {"Pickup ", " magnet", " magnets"},
    {"Collect ", " gift box", " gift boxes"},
    {"Collect ", " double score", " double scores"},
    {"Collect ", " double jump", " double jumps"},
    {"Buy ", " Gift box", " Gift boxes"},
    {"Crash in the first 100m", "", "", Hidden},
    {"Earn ", " coins from gift boxes", " coins from gift boxes"},
    {"JumpsRabbit: ", " units", " units", Plain},
    {"Have 2 powers active at once", "", "", Hidden},
    {"Collect ", " coin with the magnet", " coins with the magnet"},
    {"More Missions Coming Soon", "", "", Hidden},
}};

// Guards each use of a slot as an index, since the slots are plain integers that start out in the
// store.
bool InMissionTable(std::int32_t index) { return index >= 0 && index < Mission::kMissionCount; }

// A slot read from the store; one outside the table reads as the default, 0.
std::int32_t ReadSlot(std::string_view key) {
    const std::int32_t slot = SaveData::GetIntSecure(key, 0);
    return InMissionTable(slot) ? slot : 0;
}

// A fresh store yields the slots 0, 1 and 2.
void ReadSlotA() { Mission::CurrentMissionA = ReadSlot("CurrentMissionA"); }
// A stored 0 cannot be told from a missing or out-of-range value, so it becomes this slot's own
// starting mission; otherwise slots A and B would both hold mission 0.
void ReadSlotB() {
    Mission::CurrentMissionB = ReadSlot("CurrentMissionB");
    if (Mission::CurrentMissionB == 0) Mission::CurrentMissionB = 1;
}
void ReadSlotC() {
    Mission::CurrentMissionC = ReadSlot("CurrentMissionC");
    if (Mission::CurrentMissionC == 0) Mission::CurrentMissionC = 2;
}

// A slot outside the table counts as not complete, which keeps the set from ranking up.
bool SlotComplete(std::int32_t slot) {
    return InMissionTable(slot) && Mission::MissionList[std::size_t(slot)].IsComplete();
}

bool SetComplete() {
    return SlotComplete(Mission::CurrentMissionA) && SlotComplete(Mission::CurrentMissionB) &&
           SlotComplete(Mission::CurrentMissionC);
}

// Sends the multiplier as the level, so call it after the multiplier has been raised.
void LogLevelUp() {
    platform::Analytics::LogEvent("level_up", "level_number", double(Mission::CurrentMultiplier));
}

// The names already begin with "Mission", so the first key reads "MMission 1". Saved games depend
// on these exact strings.
std::string ProgressKey(const Mission& mission) { return "M" + mission.Name(); }
std::string TimesCompletedKey(const Mission& mission) { return "TimesCompletedM" + mission.Name(); }
std::string CompletedKey(const Mission& mission) { return "CompletedM" + mission.Name(); }

}  // namespace

// Built during static initialisation from the constexpr table, which is ready before any dynamic
// initialiser runs.
std::array<Mission, Mission::kMissionCount> Mission::MissionList = Mission::BuildMissionList();
const std::array<Mission::Rank, Mission::kRankCount> Mission::Ranks = Mission::BuildRanks();

std::array<Mission, Mission::kMissionCount> Mission::BuildMissionList() {
    std::array<Mission, kMissionCount> missions;
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const TableEntry& entry = kTable[i];
        Mission& mission = missions[i];
        mission.m_Name = entry.Name;
        // A single row per mission, with the goal in its second column. ReplaceMission compares
        // timesCompleted with the number of rows, so here the first completion is also the last.
        mission.goalsAndStars = {{1, entry.Goal}};
        mission.m_Cost = entry.Cost;
        mission.m_MissionType = entry.Kind;
        mission.m_OneRun = entry.OneRun;
    }
    return missions;
}

std::array<Mission::Rank, Mission::kRankCount> Mission::BuildRanks() {
    std::array<Rank, kRankCount> ranks;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        ranks[i].Name = fmt::format("RANK {}", i + 1);
        ranks[i].StarsInLevel = kRankStars;
    }
    return ranks;
}

// The row is chosen by how often the mission was completed. With one row, timesCompleted 0 and 1
// both give row 0.
std::int32_t Mission::Goal() const {
    // A mission retired past its last row keeps asking for that row's goal.
    const auto row = std::clamp<std::size_t>(std::size_t(std::max(timesCompleted, 0)), 0,
                                             goalsAndStars.size() - 1);
    return goalsAndStars[row][1];
}

void Mission::SetProgress(float value) {
    const float goal = float(Goal());
    // A mission at its goal ignores further reports, so it notifies and logs once; zero is let
    // through because it is how a mission is reset.
    if (value != 0 && m_Progress >= goal) return;
    m_Progress = value;
    m_IsDirty = true;
    // A reset ends here and leaves isComplete as it was; callers that want the mission open again
    // clear the flag themselves.
    if (value < goal) return;
    isComplete = true;
    // Cuts off the excess: 990 of 1000 meters plus 25 is kept as 1000, not 1015.
    m_Progress = goal;
    if (NMenuManager* menus = NMenuManager::Manager.Get())
        menus->SendNotification("Mission Complete", GenerateDescriptionFromMission(*this));
    platform::Analytics::LogEvent("award_complete", "award", m_Name);
    // The completion goes to the store now, without waiting for the next SaveAll of the missions.
    Save();
}

// ---- reports

void Mission::AddProgressToMissions(MissionType type, float progress) {
    AddMissionProgressInner(type, progress, CurrentMissionA);
    AddMissionProgressInner(type, progress, CurrentMissionB);
    AddMissionProgressInner(type, progress, CurrentMissionC);
}

// Handles one slot. The set is checked even when the kind does not match, so a report of any kind
// can trigger a rank-up that is due.
void Mission::AddMissionProgressInner(MissionType type, float progress, int currentMission) {
    if (InMissionTable(currentMission)) {
        Mission& mission = MissionList[std::size_t(currentMission)];
        if (mission.m_MissionType == type) mission.SetProgress(mission.m_Progress + progress);
    }
    UpdateCurrentMissionSet();
}

// The store is the authority for the slots: a slot changed only in memory is undone here, which is
// why ReplaceMission writes its key.
void Mission::UpdateCurrentMissionSet() {
    ReadSlotA();
    ReadSlotB();
    ReadSlotC();
    if (SetComplete()) RankUp();
    // Set on each pass, so the next SaveRank writes the rank values whether or not they changed.
    M_IsRankDirty = true;
}

// The slots are replaced one after another, and each search sees the slots already changed. From
// slots 0, 1 and 2, with nothing else done, the result is 3, 4 and 5, that is Missions 4, 5 and 6.
void Mission::RankUp() {
    ReplaceMission(CurrentMissionA, "CurrentMissionA");
    ReplaceMission(CurrentMissionB, "CurrentMissionB");
    ReplaceMission(CurrentMissionC, "CurrentMissionC");
    CurrentRank = AddSaturated(CurrentRank, 1);
    CurrentMultiplier = AddSaturated(CurrentMultiplier, 1);
    LogLevelUp();
    // The new slots are on the disk already (the new-mission tag flushes), so the rank and the
    // multiplier go with them: a rank written only at the run's end would be lost for good by
    // quitting or abandoning the run, while its missions were gone.
    M_IsRankDirty = true;
    SaveRank();
    SaveData::SaveAll();
}

// Deals the first waiting mission in table order to the slot, then settles the one that left it.
// The reference and the key must belong to the same slot.
void Mission::ReplaceMission(std::int32_t& currentMission, std::string_view missionKey) {
    const std::int32_t old = currentMission;
    for (std::int32_t i = 0; i < kMissionCount; ++i) {
        Mission& candidate = MissionList[std::size_t(i)];
        if (candidate.isComplete || i == CurrentMissionA || i == CurrentMissionB ||
            i == CurrentMissionC)
            continue;
        SaveData::SetShowingNewMissionTag(true);
        currentMission = i;
        // Starts the new mission from nothing and marks it dirty, so the zero reaches the store at
        // the next save.
        candidate.SetProgress(0);
        break;
    }
    // Without a waiting mission the slot keeps its old one.
    SaveData::SetIntSecure(missionKey, currentMission);

    if (!InMissionTable(old)) return;
    Mission& retired = MissionList[std::size_t(old)];
    // Goals remain: the mission opens again and the next row applies. With a single row the test
    // is 0 < 0, so this branch is not taken.
    if (retired.timesCompleted < std::int32_t(retired.goalsAndStars.size()) - 1) {
        retired.isComplete = false;
        retired.SetProgress(0);
        ++retired.timesCompleted;
    } else if (retired.m_Loopable) {
        retired.isComplete = false;
        retired.SetProgress(0);
    } else {
        // The last goal is met. isComplete stays set, and that flag keeps the search above from
        // dealing the mission again.
        ++retired.timesCompleted;
    }
}

// Clears one-run missions that fell short and leaves the finished ones alone: Mission 12 at 25 of
// 40 slides goes back to 0, at 40 it stays.
void Mission::ResetOneRunMissions() {
    for (Mission& mission : MissionList) {
        if (!mission.m_OneRun || mission.m_Progress >= float(mission.goalsAndStars[0][1])) continue;
        // The run's progress may have been written already (a skip in the pause screen saves
        // every mission), so the zero must be written too, or the next run would start with it.
        if (mission.m_Progress != 0) mission.m_IsDirty = true;
        // Written directly because SetProgress(0) would mark even untouched missions dirty.
        mission.m_Progress = 0;
    }
}

std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    // The kind is used as an index without a check, so a new MissionType needs its text at the
    // same position.
    const KindText& text = kKindTexts[std::size_t(mission.m_MissionType)];
    const std::int32_t goal = mission.Goal();
    std::string description{text.Before};
    if (text.Shown != Hidden) {
        description +=
            text.Shown == Grouped ? ZQUtility::NumberWithCommas(goal) : std::to_string(goal);
        description += goal == 1 ? text.One : text.Many;
    }
    // The ending is added for hidden goals too: Mission 46 reads "Crash in the first 100m in one
    // run."
    description += mission.m_OneRun ? " in one run." : ".";
    return description;
}

// ---- the rank-star path

void Mission::UpdateIndividualMission(int pos) {
    if (pos == 0) {
        ReadSlotA();
        CheckComplete(CurrentMissionA, "CurrentMissionA");
    } else if (pos == 1) {
        ReadSlotB();
        CheckComplete(CurrentMissionB, "CurrentMissionB");
    } else {
        ReadSlotC();
        CheckComplete(CurrentMissionC, "CurrentMissionC");
    }
    // Comes after the star is paid, because a rank-up puts other missions into the slots.
    if (SetComplete()) RankUp();
}

void Mission::CheckComplete(std::int32_t& currentMission, std::string_view /*missionKey*/) {
    if (SlotComplete(currentMission)) {
        // Clears the progress but not isComplete, so the check of the whole set still counts this
        // slot.
        MissionList[std::size_t(currentMission)].SetProgress(0);
        Log::Info("IS COMPLETE ");
        StarsInRank = AddSaturated(StarsInRank, 1);
        M_IsRankDirty = true;
        const Rank& rank = Ranks[std::size_t(std::clamp(CurrentRank, 0, kRankCount - 1))];
        // With three stars to a rank, the third star pays the reward and the count starts again
        // from 0.
        if (StarsInRank >= rank.StarsInLevel) {
            if (rank.Reward == RankRewards::Multiplier) {
                CurrentMultiplier = AddSaturated(CurrentMultiplier, 1);
                LogLevelUp();
            }
            SaveData::SetCoins(AddSaturated(SaveData::Coins(), rank.CoinReward));
            platform::Analytics::EarnCurrency("coins", std::to_string(rank.CoinReward));
            SaveData::SaveCoins();
            StarsInRank = 0;
            // No mission in the table is of this kind, but the report still reads the slots again
            // and may rank up. The stars are cleared first, so a save on the way stores 0.
            AddProgressToMissions(GainRank, 1);
        }
    }
    SaveAll();
}

// ---- storage

void Mission::LoadAll() {
    for (Mission& mission : MissionList) mission.Load();
    LoadRank();
}

// Fills the fields directly, past SetProgress, so loading a finished mission sends no notification
// and marks nothing dirty.
void Mission::Load() {
    m_Progress = float(SaveData::GetIntSecure(ProgressKey(*this), 0));
    timesCompleted = SaveData::GetIntSecure(TimesCompletedKey(*this), 0);
    // With one row, a count of 1 from a retired mission reads back as 0; the completed flag,
    // loaded separately, still keeps it retired.
    if (timesCompleted < 0 || timesCompleted >= std::int32_t(goalsAndStars.size()))
        timesCompleted = 0;
    isComplete = SaveData::GetBoolSecure(CompletedKey(*this), false);
}

void Mission::LoadRank() {
    CurrentMultiplier = SaveData::GetIntSecure("CurrentMultiplier", 0);
    CurrentRank = SaveData::GetIntSecure("CurrentRank", 1);
    // Rank 0 is not a valid stored value: anything below 1 or past the last index starts again at
    // 1.
    if (CurrentRank < 1 || CurrentRank >= kRankCount) CurrentRank = 1;
    StarsInRank = SaveData::GetIntSecure("StarsInRank", 0);
}

// Hands the changed values to SaveData; RankUp calls SaveData::SaveAll as well because it needs
// them on the disk.
void Mission::SaveAll() {
    for (Mission& mission : MissionList) mission.Save();
    SaveRank();
}

void Mission::Save() {
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // Progress is stored as a whole number, so a fraction is lost on reload: 12.7 comes back as
    // 12.
    SaveData::SetIntSecure(ProgressKey(*this), TruncateSaturated(m_Progress));
    SaveData::SetIntSecure(TimesCompletedKey(*this), timesCompleted);
    SaveData::SetBoolSecure(CompletedKey(*this), isComplete);
}

// Shares one dirty flag among the three values, so they are written together.
void Mission::SaveRank() {
    if (!M_IsRankDirty) return;
    Log::Info("SAVE RANK");
    M_IsRankDirty = false;
    SaveData::SetIntSecure("CurrentRank", CurrentRank);
    SaveData::SetIntSecure("CurrentMultiplier", CurrentMultiplier);
    SaveData::SetIntSecure("StarsInRank", StarsInRank);
}
