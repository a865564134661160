/*
 * Opens the missions screen on a StoreStage through the manager's display call, works its tabs and
 * its ways back, and checks what a showing keeps, redraws or clears. Settle follows each leave, so
 * that the slide is over before the stack is read.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/StoreStage.h"
#include "save/DailyTaskPanel.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "screens/title/MenuMissions.h"

namespace {

using stage::StoreStage;
using testing::ElementsAre;

TEST(MissionsScreen, TheTabLeftOpenIsOpenNextTimeAndBothAreRefreshed) {
    StoreStage store;
    MenuMissions& screen = *store.missions;
    store.Open(&NMenuManager::DisplayMissionsMenu);
    EXPECT_TRUE(screen.MissionTab->ActiveSelf());
    EXPECT_FALSE(screen.DailyTaskTab->ActiveSelf());
    store.menus.TapOn(*screen.DailyTask);
    store.menus.game.Frames(2);
    EXPECT_TRUE(screen.DailyTaskTab->ActiveSelf());
    EXPECT_FALSE(screen.MissionTab->ActiveSelf());
    EXPECT_EQ(screen.DailyTaskBtn->SpriteName(), MenuMissions::kChosenTabSprite);
    EXPECT_EQ(screen.MissionBtn->SpriteName(), MenuMissions::kTabSprite);

    store.menus.PressBack();
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
    // Plants a text of the test's own, so that its absence later proves the panel was filled again
    // by the second showing.
    store.missions->missionPanel->MissionTabs[0].Description->SetText("stale");
    store.Open(&NMenuManager::DisplayMissionsMenu);
    EXPECT_TRUE(screen.DailyTaskTab->ActiveSelf());
    EXPECT_NE(screen.missionPanel->MissionTabs[0].Description->String(), "stale");
}

TEST(MissionsScreen, TwoQuickBackTapsLeaveOnceForTheTitle) {
    StoreStage store;
    // The shop is opened first, to show that leaving the missions ends at the title and not at the
    // screen visited before.
    store.Open(&NMenuManager::DisplayShopMenu);
    store.Open(&NMenuManager::DisplayMissionsMenu);
    // Drops the sounds of the two openings, so that the count covers the leave alone.
    store.menus.Sounds();
    store.menus.TapOn(*store.missions->Back);
    store.menus.PressBack();
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
    // The slide's sound, and once more as the title comes.
    EXPECT_THAT(store.menus.Sounds(), testing::Contains("MenuBack").Times(2));
}

TEST(MissionsScreen, EveryShowTakesAwayTheNewDailyMissionMarker) {
    StoreStage store;
    SaveData::SetShowingNewDailyMissionTag(true);
    store.Open(&NMenuManager::DisplayMissionsMenu);
    // The fallback is true, so a missing key would fail here as well: the marker must really be
    // stored as false.
    EXPECT_FALSE(SaveData::GetBoolSecure("ShowingNewDailyMissionTag", true));
}

TEST(MissionsScreen, TheCountDownToTheNextWordShowsFromTheFirstFrame) {
    using namespace std::chrono;
    StoreStage store;
    store.Open(&NMenuManager::DisplayMissionsMenu);
    // A tenth of a second over eleven hours and fifty-nine minutes to midnight.
    store.menus.game.Clock().SetNow(sys_days{year{2026} / 6 / 1} + hours{12} + seconds{59} +
                                    milliseconds{900});
    store.menus.TapOn(*store.missions->DailyTask);
    store.menus.game.Frames(2);
    // From 12:00:59.9 it is 11:59:00.1 to midnight, and the tenth is dropped, not rounded up. Two
    // frames after the tap are enough, so the label does not wait for a full second to pass.
    EXPECT_EQ(store.missions->dailyTaskPanel->TimeRemainingLabel->String(), "11:59:00");
}

}  // namespace
