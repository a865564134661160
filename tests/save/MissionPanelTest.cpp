/*
 * Works the missions panel on the pause screen by tapping its skip buttons, then reads the labels,
 * coins and reports that result. Every test starts from a Panel, whose constructor loads the
 * missions, opens the pause screen and runs half a second before the test acts. Coins can be set
 * after that, since the price is compared with them when the button is tapped. A frame is usually
 * run after a tap before the labels are read.
 */
#include <gtest/gtest.h>

#include "core/ZQUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "platform/PreferenceStore.h"
#include "save/Mission.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"
#include "screens/run/MenuPause.h"

namespace {

// The missions panel as the pause screen shows it, for a fresh player.
struct Panel {
    // Must stay ahead of panel: members are built in the order they are declared, and panel's
    // initialiser already goes through NMenuManager::Manager.
    screenstage::ScreenStage stage;
    MissionPanel& panel = *NMenuManager::Manager->m_MenuPause->missionPanel;

    Panel() {
        // Loaded before the pause screen opens, so that the rows are filled from the loaded
        // missions.
        Mission::LoadAll();
        NMenuManager::Manager->DisplayPauseMenu();
        stage.game.Run(0.5);
    }
    // A label that was never set reads as empty text, so the comparison fails instead of the test
    // crashing.
    std::string Text(const engine::Handle<engine::ui::Text>& label) const {
        return label ? label->String() : "";
    }
};

TEST(MissionPanel, AFreshPlayerSeesTheFirstSetAndItsFirstThreeMissions) {
    Panel fresh;
    // The label is one higher than the stored multiplier, which starts at 0; one finished set
    // makes it x2.
    EXPECT_EQ(fresh.Text(fresh.panel.CurrentMultiplier), "x1");
    EXPECT_EQ(fresh.Text(fresh.panel.ProgressToNext), "Complete: 0/3");
    EXPECT_EQ(fresh.Text(fresh.panel.MissionSetText), "Set 1");
    for (std::size_t row = 0; row < 3; ++row) {
        const MissionTabObject& tab = fresh.panel.MissionTabs[row];
        EXPECT_EQ(tab.currentMission, &Mission::MissionList[row]);
        EXPECT_EQ(fresh.Text(tab.Description),
                  Mission::GenerateDescriptionFromMission(Mission::MissionList[row]));
        EXPECT_EQ(fresh.Text(tab.Skip), "SKIP");
    }
}

TEST(MissionPanel, ASkipTakesThePriceCompletesTheRowAndFlushes) {
    Panel player;
    SaveData::SetCoins(1500);
    const MissionTabObject& row = player.panel.MissionTabs[0];
    const int price = Mission::MissionList[0].Cost();
    player.stage.TapOn(*row.SkipMissionButton);
    player.stage.game.Frames();
    EXPECT_EQ(SaveData::Coins(), 1500 - price);
    EXPECT_EQ(player.Text(row.Skip), "COMPLETE");
    EXPECT_TRUE(row.completeTick->ActiveSelf());
    // With the button gone, the same mission cannot be paid for twice.
    EXPECT_FALSE(row.SkipMissionButton->Owner().ActiveSelf());
    const std::string goal = ZQUtility::NumberWithCommas(Mission::MissionList[0].Goal());
    // A skip fills the progress up to the goal, so both sides of the label show the same number.
    EXPECT_EQ(player.Text(row.Progress), goal + " / " + goal);
    // The bar is drawn by clipping its sprite, and a right edge of 1 shows it at full width.
    EXPECT_FLOAT_EQ(row.progressBar->ClipRect().Max.x, 1);
    EXPECT_EQ(player.Text(player.panel.ProgressToNext), "Complete: 1/3");
    EXPECT_EQ(player.stage.Reported("award_complete", "award").size(), 1u);
}

TEST(MissionPanel, TooFewCoinsOpenThePopUpWithTheShortfall) {
    Panel player;
    // Has to stay below the price of mission 1 for the pop-up to open; the pop-up then asks for
    // the missing part, not the whole price.
    SaveData::SetCoins(400);
    const int price = Mission::MissionList[1].Cost();
    player.stage.TapOn(*player.panel.MissionTabs[1].SkipMissionButton);
    MenuNotEnoughCoins& popUp = *NMenuManager::Manager->m_MenuNotEnoughCoins;
    EXPECT_TRUE(popUp.IsPanelShowing());
    EXPECT_EQ(popUp.Cost(), price - 400);
    EXPECT_EQ(SaveData::Coins(), 400);
    EXPECT_EQ(player.Text(player.panel.MissionTabs[1].Skip), "SKIP");
}

TEST(MissionPanel, SkippingTheWholeSetMovesToTheNextSetAndRank) {
    Panel player;
    SaveData::SetCoins(100'000);
    for (std::size_t row = 0; row < 3; ++row) {
        player.stage.TapOn(*player.panel.MissionTabs[row].SkipMissionButton);
        // Lets the panel take in one skip before the next button is tapped.
        player.stage.game.Frames();
    }
    EXPECT_EQ(player.Text(player.panel.MissionSetText), "Set 2");
    EXPECT_EQ(player.Text(player.panel.CurrentMultiplier), "x2");
    // The third skip finishes missions 0 to 2, and the rows go on to 3, 4 and 5, whose buttons
    // offer a skip again.
    EXPECT_EQ(player.panel.MissionTabs[0].currentMission, &Mission::MissionList[3]);
    EXPECT_EQ(player.Text(player.panel.MissionTabs[2].Skip), "SKIP");
}

TEST(MissionPanel, ASkipInThePauseScreenLeavesNoOneRunProgressForTheNextRun) {
    Panel player;
    SaveData::SetIntSecure("CurrentMissionA", 3);  // twenty jumps in one run
    // Showing the panel again makes it take up the slot number just stored.
    player.panel.Show();
    ASSERT_EQ(player.panel.MissionTabs[0].currentMission, &Mission::MissionList[3]);
    Mission::AddProgressToMissions(MissionType::Jumps, 15);
    SaveData::SetCoins(5000);
    // Skips slot B's mission while slot A's stands at 15 of 20 jumps. Whatever the skip writes to
    // the store, those 15 jumps must not be there for the next run.
    player.stage.TapOn(*player.panel.MissionTabs[1].SkipMissionButton);
    player.stage.game.Frames();
    // The run ends five jumps short, as the runner's end of a run does it.
    Mission::ResetOneRunMissions();
    Mission::SaveAll();
    SaveData::SaveAll();
    EXPECT_EQ(Mission::MissionList[3].Progress(), 0);
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(SaveData::GetIntSecure("MMission 4", -1), 0);
}

}  // namespace
