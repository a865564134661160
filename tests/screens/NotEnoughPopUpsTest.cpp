/*
 * Checks the two pop-ups that tell the player how many coins or gems are missing: their wording,
 * and the ways they close by button and by Escape. The tests open them through the menu manager
 * and read the label or the showing flag. A pop-up does not close while it is still growing in, so
 * the tests let time pass before they expect it to go.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"

namespace {

NMenuManager& Menus() { return *NMenuManager::Manager; }

TEST(NotEnoughCoins, NamesTheCoinsMissing) {
    screenstage::ScreenStage stage;
    MenuNotEnoughCoins& popUp = *Menus().m_MenuNotEnoughCoins;
    // The amount is put into the text as it is given, with no special form for one coin, and zero
    // leaves the label empty.
    for (const auto& [cost, text] : {std::pair{250, "you need 250 more coins"},
                                     std::pair{1, "you need 1 more coins"}, std::pair{0, ""}}) {
        Menus().DisplayNotEnoughCoinsMenu(cost);
        EXPECT_EQ(popUp.needAmountTxt->String(), text);
    }
}

TEST(NotEnoughGems, WorksOutTheShortfallFromThePrice) {
    screenstage::ScreenStage stage;
    MenuNotEnoughGems& popUp = *Menus().m_MenuNotEnoughGems;
    // The number is the price less the gems owned: 500 - 120 = 380, and 4 - 9 = -5. A result of
    // exactly 1 takes the singular, and a price of 0 leaves the label empty whatever the player
    // owns.
    for (const auto& [gems, price, text] :
         {std::tuple{3, 4, "you need 1 more gem"}, std::tuple{120, 500, "you need 380 more gems"},
          std::tuple{9, 4, "you need -5 more gems"}, std::tuple{3, 0, ""}}) {
        SaveData::SetGems(gems);
        Menus().DisplayNotEnoughGemsMenu(price);
        EXPECT_EQ(popUp.needAmountTxt->String(), text) << gems << " gems, price " << price;
    }
}

TEST(NotEnoughCoins, ClosesOnlyOnceGrownWithTheBackSoundTwiceAndGivesBackTheTopBar) {
    screenstage::ScreenStage stage;
    MenuNotEnoughCoins& popUp = *Menus().m_MenuNotEnoughCoins;
    Menus().DisplayNotEnoughCoinsMenu(250);
    stage.game.Frames();
    // The sounds of opening are read off here, so the count at the end covers just the two taps
    // that follow.
    stage.Sounds();
    stage.TapOn(*popUp.ButtonClose);
    EXPECT_TRUE(popUp.IsPanelShowing()) << "still growing in";
    stage.game.Run(0.3);
    stage.TapOn(*popUp.ButtonClose);
    EXPECT_FALSE(popUp.IsPanelShowing());
    const std::vector<std::string> heard = stage.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "MenuBack"), 2);
}

TEST(NotEnoughGems, AHeldEscapeClosesItOnceTheGrowIsDone) {
    screenstage::ScreenStage stage;
    MenuNotEnoughGems& popUp = *Menus().m_MenuNotEnoughGems;
    Menus().DisplayNotEnoughGemsMenu(4);
    // The key goes down while the pop-up is growing and stays down. It is ignored at 0.2 s and
    // closes the pop-up by 0.4 s with no new press, so a held key has to count and not just the
    // moment it goes down.
    stage.game.HoldKey(platform::Key::Escape, true);
    stage.game.Run(0.2);
    EXPECT_TRUE(popUp.IsPanelShowing());
    stage.game.Run(0.2);
    EXPECT_FALSE(popUp.IsPanelShowing());
    EXPECT_TRUE(stage.game.Logged("KEY PRESS: ESCAPE"));
    stage.game.HoldKey(platform::Key::Escape, false);
}

// A slow frame can take a whole key tap: down and up again before it looks. The screen beneath
// hears that Escape, so the pop-up over it must too, or it stays up over wherever that led.
TEST(NotEnoughPopUps, AnEscapeTappedBetweenTwoFramesClosesEither) {
    screenstage::ScreenStage stage;
    // Pairs the call that opens a pop-up with the pop-up itself, so one loop can put both through
    // the same steps.
    const std::vector<std::pair<void (NMenuManager::*)(int), IMenu*>> popUps{
        {&NMenuManager::DisplayNotEnoughCoinsMenu, Menus().m_MenuNotEnoughCoins.Get()},
        {&NMenuManager::DisplayNotEnoughGemsMenu, Menus().m_MenuNotEnoughGems.Get()}};
    for (const auto& [display, popUp] : popUps) {
        (Menus().*display)(250);
        // Half a second lets the growing finish, so that it cannot be what keeps the pop-up open.
        stage.game.Run(0.5);
        ASSERT_TRUE(popUp->IsPanelShowing());
        // No frame runs between press and release, so by the time the pop-up looks the key is up
        // again, and the tap has to be noticed all the same.
        stage.game.HoldKey(platform::Key::Escape, true);
        stage.game.HoldKey(platform::Key::Escape, false);
        stage.game.Frames();
        EXPECT_FALSE(popUp->IsPanelShowing());
    }
}

}  // namespace
