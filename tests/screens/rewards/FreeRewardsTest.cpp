/*
 * Checks the free coins screen, where a page button pays once and opens a link, and the prizes
 * panel, which shows a variant for the country and the odds of its boxes. Screens are opened
 * through the menu manager, touched at their real place and left with the back key, with Settle
 * between moves so that one is over before the next begins. Page rewards depend on a forced
 * network state that is set outside the stage, so the tests that force it in their own process
 * hand it back with nullopt at the end.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/StoreStage.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "save/SaveData.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/run/GiftBoxPrizes.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using stage::StoreStage;
using testing::ElementsAre;

constexpr const char* kPage = "https://pages.example/scamperly";

TEST(FreeCoins, EachPageRewardIsGivenOnceWhenItsPageOpens) {
    StoreStage store;
    MenuFreeCoinGem& screen = *store.freeCoins;
    screen.FacebookPage = kPage;
    platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
    // Starting from 10 rather than 0 shows that rewards are added to the balance: 10 + 1000 = 1010
    // after the first page, then 1010 + 500 = 1510 after the second.
    SaveData::SetCoins(10);
    store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
    store.menus.TapOn(*screen.LikeFacebook);
    EXPECT_EQ(SaveData::Coins(), 1010);
    EXPECT_TRUE(SaveData::Facebooked());
    EXPECT_THAT(store.menus.game.OpenedLinks(), ElementsAre(kPage));
    EXPECT_FALSE(screen.LikeFacebook->Owner().ActiveSelf());
    EXPECT_TRUE(screen.facebookComplete->ActiveSelf());

    store.menus.TapOn(*screen.LikeTwitter);
    EXPECT_EQ(SaveData::Coins(), 1510);
    // Leaving and opening again checks that a taken reward stays taken: the marks are still shown
    // and the button does not come back.
    store.menus.PressBack();
    store.Settle();
    store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
    EXPECT_TRUE(screen.facebookComplete->ActiveSelf());
    EXPECT_TRUE(screen.twitterComplete->ActiveSelf());
    EXPECT_FALSE(screen.LikeTwitter->Owner().ActiveSelf());
    platform::ForceReachability(std::nullopt);
}

// The page opens in the browser, behind which a phone may close the game without a word: the
// reward and the flag that it was taken are on the disk already.
TEST(FreeCoins, APageRewardIsOnTheDiskBeforeThePageOpens) {
    const rig::TempFolder save;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        MenuFreeCoinGem& screen = *store.freeCoins;
        screen.FacebookPage = kPage;
        platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
        // The opening balance of 10 is saved on purpose, so the disk holds a known state before
        // the tap. The test saves nothing after it, so the 1010 found by the second process can
        // only come from the write that the reward itself made.
        SaveData::SetCoins(10);
        SaveData::SaveCoins();
        SaveData::SaveAll();
        store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
        store.menus.TapOn(*screen.LikeFacebook);
        ASSERT_EQ(SaveData::Coins(), 1010);
        // Killed here: nothing more is written.
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        // A new process on the same folder has no memory of the first, so the flag and the coins
        // are read from what reached the disk.
        StoreStage store{save.Path()};
        EXPECT_TRUE(SaveData::Facebooked());
        EXPECT_EQ(SaveData::Coins(), 1010);
    }));
}

TEST(FreeCoins, OfflineAPageRewardOnlySaysSo) {
    StoreStage store;
    MenuFreeCoinGem& screen = *store.freeCoins;
    platform::ForceReachability(platform::Reachability::NotReachable);
    store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
    store.menus.TapOn(*screen.LikeFacebook);
    store.menus.game.Frames(2);
    EXPECT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(store.menus.box->MainTextLabel->String(), "try again later");
    // Nothing may be paid or marked as taken, and the button has to stay, so that the player can
    // claim the reward once online.
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_FALSE(SaveData::Facebooked());
    EXPECT_TRUE(screen.LikeFacebook->Owner().ActiveSelf());
    platform::ForceReachability(std::nullopt);
}

TEST(FreeCoins, BackClosesAVideosRewardFirstAndThenLeaves) {
    StoreStage store;
    engine::GameObject& reward = engine::GameObject::Create("Reward");
    store.freeCoins->videoWatchedObject = &reward;
    store.Open(&NMenuManager::DisplayShopMenu);
    store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
    // The reward uses up the first press, so the free coins screen must still be on top after
    // Settle. Only the second press leaves it, back to the shop opened beneath.
    store.menus.PressBack();
    EXPECT_FALSE(reward.ActiveSelf());
    store.Settle();
    EXPECT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(store.freeCoins));
    store.menus.PressBack();
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu", "MenuShop"));
}

TEST(FreeCoins, ItsButtonsLeadToThePetsAndTheShop) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayShopMenu);
    store.Open(&NMenuManager::DisplayFreeCoinsGemsMenu);
    store.menus.TapOn(*store.freeCoins->Pets);
    store.Settle();
    // The pets screen takes the place of the free coins screen instead of covering it: it sits
    // directly above the shop in the stack, so going back from it does not pass through the free
    // coins.
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu", "MenuShop", "MenuCharacterSelect"));
}

TEST(Prizes, TheCountryPicksThePanelsVariantAndIsStored) {
    StoreStage store;
    // Both countries use one store, so the second pass also shows that the panel chooses again
    // each time it opens and swaps back from the first variant.
    for (const auto& [country, germany] : {std::pair{"DE", true}, std::pair{"GB", false}}) {
        SCOPED_TRACE(country);
        PluginInterface::HouseAdInstance().m_CountryCode = country;
        store.Open(&NMenuManager::DisplayPrizeMenu);
        EXPECT_EQ(store.prizes->isGermany->ActiveSelf(), germany);
        EXPECT_EQ(store.prizes->notGermany->ActiveSelf(), !germany);
        EXPECT_TRUE(store.prizes->Tokens->ActiveSelf());
        // The default of -1 tells a value that was never stored from a stored 0.
        EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("isGermany", -1), germany ? 1 : 0);
        store.menus.PressBack();
        store.Settle();
        EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
    }
}

// The panel's odds are the boxes' own: many real draws land within a hair of what it says.
TEST(Prizes, TheGiftBoxOddsShownAreTheDrawsOwn) {
    StoreStage store;
    for (const bool germany : {false, true}) {
        const char* column =
            germany ? "Panel/MainPanel/Card/GiftBoxDE/Odds" : "Panel/MainPanel/Card/GiftBox/Odds";
        engine::Transform* odds = store.prizes->GetTransform().Find(column);
        ASSERT_NE(odds, nullptr);
        // A prize without a line in this column reads as "none", which lets the last check below
        // state that a variant does not offer it.
        const auto shown = [&](const char* name) {
            engine::Transform* line = odds->Find(std::string{name} + "Odds");
            return line ? line->Owner().GetComponent<engine::ui::Text>()->String() : "none";
        };
        // The counts start anew for each variant, and a prize that was never drawn reads as 0.
        std::map<GiftBoxPrizes::Prize, int> drawn;
        constexpr int kBoxes = 60000;
        for (int i = 0; i < kBoxes; ++i)
            ++drawn[GiftBoxPrizes::GiftBox(GiftBoxPrizes::Draw::Random(), germany)];
        const auto percent = [&](GiftBoxPrizes::Prize prize) {
            return 100.0 * drawn[prize] / kBoxes;
        };
        EXPECT_EQ(shown("a carrot"), "16.7%");
        // With 60,000 draws at 16.7%, the standard deviation is about 0.15 points, so a margin of
        // 0.6 is about four of them. Narrower margins or fewer boxes would make chance failures
        // common.
        EXPECT_NEAR(percent(GiftBoxPrizes::Prize::Carrot), 16.7, 0.6);
        EXPECT_EQ(shown("500 coins"), "11.7%");
        EXPECT_NEAR(percent(GiftBoxPrizes::Prize::SmallCoins), 11.7, 0.6);
        EXPECT_EQ(shown("1 gem"), "7.5%");
        EXPECT_NEAR(percent(GiftBoxPrizes::Prize::Gem), 7.5, 0.5);
        // Only the text is checked here: at these odds 60,000 boxes would give 0.06 such prizes on
        // average, too few to measure.
        EXPECT_EQ(shown("100,000 coins"), "1 in 1,000,000");
        // The variants differ in these lines: the German one lists two rainbow shields and no
        // horseshoe, the other a single shield and no pair.
        EXPECT_EQ(shown(germany ? "2 rainbow shields" : "1 rainbow shield"), "11.7%");
        EXPECT_EQ(shown(germany ? "a horseshoe" : "2 rainbow shields"), "none");
    }
}

}  // namespace
