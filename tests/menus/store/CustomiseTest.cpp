/*
 * Tails, saddles and manes are looked at, bought and worn by tapping through the store's screens,
 * and the results are read from SaveData, the runner's item lists and the screen's own labels. A
 * tap on an item is just a look; the buy button then pays for it and equips it, or only equips it
 * if it is owned already. Item lists, buttons, ticks and save data share one index per kind, which
 * lets a table of member pointers drive the same checks for all three. Where saved progress
 * matters, one process writes the folder and a later stage loads it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/StoreStage.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "save/SaveData.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using Kind = MenuCustomise::Kind;
using stage::StoreStage;

// Opens the customisation screen the way a player reaches it: from the pet selection.
void OpenCustomise(StoreStage& store) {
    store.Open(&NMenuManager::DisplayCharacterSelect);
    store.menus.TapOn(*store.pets->customiseBtn);
    // Callers tap on the new screen straight away, so the change of menus has to finish here.
    store.Settle();
}

// One kind of item: where the screen keeps its parts and how SaveData is asked about it. The
// members are pointers into the class, not into an object, so the table can be constant and works
// with any screen, as in screen.*tab.Items.
struct Tab {
    Kind Of;
    engine::Handle<engine::ui::Button> MenuCustomise::*Button;
    std::vector<engine::Handle<engine::ui::Button>> MenuCustomise::*Items;
    std::vector<engine::Handle<engine::GameObject>> MenuCustomise::*Ticks;
    std::int32_t (*Current)();
    bool (*Unlocked)(int);
};

// Rows are also picked by position further down: 0 is the tails, 1 the saddles, 2 the manes.
constexpr std::array kTabs{
    Tab{Kind::Tails, &MenuCustomise::TailsTab, &MenuCustomise::TailButtons,
        &MenuCustomise::TailTicks, &SaveData::CurrentTail, &SaveData::TailUnlocked},
    Tab{Kind::Saddles, &MenuCustomise::SaddlesTab, &MenuCustomise::SaddleButtons,
        &MenuCustomise::SaddleTicks, &SaveData::CurrentSaddle, &SaveData::SaddleUnlocked},
    Tab{Kind::Mane, &MenuCustomise::ManeTab, &MenuCustomise::ManeButtons, &MenuCustomise::ManeTicks,
        &SaveData::CurrentMane, &SaveData::ManeUnlocked},
};

// Returns the runner's own list, not a copy, so the reference is good only while the runner lives.
// Any kind other than tails and saddles gets the manes.
const std::vector<std::shared_ptr<CharacterAttachments>>& ItemsOf(const GamePlayer& runner,
                                                                  Kind kind) {
    return kind == Kind::Tails     ? runner.TailAttachments
           : kind == Kind::Saddles ? runner.SaddleAttachments
                                   : runner.ManeAttachments;
}

TEST(Customise, EveryItemAtItsPriceIsBoughtEquippedAndKeptAndOneCoinLessBuysNothing) {
    // Made outside both processes, so that the folder is still there for the second one to read.
    const rig::TempFolder save;
    // SaveData is reached through static functions, so values could linger in memory within one
    // process. With the purchases made in a process of their own, what the second one finds must
    // have come from the folder.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        OpenCustomise(store);
        MenuCustomise& screen = *store.customise;
        for (const Tab& tab : kTabs) {
            store.menus.TapOn(*(screen.*tab.Button));
            const auto& items = ItemsOf(*store.runner, tab.Of);
            // The loop uses one index for both lists, so a difference in length has to stop the
            // test before anything is indexed.
            ASSERT_EQ(items.size(), (screen.*tab.Items).size());
            for (std::size_t i = 1; i < items.size(); ++i) {  // the first of each is owned
                SCOPED_TRACE(screen.currentAttachmentType + " " + std::to_string(i));
                const int price = items[i]->Price;
                // One coin short: for an item at 500 the player holds 499, and after the refused
                // buy must still hold 499.
                SaveData::SetCoins(price - 1);
                store.menus.TapOn(*(screen.*tab.Items)[i]);
                EXPECT_EQ(screen.buyBttnText->String(), std::to_string(price));
                store.menus.TapOn(*screen.BuyButton);
                EXPECT_FALSE(tab.Unlocked(int(i)));
                EXPECT_EQ(SaveData::Coins(), price - 1);
                EXPECT_FALSE(store.menus.menus->m_MenuNotEnoughCoins->IsPanelShowing());

                SaveData::SetCoins(price);
                // The item is not tapped again: the refused buy must have left it selected. The
                // coins match the price exactly, so 0 remain.
                store.menus.TapOn(*screen.BuyButton);
                EXPECT_EQ(SaveData::Coins(), 0);
                EXPECT_TRUE(tab.Unlocked(int(i)));
                EXPECT_EQ(tab.Current(), int(i));
                EXPECT_TRUE((screen.*tab.Ticks)[i]->ActiveSelf());
                EXPECT_FALSE(screen.BuyBttn->ActiveSelf());
                EXPECT_TRUE(screen.SelectBttn->ActiveSelf());
            }
        }
        SaveData::SaveAll();
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        for (const Tab& tab : kTabs)
            for (const auto& item : ItemsOf(*store.runner, tab.Of)) EXPECT_TRUE(item->isOwned);
        EXPECT_TRUE(SaveData::TailUnlocked(22));    // tail 23
        EXPECT_TRUE(SaveData::SaddleUnlocked(16));  // saddle 16
        // Each purchase also equips, and the loop climbs through the indices, so the last item of
        // each kind ends up worn: 22 of 23 tails, 16 of 17 saddles and 7 of 8 manes, counting from
        // 0.
        EXPECT_EQ(SaveData::CurrentTail(), 22);
        EXPECT_EQ(SaveData::CurrentSaddle(), 16);
        EXPECT_EQ(SaveData::CurrentMane(), 7);
    }));
}

// A null pet, or one without an AttachmentManager, counts as showing no saddle. A false result
// therefore means something only after the same pet has given true, which is why the test below
// checks for the saddle first.
bool ShowsAnySaddle(const engine::GameObject* pet) {
    const auto* slots = pet ? pet->GetComponentInChildren<AttachmentManager>(true) : nullptr;
    if (!slots) return false;
    // The list holds pointers to the three slots, and a slot with nothing in it is passed over.
    for (const auto* saddle : {&slots->Saddle1, &slots->Saddle2, &slots->Saddle3})
        if (*saddle && (*saddle)->Owner().ActiveSelf()) return true;
    return false;
}

TEST(Customise, APreviewDressesBothPetsAndBackPutsTheEquippedItemsBack) {
    const rig::TempFolder save;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        SaveData::SetSaddleUnlocked(3, true);
        SaveData::SetCurrentSaddle(3);
        SaveData::SaveAll();
    }));
    // The runner reads the equipped items when the scene wakes.
    StoreStage store{save.Path()};
    OpenCustomise(store);
    MenuCustomise& screen = *store.customise;
    const auto pets = {store.pets->GetCharacter(), store.pets->GetCharacterPersonalization()};
    for (const engine::GameObject* pet : pets) EXPECT_TRUE(ShowsAnySaddle(pet));

    store.menus.TapOn(*screen.SaddlesTab);
    store.menus.TapOn(*screen.SaddleButtons[0]);  // the empty saddle, owned from the start
    for (const engine::GameObject* pet : pets) EXPECT_FALSE(ShowsAnySaddle(pet));
    EXPECT_EQ(screen.buyBttnText->String(), "Select");

    store.menus.TapOn(*screen.BackButton);
    store.Settle();
    // Index 0 was only tried on, so the runner must be back at 3, the saddle that was saved as
    // worn.
    EXPECT_EQ(store.runner->CurrentSaddleAttachmentInMenu, 3);
    // The pets are asked for again instead of reusing the earlier pointers, so the check does not
    // depend on the same objects surviving the way back.
    for (const engine::GameObject* pet :
         {store.pets->GetCharacter(), store.pets->GetCharacterPersonalization()})
        EXPECT_TRUE(ShowsAnySaddle(pet));
    EXPECT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(store.pets));
}

TEST(Customise, TheEquippedItemShowsTheIndicatorAndEachTabTellsOfTheItemItsBuyTakes) {
    StoreStage store;
    SaveData::SetCoins(100000);
    OpenCustomise(store);
    MenuCustomise& screen = *store.customise;
    GamePlayer& runner = *store.runner;
    store.menus.TapOn(*screen.TailButtons[0]);  // the equipped tail
    EXPECT_FALSE(screen.BuyBttn->ActiveSelf());
    EXPECT_TRUE(screen.SelectBttn->ActiveSelf());

    // A tail bought: the saddles and the manes no longer speak of it.
    store.menus.TapOn(*screen.TailButtons[9]);
    store.menus.TapOn(*screen.BuyButton);
    ASSERT_EQ(SaveData::CurrentTail(), 9);
    // The other two kinds come first, since they are the ones that might still show the tail's
    // text; the tails follow to show that their own tab does describe the purchase.
    for (const Tab& tab : {kTabs[1], kTabs[2], kTabs[0]}) {
        SCOPED_TRACE(int(tab.Of));
        store.menus.TapOn(*(screen.*tab.Button));
        const auto& items = ItemsOf(runner, tab.Of);
        EXPECT_EQ(screen.nameTxt->String(), items[std::size_t(tab.Current())]->Name);
        EXPECT_EQ(screen.petDescription->String(), items[std::size_t(tab.Current())]->Description);
        EXPECT_FALSE(screen.BuyBttn->ActiveSelf());  // it is worn
        EXPECT_TRUE(screen.SelectBttn->ActiveSelf());
    }

    // A saddle looked at, a tail looked at, back to the saddles: the price shown, with its coin,
    // is the saddle's, and it is the saddle that the buy takes.
    const int saddle = 7;
    const CharacterAttachments& looked = *runner.SaddleAttachments[saddle];
    // An owned saddle would show "Select" in place of a price and cost nothing, and the checks
    // below would have nothing to measure.
    ASSERT_FALSE(looked.isOwned);
    store.menus.TapOn(*screen.SaddlesTab);
    store.menus.TapOn(*screen.SaddleButtons[saddle]);
    store.menus.TapOn(*screen.TailsTab);
    store.menus.TapOn(*screen.TailButtons[2]);
    store.menus.TapOn(*screen.SaddlesTab);
    EXPECT_EQ(screen.nameTxt->String(), looked.Name);
    EXPECT_EQ(screen.buyBttnText->String(), std::to_string(looked.Price));
    EXPECT_TRUE(screen.coin->ActiveSelf());
    // Read afresh, because tail 9 has already been paid for out of the 100000. From here only the
    // saddle's price may go: with 1000 coins and a saddle at 300, 700 must be left.
    const int coins = SaveData::Coins();
    store.menus.TapOn(*screen.BuyButton);
    EXPECT_EQ(SaveData::Coins(), coins - looked.Price);
    EXPECT_EQ(SaveData::CurrentSaddle(), saddle);

    // An owned saddle says "Select", with no coin beside it.
    store.menus.TapOn(*screen.SaddleButtons[0]);
    EXPECT_EQ(screen.buyBttnText->String(), "Select");
    EXPECT_FALSE(screen.coin->ActiveSelf());
}

// Every owned item has its tick; the worn one of each kind has the worn mark as well, and only
// it, so the player can tell what the pet has on.
TEST(Customise, OnlyTheWornItemOfEachKindHasTheWornMark) {
    StoreStage store;
    SaveData::SetCoins(100000);
    OpenCustomise(store);
    MenuCustomise& screen = *store.customise;
    // Collects the index of every mark that is showing. Comparing the result with a list of one
    // checks both that the right mark is on and that no other is.
    const auto marked = [&](const std::vector<engine::Handle<engine::GameObject>>& marks) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->ActiveSelf()) shown.push_back(int(i));
        return shown;
    };
    EXPECT_EQ(marked(screen.TailWorn), std::vector<int>{SaveData::CurrentTail()});
    EXPECT_EQ(marked(screen.SaddleWorn), std::vector<int>{SaveData::CurrentSaddle()});
    EXPECT_EQ(marked(screen.ManeWorn), std::vector<int>{SaveData::CurrentMane()});

    store.menus.TapOn(*screen.TailButtons[9]);
    EXPECT_EQ(marked(screen.TailWorn), std::vector<int>{0});  // a look is not a wear
    store.menus.TapOn(*screen.BuyButton);
    EXPECT_EQ(marked(screen.TailWorn), std::vector<int>{9});
    EXPECT_TRUE(screen.TailTicks[9]->ActiveSelf());
    // Tail 0 is no longer worn but is still owned, so it keeps its tick and loses only the worn
    // mark.
    EXPECT_TRUE(screen.TailTicks[0]->ActiveSelf());

    store.menus.TapOn(*screen.TailButtons[0]);
    store.menus.TapOn(*screen.BuyButton);  // "Select": worn again, nothing bought
    EXPECT_EQ(marked(screen.TailWorn), std::vector<int>{0});
}

}  // namespace
