/*
 * Checks the mission table, the three slots and the rank without any screens. StartGameScene loads
 * the state, UseSlots may put other missions in the slots, and play is then reported through
 * AddProgressToMissions, which counts for the missions in the slots. Results are read from
 * Mission, the secure values in SaveData, the notifications and the analytics. Mission's state is
 * static, so tests of a restart put each start in its own rig::InFreshProcess and see only what
 * was stored.
 */
#include <cctype>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "save/MenuNotifications.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"

namespace {

using testing::ElementsAre;

// Takes a position in the table, counted from zero; the names in the stored keys and the analytics
// use other numbers.
Mission& At(std::int32_t index) { return Mission::MissionList[std::size_t(index)]; }

// The game scene as far as the missions see it: the menu manager, and the missions loaded and
// checked as the run controller does when the scene starts.
void StartGameScene() {
    // Finishing a mission announces it through the menu manager, so one has to exist before any
    // progress is reported.
    engine::GameObject::Create("Menus").AddComponent<NMenuManager>();
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
}

// Reports what is left of a slot mission's goal, as play would.
void Finish(std::int32_t slot) {
    const Mission& mission = At(slot);
    // With 498 of 500 coins collected this reports the last 2.
    Mission::AddProgressToMissions(mission.Type(), float(mission.Goal()) - mission.Progress());
}

// Puts missions in the slots, as a rank-up would have.
void UseSlots(std::int32_t a, std::int32_t b, std::int32_t c) {
    // The numbers go through the store because UpdateCurrentMissionSet takes the slots from there,
    // and puts the defaults in place of numbers outside the table.
    SaveData::SetIntSecure("CurrentMissionA", a);
    SaveData::SetIntSecure("CurrentMissionB", b);
    SaveData::SetIntSecure("CurrentMissionC", c);
    Mission::UpdateCurrentMissionSet();
}

std::vector<std::int32_t> Slots() {
    return {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
}

// The level is sent as a number, so std::get<double> fits here; a first parameter of another type
// would throw.
std::vector<double> LevelUps(const rig::GameRig& game) {
    std::vector<double> levels;
    for (const auto& event : game.Analytics())
        if (event.Name == "level_up")
            levels.push_back(std::get<double>(event.Parameters[0].second));
    return levels;
}

TEST(Missions, AFreshInstallStartsAtRankOneOnTheFirstThreeMissions) {
    rig::GameRig game;
    StartGameScene();
    EXPECT_EQ(Mission::CurrentRank, 1);
    EXPECT_EQ(Mission::CurrentMultiplier, 0);
    EXPECT_EQ(Mission::StarsInRank, 0);
    EXPECT_THAT(Slots(), ElementsAre(0, 1, 2));
    for (const Mission& mission : Mission::MissionList) {
        EXPECT_EQ(mission.Progress(), 0) << mission.Name();
        EXPECT_FALSE(mission.IsComplete()) << mission.Name();
        EXPECT_EQ(mission.TimesCompleted(), 0) << mission.Name();
        EXPECT_EQ(mission.Stars(), 1) << mission.Name();
    }
    EXPECT_EQ(At(0).Goal(), 500);
    EXPECT_EQ(At(57).Goal(), 10000);
    // The names count from one and the table from zero, so index 1 is RANK 2.
    EXPECT_EQ(Mission::Ranks[1].Name, "RANK 2");
    EXPECT_EQ(Mission::Ranks[98].Name, "RANK 99");
}

TEST(Missions, ReachingTheGoalCompletesOnceStopsAtTheGoalAnnouncesAndSavesAtOnce) {
    rig::GameRig game;
    StartGameScene();
    Mission::AddProgressToMissions(MissionType::CollectCoins, 498);
    EXPECT_FALSE(At(0).IsComplete());
    // 498 + 5 would be 503, but the progress stops at the goal of 500.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 5);
    EXPECT_TRUE(At(0).IsComplete());
    EXPECT_EQ(At(0).Progress(), 500);
    // Nothing has called SaveAll, so the completion itself wrote these two values.
    EXPECT_EQ(SaveData::GetIntSecure("MMission 1", 0), 500);
    EXPECT_TRUE(SaveData::GetBoolSecure("CompletedMMission 1"));

    Mission::AddProgressToMissions(MissionType::CollectCoins, 40);
    EXPECT_EQ(At(0).Progress(), 500);
    // One notification after three reports: the 40 coins that arrive after completion announce
    // nothing.
    EXPECT_THAT(rig::Notifications(game), ElementsAre("Mission Complete: Collect 500 coins."));
    ASSERT_TRUE(game.Reported("award_complete"));
    EXPECT_EQ(game.Analytics().back(),
              (platform::AnalyticsEvent{"award_complete", {{"award", "Mission 1"}}}));
}

TEST(Missions, DescriptionsNameTheGoalAndSayWhenItCountsInOneRun) {
    rig::GameRig game;
    // The rows pick out the wordings that differ: numbers with commas, a single Time, the ending
    // for one run, a character's name, and the placeholder that has no goal to name.
    const struct {
        std::int32_t Index;
        const char* Text;
    } cases[] = {
        {0, "Collect 500 coins."},
        {3, "Jump 20 times in one run."},
        {14, "Run 10,000 meters."},
        {15, "Resurrect 1 Time."},
        {2, "Complete a daily word."},
        {8, "use 1 headstart."},
        {18, "Run as Sweetie."},
        {44, "Crash in the first 100m in one run."},
        {45, "Earn 5,000 coins from gift boxes."},
        {49, "Score 500,000 points."},
        {50, "Collect 1,000 coins with the magnet."},
        {58, "More Missions Coming Soon."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mission::GenerateDescriptionFromMission(At(c.Index)), c.Text) << c.Index;
}

// Every mission the table holds reads as a sentence: one blank between words, none before the
// full stop, and no word run into a number.
TEST(Missions, EveryDescriptionIsSpacedAsASentence) {
    rig::GameRig game;
    for (std::int32_t index = 0; index < Mission::kMissionCount; ++index) {
        const std::string text = Mission::GenerateDescriptionFromMission(At(index));
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("  "), std::string::npos);
        EXPECT_EQ(text.find(" ."), std::string::npos);
        EXPECT_NE(text.front(), ' ');
        for (std::size_t i = 1; i < text.size(); ++i)
            EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
                         std::isdigit(static_cast<unsigned char>(text[i])));
    }
}

TEST(Missions, FinishingASetMovesTheSlotsOnAndRaisesRankAndMultiplier) {
    rig::GameRig game;
    StartGameScene();
    Finish(1);
    Finish(2);
    // Two finished missions leave the slots alone; the set moves on as a whole when the third is
    // done, in whatever order they finish.
    EXPECT_THAT(Slots(), ElementsAre(0, 1, 2));
    Finish(0);
    EXPECT_THAT(Slots(), ElementsAre(3, 4, 5));
    EXPECT_EQ(Mission::CurrentRank, 2);
    EXPECT_EQ(Mission::CurrentMultiplier, 1);
    // The event carries 1 although the new rank is 2; it keeps step with the multiplier.
    EXPECT_THAT(LevelUps(game), ElementsAre(1));
    EXPECT_TRUE(SaveData::GetBoolSecure("ShowingNewMissionTag"));
    // The finished missions are retired for good.
    for (const std::int32_t retired : {0, 1, 2}) {
        EXPECT_TRUE(At(retired).IsComplete());
        EXPECT_EQ(At(retired).TimesCompleted(), 1);
    }
}

TEST(Missions, AReportThatFinishesASetAlsoCountsForTheLaterSlotsNewMissions) {
    rig::GameRig game;
    StartGameScene();
    // Marks everything before mission 42 as done, so that the set moves on to 45, 46 and 47 and
    // not back to earlier missions.
    for (std::int32_t i = 0; i < 42; ++i) At(i).SetIsComplete(true);
    UseSlots(42, 43, 44);  // picking up magnets, running, crashing early
    Finish(43);
    Finish(44);
    // Missions 43 and 44 are done, so this report finishes slot A's mission and with it the set.
    // The slots change while the report is still being handed round, and slot C is reached with
    // mission 47 already in it.
    Mission::AddProgressToMissions(MissionType::PickUpMagnet, 30);
    EXPECT_THAT(Slots(), ElementsAre(45, 46, 47));
    // Slot C's new mission counts magnets too and had the same report.
    EXPECT_TRUE(At(47).IsComplete());
    EXPECT_EQ(At(45).Progress(), 0);
    EXPECT_EQ(At(46).Progress(), 0);
}

TEST(Missions, TwoSlotsOfOneKindBothCountEachReport) {
    rig::GameRig game;
    StartGameScene();
    UseSlots(0, 7, 2);
    Mission::AddProgressToMissions(MissionType::CollectCoins, 600);
    EXPECT_TRUE(At(0).IsComplete());
    // The report is not shared out: mission 0 stops at its goal of 500, and mission 7 still
    // receives the full 600.
    EXPECT_EQ(At(7).Progress(), 600);
}

TEST(Missions, UnfinishedOneRunMissionsFallBackAtTheRunsEnd) {
    rig::GameRig game;
    StartGameScene();
    UseSlots(10, 3, 1);  // slides in one run, jumps in one run, metres over all runs
    // Thirty slides fall short of the goal and are lost at the run's end, while the 20 jumps reach
    // theirs and are kept. The 500 metres stay because that mission counts over several runs.
    Mission::AddProgressToMissions(MissionType::Slide, 30);
    Mission::AddProgressToMissions(MissionType::Jumps, 20);
    Mission::AddProgressToMissions(MissionType::RunDistance, 500);
    // Comes before SaveAll, so that the store receives the lowered progress.
    Mission::ResetOneRunMissions();
    Mission::SaveAll();
    EXPECT_EQ(At(10).Progress(), 0);
    // The number in the key is not simply the index plus one: index 10 is stored under 12, while
    // index 3 is stored under 4. Look the name up before using a key.
    EXPECT_EQ(SaveData::GetIntSecure("MMission 12", -1), 0);
    EXPECT_TRUE(At(3).IsComplete());
    EXPECT_EQ(At(3).Progress(), 20);
    EXPECT_EQ(At(1).Progress(), 500);
}

TEST(Missions, AllNineteenSetsPlayThroughToRankTwentyAndSurviveARestart) {
    rig::GameRig game;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        StartGameScene();
        // Nineteen sets of three use up missions 0 to 56, which leaves 57 and the two placeholders
        // in the slots.
        for (int set = 0; set < 19; ++set) {
            ASSERT_EQ(Mission::CurrentRank, set + 1);
            // Slots() returns a copy, so the loop keeps the three missions it began with even when
            // the last of them moves the slots on. A mission may already be done when its turn
            // comes, as one report can count for more than one slot.
            for (const std::int32_t slot : Slots())
                if (!At(slot).IsComplete()) Finish(slot);
        }
        EXPECT_EQ(Mission::CurrentRank, 20);
        EXPECT_EQ(Mission::CurrentMultiplier, 19);
        EXPECT_THAT(Slots(), ElementsAre(57, 58, 59));
        EXPECT_THAT(LevelUps(game),
                    ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
        // The placeholders never complete, so the last mission changes nothing more.
        Finish(57);
        // Mission 57 does complete, but its set cannot while 58 and 59 stay open, so the rank
        // stays at 20.
        EXPECT_EQ(Mission::CurrentRank, 20);
        EXPECT_THAT(Slots(), ElementsAre(57, 58, 59));
        SaveData::SaveAll();  // as the run's end does
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        StartGameScene();
        EXPECT_EQ(Mission::CurrentRank, 20);
        EXPECT_EQ(Mission::CurrentMultiplier, 19);
        EXPECT_THAT(Slots(), ElementsAre(57, 58, 59));
        EXPECT_TRUE(At(57).IsComplete());
        EXPECT_FALSE(At(58).IsComplete());
    }));
}

// Neither SaveAll is called in the first start, so the new slots, rank and multiplier must have
// been written when the set was finished.
TEST(Missions, ARankUpSurvivesQuittingBeforeTheRunIsSaved) {
    rig::GameRig game;
    ASSERT_TRUE(rig::InFreshProcess([] {
        StartGameScene();
        Finish(0);
        Finish(1);
        Finish(2);  // and the game is killed before the run's end writes anything
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        StartGameScene();
        EXPECT_THAT(Slots(), ElementsAre(3, 4, 5));
        EXPECT_EQ(Mission::CurrentRank, 2);
        EXPECT_EQ(Mission::CurrentMultiplier, 1);
    }));
}

TEST(Missions, TamperedOrOutOfTableStoredStateReadsAsTheDefaults) {
    rig::GameRig game;
    platform::PreferenceStore& store = platform::PreferenceStore::Shared();
    // Sound values are stored among the damaged ones. The multiplier of 4 and the progress of 1
    // must still be read, which shows that one bad value does not throw away the others.
    SaveData::SetIntSecure("CurrentMultiplier", 4);
    SaveData::SetIntSecure("CurrentRank", 5);
    // Overwrites the rank with text that cannot be read back as a secure number, so the 5 stored
    // just above is lost.
    store.SetString("CurrentRank", "edited");
    // A stored flag should be 0 or 1; a 2 reads as not complete.
    store.SetInt(ZQUtility::ScrambleStringFlip("CompletedMMission 1"), 2);
    SaveData::SetIntSecure("TimesCompletedMMission 2", 7);
    SaveData::SetIntSecure("MMission 3", 1);
    StartGameScene();
    EXPECT_EQ(Mission::CurrentRank, 1);
    EXPECT_EQ(Mission::CurrentMultiplier, 4);
    EXPECT_FALSE(At(0).IsComplete());
    EXPECT_EQ(At(1).TimesCompleted(), 0);
    EXPECT_EQ(At(2).Progress(), 1);

    // These ranks are stored properly, so it is the range check that turns them down. The lowest
    // valid rank is 1, and kRankCount is one past the last.
    for (const std::int32_t rank : {0, -3, Mission::kRankCount, 500}) {
        SaveData::SetIntSecure("CurrentRank", rank);
        Mission::LoadRank();
        EXPECT_EQ(Mission::CurrentRank, 1) << rank;
    }
    UseSlots(-4, Mission::kMissionCount, 1000);
    EXPECT_THAT(Slots(), ElementsAre(0, 1, 2));
}

TEST(Missions, ProgressIsStoredAsAWholeNumber) {
    rig::GameRig game;
    StartGameScene();
    // The fraction is cut off, not rounded: 12.7 comes back as 12.
    Mission::AddProgressToMissions(MissionType::RunDistance, 12.7f);
    Mission::SaveAll();
    Mission::LoadAll();
    EXPECT_EQ(At(1).Progress(), 12);
}

TEST(Missions, TheRankIsWrittenOnlyOnceItChanged) {
    rig::GameRig game;
    Mission::LoadRank();
    Mission::SaveRank();
    // Loading alone does not count as a change, so this save writes nothing.
    EXPECT_FALSE(game.Logged("SAVE RANK"));
    // For a fresh player, settling the mission set is enough of a change for the next SaveRank to
    // write.
    Mission::UpdateCurrentMissionSet();
    Mission::SaveRank();
    EXPECT_TRUE(game.Logged("SAVE RANK"));
}

TEST(Missions, TheLastTwoCountingMissionsKeepTheirOwnStoredState) {
    rig::GameRig game;
    ASSERT_TRUE(rig::InFreshProcess([] {
        StartGameScene();
        // Missions 56 and 57 sit side by side in the slots. After the restart only 56 may be
        // complete, which would fail if the two shared a stored key.
        UseSlots(56, 57, 58);
        Finish(56);
        SaveData::SaveAll();
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        StartGameScene();
        EXPECT_TRUE(At(56).IsComplete());
        EXPECT_FALSE(At(57).IsComplete());
    }));
}

TEST(Missions, ThreeStarsOnTheRankStarPathPayTheRanksCoinsAndRaiseTheMultiplier) {
    rig::GameRig game;
    StartGameScene();
    Finish(0);
    // Read after the mission is finished, so that only the rank's reward shows in the difference.
    const std::int32_t coins = SaveData::Coins();
    // Each call adds the mission's one star, and this rank takes three: the count goes 1, 2, then
    // back to 0 on the third call, which pays the reward.
    Mission::UpdateIndividualMission(0);
    Mission::UpdateIndividualMission(0);
    EXPECT_EQ(Mission::StarsInRank, 2);
    EXPECT_TRUE(At(0).IsComplete());
    Mission::UpdateIndividualMission(0);
    EXPECT_EQ(Mission::StarsInRank, 0);
    EXPECT_EQ(Mission::CurrentMultiplier, 1);
    // This path raises the multiplier and leaves the rank at 1, unlike finishing a set, which
    // raises both.
    EXPECT_EQ(Mission::CurrentRank, 1);
    EXPECT_EQ(SaveData::Coins(), coins + 200);
    // The reward is already in the store without a save from the test.
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("Coins"), coins + 200);
    EXPECT_EQ(SaveData::GetIntSecure("StarsInRank", -1), 0);
    EXPECT_TRUE(game.Logged("IS COMPLETE"));
    // The payment is the last event sent, and its amount travels as text.
    EXPECT_EQ(game.Analytics().back(),
              (platform::AnalyticsEvent{std::string(platform::Analytics::kCurrencyEarned),
                                        {{"currency", "coins"}, {"value", "200"}}}));
}

}  // namespace
