/*
 * Plays two gem offers of the store on a StoreStage, tapping the panels' own buttons and reading
 * the outcome from SaveData and the panels. The buying tests set gems or ownership first, because
 * OpenOffer then shows the last-pet panel from that state and lets it settle. The free-gems test
 * shares one save folder between two processes, so the claim is checked within a session and again
 * after a restart.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/buttons/ButtonEventHandler.h"
#include "menus/store/MenuFreeGemsInfoPanel.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "menus/store/StoreStage.h"
#include "save/SaveData.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using stage::StoreStage;

void OpenOffer(StoreStage& store) {
    store.menus.menus->DisplayMenuLastChar();
    store.Settle();
}

TEST(LastPetOffer, FiveHundredGemsBuySweetieAndOneFewerOpensTheGemsPopUp) {
    StoreStage store;
    MenuLastChar& offer = *store.lastChar;
    SaveData::SetGems(499);
    OpenOffer(store);
    EXPECT_EQ(offer.costText->String(), "500");
    EXPECT_TRUE(offer.Gem->ActiveSelf());
    store.menus.TapOn(*offer.ButtonBuy);
    EXPECT_FALSE(offer.IsPanelShowing());  // at once, without a slide
    // Cost() carries the full price here, 500, not the 1 gem that is missing.
    EXPECT_EQ(store.menus.menus->m_MenuNotEnoughGems->Cost(), 500);
    EXPECT_FALSE(SaveData::PetUnlocked(MenuLastChar::kSweetie));

    SaveData::SetGems(500);
    OpenOffer(store);
    store.menus.TapOn(*offer.ButtonBuy);
    EXPECT_EQ(SaveData::Gems(), 0);
    EXPECT_TRUE(SaveData::PetUnlocked(MenuLastChar::kSweetie));
    EXPECT_EQ(SaveData::CurrentCharacter(), MenuLastChar::kSweetie);
    EXPECT_TRUE(offer.IsPanelShowing());
    // The purchase is checked at once, but the label and the gem icon are read after one more
    // frame.
    store.menus.game.Frames(1);
    EXPECT_EQ(offer.costText->String(), "Purchased");
    EXPECT_FALSE(offer.Gem->ActiveSelf());
}

TEST(LastPetOffer, OnceSweetieIsOwnedItOnlySaysPurchasedAndClosesOnceForTwoTaps) {
    StoreStage store;
    MenuLastChar& offer = *store.lastChar;
    SaveData::SetPetUnlocked(MenuLastChar::kSweetie, true);
    SaveData::SetGems(600);
    OpenOffer(store);
    EXPECT_EQ(offer.costText->String(), "Purchased");
    EXPECT_FALSE(offer.Gem->ActiveSelf());
    store.menus.TapOn(*offer.ButtonBuy);
    EXPECT_EQ(SaveData::Gems(), 600);

    store.menus.Sounds();
    // No Settle between the taps, so the second meets a panel already on its way out; MenuBack
    // must sound one time, not two.
    store.menus.TapOn(*offer.ButtonClose);
    store.menus.TapOn(*offer.ButtonClose);
    store.Settle();
    EXPECT_FALSE(offer.IsPanelShowing());
    EXPECT_THAT(store.menus.Sounds(), testing::Contains("MenuBack").Times(1));
}

TEST(LastPetOffer, HoldingEscapeClosesIt) {
    StoreStage store;
    OpenOffer(store);
    store.menus.game.HoldKey(platform::Key::Escape, true);
    store.Settle();
    store.menus.game.HoldKey(platform::Key::Escape, false);
    EXPECT_FALSE(store.lastChar->IsPanelShowing());
}

TEST(LastPetOffer, AnEscapeTappedBetweenTwoFramesClosesItToo) {
    StoreStage store;
    OpenOffer(store);
    // Down and up come with no frame run in between. Settle starts with the key already released,
    // so reading just the held state would miss the press.
    store.menus.game.HoldKey(platform::Key::Escape, true);
    store.menus.game.HoldKey(platform::Key::Escape, false);
    store.Settle();
    EXPECT_FALSE(store.lastChar->IsPanelShowing());
}

TEST(FreeGemsPopUp, GivesFiveGemsOnceAnInstallationAndNothingDuringItsGrow) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        MenuFreeGemsInfoPanel& panel = *store.freeGems;
        SaveData::SetGems(1);
        store.menus.menus->PushMenu(&panel);
        store.menus.TapOn(*panel.ButtonGetFreeGems);  // still growing
        EXPECT_EQ(SaveData::Gems(), 1);
        store.menus.game.Run(MenuFreeGemsInfoPanel::kGrowTime + 0.1);
        store.menus.TapOn(*panel.ButtonGetFreeGems);
        EXPECT_EQ(SaveData::Gems(), 6);
        EXPECT_FALSE(panel.IsPanelShowing());
        // Showing the panel again and waiting out its grow rules out the animation as the reason
        // the gems stay at 6.
        store.menus.menus->PushMenu(&panel);
        store.menus.game.Run(MenuFreeGemsInfoPanel::kGrowTime + 0.1);
        store.menus.TapOn(*panel.ButtonGetFreeGems);
        EXPECT_EQ(SaveData::Gems(), 6);
    }));
    // Same folder, new process: the 6 gems and the spent claim must both come from disk. The body
    // above makes no SaveAll call of its own.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        MenuFreeGemsInfoPanel& panel = *store.freeGems;
        EXPECT_EQ(SaveData::Gems(), 6);
        store.menus.menus->PushMenu(&panel);
        store.menus.game.Run(MenuFreeGemsInfoPanel::kGrowTime + 0.1);
        store.menus.TapOn(*panel.ButtonGetFreeGems);
        EXPECT_EQ(SaveData::Gems(), 6);
    }));
}

}  // namespace
