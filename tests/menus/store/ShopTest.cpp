/*
 * Plays the shop as a player would: scrolls to a row, taps its button, then checks coins,
 * ownership, labels and the screen stack. ScrollToRow and TapBuy bring a row into reach,
 * BuyButtonOf finds the button of either kind of row, and CurrencySpends counts the spends
 * reported to analytics. Sales lists what is sold, so that one test can take each item through a
 * refused buy, a paid buy and a restart. Further tests cover taps during the slide out, the back
 * key, links and counters.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/ZQMsgBox.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuShop.h"
#include "menus/store/ShopBoosterPanel.h"
#include "menus/store/ShopPowerUpPanel.h"
#include "menus/store/StoreStage.h"
#include "platform/PreferenceStore.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "screens/run/MenuGiftBox.h"
#include "support/FreshProcess.h"

namespace {

using stage::StoreStage;
using testing::ElementsAre;

// Hands back a reference into the label, so the words read are those of the moment; copy them if
// they must outlast the next change.
const std::string& TextOf(const engine::Handle<engine::ui::Text>& text) { return text->String(); }

// Scrolls the list with its arrows until the row is in view, as a player would.
// Taps the arrows as a player would, until the row stands as near the middle of the list's
// window as the list lets it.
void ScrollToRow(StoreStage& store, const engine::Component& row) {
    MenuShop& shop = *store.shop;
    // Signed distance from the middle of the window: negative means the row lies below it and
    // DownArrow is the way to go.
    const auto offMiddle = [&] {
        return row.GetTransform().Position().y - shop.scroll->GetTransform().Position().y;
    };
    // One tap moves the list a tenth of its range, so ten taps are enough to cross all of it. The
    // bound also ends the loop if the arrows do nothing.
    for (int tap = 0; tap < 10; ++tap) {
        const float before = offMiddle();
        const bool below = before < 0;
        store.menus.TapOn(below ? *shop.DownArrow : *shop.UpArrow);
        store.Settle();
        // With steps of 40 and a row at -30, DownArrow brings it to +10, which is nearer, so the
        // loop goes on. UpArrow then takes it back to -30, which is farther and on the other side,
        // so one DownArrow restores +10. At the end of the list a tap moves nothing, the side
        // stays the same and no tap back is made.
        if (std::abs(offMiddle()) < std::abs(before)) continue;
        // It went no nearer: one tap back if it went past.
        if ((offMiddle() < 0) != below) {
            store.menus.TapOn(below ? *shop.UpArrow : *shop.DownArrow);
            store.Settle();
        }
        return;
    }
}

template <class Panel>
void TapBuy(StoreStage& store, Panel& panel) {
    // The row has to be in view before its button can be tapped. The list stays where it is
    // afterwards, so tests tap buyBtn directly for repeat buys.
    ScrollToRow(store, panel);
    store.menus.TapOn(*panel.buyBtn);
}

// Goes through the game's whole analytics record, so the result covers everything since the stage
// was built. The name is compared before std::get runs, because std::get throws on a parameter
// that holds something other than a string.
int CurrencySpends(const rig::GameRig& game, std::string_view item) {
    int spends = 0;
    for (const auto& event : game.Analytics())
        if (event.Name == platform::Analytics::kCurrencySpent)
            for (const auto& [name, value] : event.Parameters)
                if (name == "item" && std::get<std::string>(value) == item) ++spends;
    return spends;
}

// Each thing the shop sells, how to reach its row, and what owning it reads as.
struct Sale {
    const char* Item;  // its analytics name
    int Price;
    // A function and not a reference, since the table exists before any shop does and each process
    // builds a shop of its own.
    std::function<engine::Component&(MenuShop&)> Row;
    // The level of an upgrade or the number of boosters held; both read 0 before the first buy and
    // 1 after it.
    std::function<int()> Owned;
};

// Prices are those of the first purchase; upgrades cost more at later levels. The lambdas spell
// out their return type because a deduced one would drop the reference and return a panel by
// value.
std::vector<Sale> Sales() {
    return {
        {"magnet", 250, [](MenuShop& s) -> engine::Component& { return *s.powerUp1; },
         &SaveData::Magnet},
        {"double_jump", 250, [](MenuShop& s) -> engine::Component& { return *s.powerUp2; },
         &SaveData::DoubleJump},
        {"double_score", 250, [](MenuShop& s) -> engine::Component& { return *s.powerUp3; },
         &SaveData::DoubleScore},
        {"coin_boost", 250, [](MenuShop& s) -> engine::Component& { return *s.powerUp4; },
         &SaveData::CoinBoost},
        {"rainbow_shield", 300, [](MenuShop& s) -> engine::Component& { return *s.booster1; },
         &SaveData::Helmet},
        {"super_boost", 2000, [](MenuShop& s) -> engine::Component& { return *s.booster2; },
         &SaveData::SuperBoost},
    };
}

ZQSpriteButton& BuyButtonOf(engine::Component& row) {
    // GetComponent gives null for a kind the row does not have, which is how the two kinds are
    // told apart. A row must be one or the other, as the second lookup is used unchecked.
    if (auto* upgrade = row.GetComponent<ShopPowerUpPanel>()) return *upgrade->buyBtn;
    return *row.GetComponent<ShopBoosterPanel>()->buyBtn;
}

TEST(Shop, EverySaleAtItsPriceIsOwnedAfterARestartAndOneCoinLessBuysNothing) {
    for (const Sale& sale : Sales()) {
        SCOPED_TRACE(sale.Item);
        // Each sale gets its own folder and its own processes, so nothing bought in one pass can
        // be owned in the next.
        const rig::TempFolder save;
        EXPECT_TRUE(rig::InFreshProcess([&] {
            StoreStage store{save.Path()};
            SaveData::SetCoins(sale.Price - 1);
            store.Open(&NMenuManager::DisplayShopMenu);
            engine::Component& row = sale.Row(*store.shop);
            ScrollToRow(store, row);
            store.menus.TapOn(BuyButtonOf(row));
            EXPECT_EQ(SaveData::Coins(), sale.Price - 1);
            EXPECT_EQ(sale.Owned(), 0);
            // For the magnet, 250 - 249 = 1. The coins pop-up is given what is missing, not the
            // price.
            EXPECT_EQ(store.menus.menus->m_MenuNotEnoughCoins->Cost(), 1);  // the shortfall

            SaveData::SetCoins(SaveData::Coins() + 1);
            store.menus.TapOn(BuyButtonOf(row));
            EXPECT_EQ(SaveData::Coins(), 0);
            EXPECT_EQ(sale.Owned(), 1);
            // Two taps were made and one spend is recorded, so the refused tap reports nothing.
            EXPECT_EQ(CurrencySpends(store.menus.game, sale.Item), 1);
            SaveData::SaveAll();  // as quitting does
        }));
        EXPECT_TRUE(rig::InFreshProcess([&] {
            StoreStage store{save.Path()};
            EXPECT_EQ(SaveData::Coins(), 0);
            EXPECT_EQ(sale.Owned(), 1);
        }));
    }
}

TEST(Shop, AnUpgradeWhoseSpendCompletesAMissionSetReachesTheDiskWithItsCoins) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        // Two missions of the set done; the third asks for 1000 coins spent.
        constexpr int kSpendMission = 5;
        // These three entries choose the set, so they are written before UpdateCurrentMissionSet
        // reads it, and progress is given after that.
        SaveData::SetIntSecure("CurrentMissionA", 0);
        SaveData::SetIntSecure("CurrentMissionB", 1);
        SaveData::SetIntSecure("CurrentMissionC", kSpendMission);
        Mission::UpdateCurrentMissionSet();
        ASSERT_EQ(Mission::MissionList[kSpendMission].Type(), MissionType::SpendCoins);
        Mission::MissionList[0].SetProgress(1e6f);
        Mission::MissionList[1].SetProgress(1e6f);
        // Level 1 is owned already, so the next level costs 1000, exactly what the third mission
        // asks to be spent.
        SaveData::SetMagnet(1);
        SaveData::SetCoins(1000);
        // Puts a known state on disk: 1000 coins and magnet 1. The buy must replace both together;
        // 1000 coins with magnet 2, or 0 coins with magnet 1, would mean that half of it was
        // flushed.
        SaveData::SaveAll();

        store.Open(&NMenuManager::DisplayShopMenu);
        store.menus.TapOn(*store.shop->powerUp1->buyBtn);
        ASSERT_EQ(Mission::CurrentRank, 2);  // the set was completed, and flushed
        // The game is killed here: nothing else is flushed.
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_EQ(SaveData::Coins(), 0);
        EXPECT_EQ(SaveData::Magnet(), 2);
    }));
}

TEST(Shop, AnUpgradeShowsTheNextLevelsPriceDurationAndBarsAndTheLastHidesTheBuy) {
    StoreStage store;
    SaveData::SetCoins(250);
    store.Open(&NMenuManager::DisplayShopMenu);
    ShopPowerUpPanel& coinBoost = *store.shop->powerUp4;
    EXPECT_EQ(TextOf(coinBoost.title), "COIN BOOST");
    EXPECT_EQ(TextOf(coinBoost.costTxt), "250");
    // With nothing owned yet, price and duration describe level 1, the one on sale, and not the
    // present state.
    EXPECT_EQ(TextOf(coinBoost.description2), "Active for 11 seconds.");

    TapBuy(store, coinBoost);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(TextOf(coinBoost.costTxt), "1000");
    EXPECT_EQ(TextOf(coinBoost.description2), "Active for 13 seconds.");
    std::vector<bool> lit;
    for (const auto& bar : coinBoost.bars) lit.push_back(bar->Owner().ActiveSelf());
    EXPECT_THAT(lit, ElementsAre(true, false, false, false, false));

    // Exactly the prices of levels 2 to 5, 34000 in all, so a balance of 0 at the end checks each
    // step's price as well as the count.
    SaveData::SetCoins(1000 + 3000 + 10000 + 20000);
    for (int level = 2; level <= 5; ++level) store.menus.TapOn(*coinBoost.buyBtn);
    EXPECT_EQ(SaveData::CoinBoost(), 5);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_FALSE(coinBoost.buyBtn->Owner().ActiveSelf());
    // The price and the coin are asked through the hierarchy, so hiding them through a parent
    // counts as well.
    EXPECT_FALSE(coinBoost.costTxt->Owner().ActiveInHierarchy());
    EXPECT_FALSE(coinBoost.coin->ActiveInHierarchy());
    // No next level is left, so the text keeps the duration of the fifth.
    EXPECT_EQ(TextOf(coinBoost.description2), "Active for 33 seconds.");
}

TEST(Shop, BoostersCountWhatIsOwnedAndHaveNoLimit) {
    StoreStage store;
    SaveData::SetHelmet(41);
    SaveData::SetCoins(600);
    store.Open(&NMenuManager::DisplayShopMenu);
    ShopBoosterPanel& shield = *store.shop->booster1;
    EXPECT_EQ(TextOf(shield.title), "RAINBOW");
    EXPECT_EQ(TextOf(shield.amountTxt), "Owned:41");
    TapBuy(store, shield);
    // Two shields at 300 use up the 600 coins and take the count from 41 to 43.
    store.menus.TapOn(*shield.buyBtn);
    EXPECT_EQ(TextOf(shield.amountTxt), "Owned:43");
    EXPECT_EQ(SaveData::Coins(), 0);
}

TEST(Shop, TwoTapsOnTheGiftBoxBuyOneBoxAndOpenTheGiftBoxScreen) {
    StoreStage store;
    SaveData::SetCoins(1500);
    store.Open(&NMenuManager::DisplayShopMenu);
    store.menus.TapOn(*store.shop->PrizeBuyBtn);
    // There is money for a second box, so 750 left and one spend recorded show that this tap was
    // ignored.
    store.menus.TapOn(*store.shop->PrizeBuyBtn);
    EXPECT_EQ(SaveData::Coins(), 750);
    EXPECT_EQ(CurrencySpends(store.menus.game, "gift_box"), 1);
    store.Settle();
    EXPECT_EQ(store.menus.menus->TopMenu(), store.menus.menus->m_MenuGiftBox.Get());
}

TEST(Shop, TapsWhileTheShopSlidesOutBuyNothing) {
    StoreStage store;
    // Enough for both the box and the upgrade: had the two taps counted, 5000 - 750 - 250 would
    // leave 4000.
    SaveData::SetCoins(5000);
    store.Open(&NMenuManager::DisplayShopMenu);
    store.menus.TapOn(*store.shop->Back);
    store.menus.TapOn(*store.shop->PrizeBuyBtn);
    store.menus.TapOn(*store.shop->powerUp1->buyBtn);
    EXPECT_EQ(SaveData::Coins(), 5000);
    EXPECT_EQ(SaveData::Magnet(), 0);
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
}

TEST(Shop, AVideoButtonTappedWhileTheShopSlidesOutAsksForNoVideo) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayShopMenu);
    ZQMsgBox& box = *store.menus.box;
    // A box may be queued before it is shown, so both states count as having asked.
    const auto asked = [&box] { return ZQMsgBox::IsShowingDialog() || box.QueuedCount() > 0; };
    // Without a video to show, a tap at rest is answered with a box.
    store.menus.TapOn(*store.shop->freeCoinsButton);
    store.menus.game.Frames(2);
    ASSERT_TRUE(asked());
    // The first box is dismissed and seen to be gone, so anything asked later can come only from
    // the taps made during the slide.
    store.menus.TapOn(*box.ButtonOk);
    store.menus.game.Frames(2);
    ASSERT_FALSE(asked());
    store.menus.TapOn(*store.shop->Back);
    store.menus.TapOn(*store.shop->freeCoinsButton);
    store.menus.TapOn(*store.shop->freeGemButton);
    store.menus.game.Frames(2);
    EXPECT_FALSE(asked());
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
}

TEST(Shop, TheBackKeyClosesAnOpenRewardNoticeAndLeavesTheShopOpen) {
    engine::GameObject* notice = nullptr;
    StoreStage store;
    notice = &engine::GameObject::Create("RewardNotice");
    store.shop->videoWatchedObject = notice;
    store.Open(&NMenuManager::DisplayShopMenu);
    // The first press is spent on the notice; after settling, the shop must still be on top. The
    // second press then leaves the shop.
    store.menus.PressBack();
    EXPECT_FALSE(notice->ActiveSelf());
    store.Settle();
    EXPECT_EQ(store.menus.menus->TopMenu(), store.shop);
    store.menus.PressBack();
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
}

TEST(Shop, ItsLinksSlideOutAndOpenTheirScreens) {
    StoreStage store;
    // Pointers to members, not buttons, because they are applied to the shop inside the loop.
    const std::vector<std::pair<engine::Handle<engine::ui::Button> MenuShop::*, const char*>> links{
        {&MenuShop::PrizeViewBtn, "MenuPrizes"},
        {&MenuShop::FreeCoins, "MenuFreeCoinGem"},
        {&MenuShop::petSelectBtn, "MenuCharacterSelect"}};
    for (const auto& [button, screen] : links) {
        // Drops the screens left by the previous pass, so each link is judged on a stack of
        // exactly three.
        store.menus.menus->ClearToMainMenu();
        store.Open(&NMenuManager::DisplayShopMenu);
        store.menus.TapOn(*(store.shop->*button));
        store.Settle();
        EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu", "MenuShop", screen));
    }
}

TEST(Shop, TheTopBarsCountersLeadToFreeCoinsAndGems) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayShopMenu);
    store.menus.TapOn(*store.menus.topBar->CoinBtn);
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu", "MenuShop", "MenuFreeCoinGem"));
}

TEST(Shop, TheArrowsMoveTheListATenthOfItsRange) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayShopMenu);
    engine::ui::ScrollArea& list = *store.shop->scroll;
    // With nothing to scroll, both sides of the comparisons below would be 0 and the test would
    // pass without testing the arrows.
    ASSERT_GT(list.MaxPosition(), 0);
    store.menus.TapOn(*store.shop->DownArrow);
    store.menus.TapOn(*store.shop->DownArrow);
    // Two taps in a row with no Settle between them must both count: 0.1 + 0.1 of the range. The
    // tap on UpArrow then takes one tenth back.
    EXPECT_NEAR(list.Position(), 0.2f * list.MaxPosition(), 1e-4);
    store.menus.TapOn(*store.shop->UpArrow);
    EXPECT_NEAR(list.Position(), 0.1f * list.MaxPosition(), 1e-4);
}

}  // namespace

// The shop's own count of coins and gems says what the top bar says after every spend, whichever
// button made it, and after a reward that came while the shop stood open.
TEST(Shop, ItsCoinAndGemCountsFollowEveryBuyAsTheTopBarDoes) {
    StoreStage store;
    SaveData::SetCoins(3000);
    SaveData::SetGems(4);
    store.Open(&NMenuManager::DisplayShopMenu);
    MenuShop& shop = *store.shop;
    const auto counts = [&] {
        // The labels are compared after a frame, which gives the shop and the top bar the chance
        // to take up the new amounts.
        store.menus.game.Frames(1);
        EXPECT_EQ(TextOf(shop.CoinAmount), "Coins: " + TextOf(store.menus.topBar->coinsTxt));
        EXPECT_EQ(TextOf(shop.GemAmount), "Gems: " + TextOf(store.menus.topBar->gemsTxt));
        // The lambda's deduced return type is a plain string, so callers get a copy that later
        // frames cannot change.
        return TextOf(shop.CoinAmount);
    };
    EXPECT_EQ(counts(), "Coins: 3000");
    TapBuy(store, *shop.powerUp1);
    EXPECT_EQ(counts(), "Coins: 2750");
    TapBuy(store, *shop.booster1);
    EXPECT_EQ(counts(), "Coins: 2450");
    // Gems change here without any button of the shop, so the label must follow the saved amount
    // and not the shop's own buys. The coins stay at 2450, and the gift box then takes 750 to
    // leave 1700.
    SaveData::SetGems(5);  // a gem video paid out
    EXPECT_EQ(counts(), "Coins: 2450");
    EXPECT_EQ(TextOf(shop.GemAmount), "Gems: 5");
    store.menus.TapOn(*shop.PrizeBuyBtn);
    EXPECT_EQ(counts(), "Coins: 1700");
}
