/*
 * Runs the screen that follows a run with a finished mission, and checks the badge lookup by
 * level. ShowAfterARun gives the screen its three missions and puts it on the menu stack; the test
 * then lets the game run until the screen has closed itself. Rank and stars are static members of
 * Mission, so each test that depends on them sets them before the screen is shown.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "menus/store/StoreStage.h"
#include "save/Mission.h"
#include "save/MissionBadges.h"
#include "save/MissionCompleteMenu.h"
#include "save/SaveData.h"
#include "services/ZQConsentForm.h"

namespace {

using stage::StoreStage;
using testing::ElementsAre;

// The screen as whoever shows it would: after a run, above the end-of-run screen, with the three
// slot missions assigned, slot A's done.
MissionCompleteMenu& ShowAfterARun(StoreStage& store) {
    MissionCompleteMenu& screen = *store.missionComplete;
    // The slot numbers have to be settled first, since the three pointers below are looked up from
    // them.
    Mission::UpdateCurrentMissionSet();
    screen.currentMissionA = &Mission::MissionList[std::size_t(Mission::CurrentMissionA)];
    screen.currentMissionB = &Mission::MissionList[std::size_t(Mission::CurrentMissionB)];
    screen.currentMissionC = &Mission::MissionList[std::size_t(Mission::CurrentMissionC)];
    // Progress equal to the goal is what makes slot A's row complete; the other two rows are left
    // as they stand.
    screen.currentMissionA->SetProgress(float(screen.currentMissionA->Goal()));
    // The end-of-run screen goes on first so that it lies underneath and is on top again once the
    // mission screen has left.
    store.menus.menus->PushDeathMenu();
    store.menus.menus->PushMenu(&screen);
    return screen;
}

TEST(MissionComplete, ACompletedMissionEarnsOneStarAndTheScreenLeavesForTheRunsEnd) {
    StoreStage store;
    Mission::StarsInRank = 0;
    MissionCompleteMenu& screen = ShowAfterARun(store);
    store.menus.game.Run(0.6);  // the rows have slid in, and the first is done
    EXPECT_TRUE(screen.MissionTabs[0].Complete->ActiveSelf());
    // The time limit turns a screen that never closes into a failed test instead of an endless
    // run.
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !screen.IsPanelShowing(); }, 10));
    EXPECT_EQ(Mission::StarsInRank, 1);
    EXPECT_TRUE(screen.showingSlideMission[0]);
    EXPECT_FALSE(screen.showingSlideMission[1]);
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu", "EndOfRun"));
}

TEST(MissionComplete, AFullHeaderRaisesTheRankButNeverPastTheTablesEnd) {
    StoreStage store;
    // The last valid index, one star short of a full header. The star earned here fills it, and
    // the rank must stay put because the table has no entry after this one.
    Mission::CurrentRank = Mission::kRankCount - 1;
    Mission::StarsInRank = Mission::Ranks.back().StarsInLevel - 1;
    MissionCompleteMenu& screen = ShowAfterARun(store);
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !screen.IsPanelShowing(); }, 10));
    EXPECT_TRUE(screen.showingSlideRank);  // the full header slid away for a fresh one
    EXPECT_EQ(Mission::CurrentRank, Mission::kRankCount - 1);

    Mission::CurrentRank = 5;
    // The same one-star gap in the middle of the table, where the rank does have to move on from
    // 5.
    Mission::StarsInRank = Mission::Ranks[5].StarsInLevel - 1;
    MissionCompleteMenu& again = ShowAfterARun(store);
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !again.IsPanelShowing(); }, 10));
    EXPECT_GE(Mission::CurrentRank, 6);
    EXPECT_LT(Mission::CurrentRank, Mission::kRankCount);
}

TEST(MissionComplete, ItsBackWaitsWhileTheConsentFormShows) {
    StoreStage store;
    ZQConsentForm::showing = true;
    store.missionComplete->BackButtonOnClick();
    store.menus.game.Run(2);
    // Two seconds after the press no closing animation has begun, so the press was ignored.
    EXPECT_FALSE(store.missionComplete->isAnimating);
    // The flag is static and would hold up the back button in later tests if it stayed set.
    ZQConsentForm::showing = false;
}

TEST(MissionBadges, ALevelNoBadgeListsShowsMoreComingSoonAsDoesAnyLevelBeforeTheMapIsBuilt) {
    rig::GameRig game;
    engine::GameObject& holder = engine::GameObject::Create("Badges");
    // Kept inactive so that adding the component does not build the map yet; switching the holder
    // on and running a frame does.
    holder.SetActive(false);
    auto& badges = holder.AddComponent<MissionBadges>();
    engine::GameObject& soon = engine::GameObject::Create("Soon");
    engine::GameObject& gold = engine::GameObject::Create("Gold");
    badges.MoreComingSoon = &soon;
    // Level 3 stands in both lists on purpose, and level 99, asked for below, in neither.
    badges.AllBadges = {{{1, 2, 3}, &gold}, {{3, 4}, &soon}};
    EXPECT_EQ(badges.GetBadgeAtLevel(2), &soon);  // not built yet
    holder.SetActive(true);
    game.Frames(1);
    EXPECT_EQ(badges.GetBadgeAtLevel(2), &gold);
    EXPECT_EQ(badges.GetBadgeAtLevel(3), &gold);  // the first badge keeps a repeated level
    EXPECT_TRUE(game.Logged("level 3 stands in more than one badge's list"));
    EXPECT_EQ(badges.GetBadgeAtLevel(99), &soon);
    EXPECT_EQ(MissionBadges::Instance.Get(), &badges);
}

}  // namespace
