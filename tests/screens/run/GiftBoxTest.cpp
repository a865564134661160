/*
 * Tests the gift boxes at two levels: the prize rules, called directly with fixed draws, and the
 * box screens, driven by taps and the back key on a store stage. In the screen tests the number of
 * unopened boxes goes into the save first, and sending the runner to the death menu then stacks
 * the boxes above the results. Opening a box pays into the save at once, and its continue button
 * appears about a second later. What a box gave is found by comparing the save before and after,
 * since the prizes there are random.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/store/StoreStage.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "screens/run/GiftBoxPrizes.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"

namespace {

using GiftBoxPrizes::Draw;
using GiftBoxPrizes::Prize;
using stage::StoreStage;
using testing::ElementsAre;

// Everything a prize can change in the save, to see what one box paid.
struct Stock {
    // Now() fills these by position, and all of them are ints, so a change of order here must be
    // made there too: a mix-up would compile and count one prize as another.
    int Coins, Gems, Shields, HeadStarts, Carrots, HorseShoes, Horns;
    static Stock Now() {
        return {SaveData::Coins(),      SaveData::Gems(),    SaveData::Helmet(),
                SaveData::SuperBoost(), SaveData::Carrots(), SaveData::HorseShoes(),
                SaveData::Horns()};
    }
    // Compares every field, so any payment at all, in whatever kind, makes two stocks differ.
    bool operator==(const Stock&) const = default;
};

// Only adds pets and never locks one again, so calls within a test build on each other.
void Own(std::initializer_list<int> pets) {
    for (int pet : pets) SaveData::SetPetUnlocked(pet, true);
}

TEST(GiftBoxDraw, EachDrawAtItsBoundariesGivesItsPrize) {
    // The stage isn't used by name, but the draw also depends on which pets are owned, and the
    // cases below count on starting with none of them unlocked.
    StoreStage store;
    struct Case {
        Draw draw;
        bool germany;
        Prize expected;
    };
    // The first number picks the band: 0 is the jackpot, 1 to 499,999 a collectible, 500,000 to
    // 849,999 a small prize, and 850,000 to 999,999 a big one. The second number picks among the
    // three prizes of the first two bands, and the third tells big coins from a gem. The cases sit
    // on the edges, so a band moved by one fails.
    const std::vector<Case> cases{
        {{0, 0, 0}, false, Prize::Jackpot},
        {{1, 0, 0}, false, Prize::Carrot},
        {{499'999, 1, 0}, false, Prize::HorseShoe},
        {{499'999, 2, 0}, false, Prize::Horn},
        {{500'000, 0, 0}, false, Prize::SmallCoins},
        {{849'999, 1, 0}, false, Prize::Shield},
        {{849'999, 2, 0}, false, Prize::HeadStart},
        {{850'000, 0, 0}, false, Prize::BigCoins},
        {{999'999, 0, 1}, false, Prize::Gem},
        // The German variants: shields and head starts for the collectibles, and doubled.
        {{1, 0, 0}, true, Prize::Carrot},
        {{1, 1, 0}, true, Prize::Shield},
        {{1, 2, 0}, true, Prize::HeadStart},
        {{600'000, 0, 0}, true, Prize::SmallCoins},
        {{600'000, 1, 0}, true, Prize::DoubleShield},
        {{600'000, 2, 0}, true, Prize::DoubleHeadStart},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GiftBoxPrizes::GiftBox(c.draw, c.germany), c.expected)
            << c.draw.a << " " << c.draw.b << " " << c.germany;

    // Ownership grows from here to the end of the test, so each check holds for all the pets
    // unlocked above it and the order of these lines can't be changed.
    Own({7});  // Sweetie, but not Shadow: the collectibles go on
    EXPECT_EQ(GiftBoxPrizes::GiftBox({499'999, 2, 0}, false), Prize::Horn);
    Own({5});  // with Snowy owned a carrot's draw is a horseshoe, or in Germany a shield
    EXPECT_EQ(GiftBoxPrizes::GiftBox({10, 0, 0}, false), Prize::HorseShoe);
    EXPECT_EQ(GiftBoxPrizes::GiftBox({10, 0, 0}, true), Prize::Shield);
    Own({6});  // with Sugar Lump owned every collectible left is a horn
    EXPECT_EQ(GiftBoxPrizes::GiftBox({10, 1, 0}, false), Prize::Horn);
    Own({4, 2});  // Sweetie, Shadow and the donkey: small prizes instead
    EXPECT_EQ(GiftBoxPrizes::GiftBox({499'999, 1, 0}, false), Prize::Shield);
    // Owning the pets changes only what the collectible band gives. A first number of 0 still pays
    // the jackpot.
    EXPECT_EQ(GiftBoxPrizes::GiftBox({0, 1, 0}, false), Prize::Jackpot);
}

TEST(GiftBoxDraw, TheMegaBoxHasNoJackpotAndKeepsGivingCollectibles) {
    StoreStage store;
    // All five pets that turn the gift box's collectibles into small prizes are owned here, so the
    // carrot, horseshoe and horn below show that the mega box ignores them. Its collectible band
    // also starts at 0, where the gift box has its jackpot.
    Own({2, 4, 5, 6, 7});
    EXPECT_EQ(GiftBoxPrizes::MegaBox({0, 0, 0}, false), Prize::Carrot);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({499'999, 1, 0}, false), Prize::HorseShoe);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({499'999, 2, 0}, false), Prize::Horn);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({499'999, 1, 0}, true), Prize::Shield);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({499'999, 2, 0}, true), Prize::HeadStart);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({500'000, 1, 0}, true), Prize::DoubleShield);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({849'999, 0, 0}, false), Prize::SmallCoins);
    EXPECT_EQ(GiftBoxPrizes::MegaBox({850'000, 0, 1}, false), Prize::Gem);
}

TEST(GiftBoxDraw, OverManyBoxesThePrizesFollowTheirOdds) {
    StoreStage store;
    int collectibles = 0, small = 0, big = 0;
    // With this many boxes, chance moves a share of one half by about 0.0035 (one standard
    // deviation), so the tolerance of 0.02 is more than five times that. A correct draw
    // practically never fails, while a band off by a few hundredths does.
    constexpr int kBoxes = 20000;
    for (int i = 0; i < kBoxes; ++i) {
        switch (GiftBoxPrizes::GiftBox(Draw::Random(), false)) {
            case Prize::Carrot:
            case Prize::HorseShoe:
            case Prize::Horn:
                ++collectibles;
                break;
            case Prize::BigCoins:
            case Prize::Gem:
                ++big;
                break;
            // Takes the small coins, shields and head starts. A jackpot would land here too, but
            // it is far too rare to shift the share.
            default:
                ++small;
        }
    }
    EXPECT_NEAR(collectibles / double(kBoxes), 0.5, 0.02);
    EXPECT_NEAR(small / double(kBoxes), 0.35, 0.02);
    EXPECT_NEAR(big / double(kBoxes), 0.15, 0.02);
}

TEST(GiftBoxPrizes, CollectiblesUnlockTheirPetsAtTheirCounts) {
    StoreStage store;
    // One short of the last step, to catch the edge: the first carrot makes 24 and pet 5 stays
    // locked, the second makes 25 and unlocks it. The horseshoes and horns below start one under
    // their counts, 100 and 500.
    SaveData::SetCarrots(23);
    GiftBoxPrizes::Grant(Prize::Carrot);
    EXPECT_FALSE(SaveData::PetUnlocked(5));
    GiftBoxPrizes::Grant(Prize::Carrot);
    EXPECT_TRUE(SaveData::PetUnlocked(5));
    SaveData::SetHorseShoes(99);
    GiftBoxPrizes::Grant(Prize::HorseShoe);
    EXPECT_TRUE(SaveData::PetUnlocked(6));
    SaveData::SetHorns(499);
    GiftBoxPrizes::Grant(Prize::Horn);
    EXPECT_TRUE(SaveData::PetUnlocked(7));

    // The balance is cleared first, so the total afterwards is the jackpot alone.
    SaveData::SetCoins(0);
    GiftBoxPrizes::Grant(Prize::Jackpot);
    EXPECT_EQ(SaveData::Coins(), 100'000);
    GiftBoxPrizes::Grant(Prize::DoubleHeadStart);
    EXPECT_EQ(SaveData::SuperBoost(), 2);
}

TEST(GiftBox, ATapOpensTheBoxOncePaysOnePrizeAndShowsItsModelAndThenContinue) {
    StoreStage store;
    // The box has to be in the save before the run ends, because that is when the screens for it
    // are stacked.
    SaveData::SetUnopenedBoxes(1);
    store.runner->SendToDeathMenu();
    store.Settle();
    MenuGiftBox& box = *store.giftBox;
    ASSERT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(&box));
    const Stock before = Stock::Now();
    store.menus.TapOn(*box.tapBtn);
    // Read straight after the tap: the prize is already paid before the model and the continue
    // button have come up, so leaving early can't lose it.
    const Stock paid = Stock::Now();
    EXPECT_NE(paid, before);
    EXPECT_TRUE(box.Opened());
    ASSERT_TRUE(box.reward);
    EXPECT_FALSE(box.continueBtn->Owner().ActiveSelf());
    // The button stays hidden for about a second after the opening, and 1.1 seconds is enough for
    // it to appear.
    store.menus.game.Run(1.1);
    EXPECT_TRUE(box.continueBtn->Owner().ActiveSelf());
    EXPECT_TRUE(box.youWon->ActiveSelf());

    // The direct call goes round the button, so the screen itself has to refuse a second opening.
    // The back press that follows finds the box open and moves on, again paying nothing.
    box.TapClick();  // a box opens once, however it is asked
    store.menus.PressBack();
    store.menus.game.Frames(2);
    EXPECT_EQ(Stock::Now(), paid);
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("EndOfRun"));
}

TEST(GiftBox, TheBackKeyOpensAClosedBoxOfEitherKindInsteadOfLosingIt) {
    StoreStage store;
    SaveData::SetUnopenedBoxes(1);
    SaveData::SetUnopenedMegaBoxes(1);
    store.runner->SendToDeathMenu();
    store.Settle();
    ASSERT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(store.megaBox));
    const Stock before = Stock::Now();
    // The key means two things: on a closed box it opens and pays, on an open one it goes on. The
    // mega box lies on top, so it takes the first two presses and the gift box the third.
    store.menus.PressBack();
    EXPECT_TRUE(store.megaBox->Opened());
    EXPECT_NE(Stock::Now(), before);
    EXPECT_TRUE(store.megaBox->reward1 && store.megaBox->reward2 && store.megaBox->reward3);
    store.menus.PressBack();  // open, it goes on to the next box
    store.Settle();
    ASSERT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(store.giftBox));
    EXPECT_FALSE(store.giftBox->Opened());
    store.menus.PressBack();
    EXPECT_TRUE(store.giftBox->Opened());
}

TEST(GiftBox, AfterARunTheMegaBoxShowsFirstThenEachGiftBoxThenTheEndOfRunScreen) {
    StoreStage store;
    SaveData::SetUnopenedBoxes(3);
    SaveData::SetUnopenedMegaBoxes(2);
    store.runner->SendToDeathMenu();
    store.Settle();
    // The stack reads from the bottom up, so the boxes open from right to left and the results
    // come last. The three gift boxes are three entries of one screen, while the mega boxes make a
    // single entry.
    EXPECT_THAT(store.menus.Stack(), ElementsAre("EndOfRun", "MenuGiftBox", "MenuGiftBox",
                                                 "MenuGiftBox", "MenuMegaGiftBox"));
    // Both counts are already zero while every box is still closed, so from here on the boxes
    // exist only as stack entries.
    EXPECT_EQ(SaveData::UnopenedBoxes(), 0);
    EXPECT_EQ(SaveData::UnopenedMegaBoxes(), 0);
    std::vector<std::string> opened;
    while (store.menus.menus->TopMenu() !=
           static_cast<IMenu*>(store.menus.menus->m_MenuDeath.Get())) {
        IMenu* top = store.menus.menus->TopMenu();
        ASSERT_TRUE(top && top->IsPanelShowing());
        // Both kinds of box share this base, so one loop can open either. A top menu that is
        // neither a box nor the results ends the test here instead of looping for good.
        auto* box = dynamic_cast<GiftBoxScreen*>(top);
        ASSERT_NE(box, nullptr);
        opened.push_back(top->Owner().Name());
        store.menus.TapOn(*box->tapBtn);
        store.menus.game.Run(1.1);
        ASSERT_TRUE(box->continueBtn->Owner().ActiveSelf());
        store.menus.TapOn(*box->continueBtn);
        store.Settle();
    }
    EXPECT_THAT(opened,
                ElementsAre("MenuMegaGiftBox", "MenuGiftBox", "MenuGiftBox", "MenuGiftBox"));
}

// Two boxes after a run, the first opened and its continue up.
MenuGiftBox& OpenTheFirstOfTwo(StoreStage& store) {
    // The returned reference is to the stage's own screen, so it is valid only as long as the
    // store passed in.
    SaveData::SetUnopenedBoxes(2);
    store.runner->SendToDeathMenu();
    store.Settle();
    MenuGiftBox& box = *store.giftBox;
    store.menus.TapOn(*box.tapBtn);
    store.menus.game.Run(1.1);
    return box;
}

TEST(GiftBox, TheContinueOfOneBoxDoesNotComeUpEarlyOnTheNext) {
    StoreStage store;
    MenuGiftBox& box = OpenTheFirstOfTwo(store);
    store.menus.TapOn(*box.continueBtn);  // the second box is the same screen, shown anew
    store.Settle();
    // Waits longer than the 1.1 seconds a continue button takes, so a reveal still running from
    // the first box would have shown itself on the second, closed one.
    store.menus.game.Run(1.5);
    EXPECT_FALSE(box.Opened());
    EXPECT_FALSE(box.continueBtn->Owner().ActiveSelf());
}

// The back key's slide ends in a pop of its own: a continue taken meanwhile would make two, and
// the second would take the next box, or the results, with it.
TEST(GiftBox, AContinueTappedAsTheBackKeySlidesTheBoxAwayIsIgnored) {
    StoreStage store;
    MenuGiftBox& box = OpenTheFirstOfTwo(store);
    store.menus.PressBack();
    // Tapped before any time has been given to the slide. One pop leaves the second box above the
    // results; a second pop would leave the results alone.
    store.menus.TapOn(*box.continueBtn);
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), ElementsAre("EndOfRun", "MenuGiftBox"));
    EXPECT_TRUE(box.IsPanelShowing());
}

TEST(GiftBox, InGermanyBoxesGiveShieldsAndHeadStartsForCollectiblesAndDoubleTheSmallPrizes) {
    StoreStage store;
    // The country has to be set before a box is opened, since it decides which prizes that box can
    // hold.
    PluginInterface::HouseAdInstance().m_CountryCode = "DE";
    for (int box = 0; box < 40; ++box) {
        store.menus.menus->PushGiftBoxMenu(true);
        store.Settle();
        const Stock before = Stock::Now();
        store.menus.TapOn(*store.giftBox->tapBtn);
        const Stock after = Stock::Now();
        // The draws are random, so each box is held only to what a German one may do: no horseshoe
        // or horn, and at most two shields or head starts. Carrots are left out because Germany
        // still gives them.
        EXPECT_EQ(after.HorseShoes, before.HorseShoes);
        EXPECT_EQ(after.Horns, before.Horns);
        const int shields = after.Shields - before.Shields;
        const int headStarts = after.HeadStarts - before.HeadStarts;
        EXPECT_TRUE(shields == 0 || shields == 1 || shields == 2);
        EXPECT_TRUE(headStarts == 0 || headStarts == 1 || headStarts == 2);
        store.menus.game.Run(1.1);
        store.menus.TapOn(*store.giftBox->continueBtn);
        store.Settle();
    }
    EXPECT_TRUE(ZQConsentForm::isGermany());
    EXPECT_GT(SaveData::Helmet() + SaveData::SuperBoost(), 0);
}

}  // namespace

namespace {

// What a box paid, read back from the save, by the names the player should see.
std::string PaidAs(const Stock& before, const Stock& after) {
    // Puts the amount before the right form of the word: 1 gives "1 gem" and 2 gives "2 rainbow
    // shields".
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (after.Coins != before.Coins) {
        const int coins = after.Coins - before.Coins;
        // Only three amounts of coins are told apart, so any gain other than 500 or 5,000 is named
        // as the jackpot.
        return coins == 500 ? "500 coins" : coins == 5000 ? "5,000 coins" : "100,000 coins";
    }
    if (after.Gems != before.Gems) return count(after.Gems - before.Gems, "gem", "gems");
    if (after.Shields != before.Shields)
        return count(after.Shields - before.Shields, "rainbow shield", "rainbow shields");
    if (after.HeadStarts != before.HeadStarts)
        return count(after.HeadStarts - before.HeadStarts, "head start", "head starts");
    if (after.Carrots != before.Carrots) return "a carrot";
    if (after.HorseShoes != before.HorseShoes) return "a horseshoe";
    // What is left when nothing else changed. The function relies on one box having paid exactly
    // one prize between the two readings; with no change at all it would also answer a horn.
    return "a horn";
}

}  // namespace

// The player sees what the box gave, by name and amount, and the balance it went into.
TEST(GiftBox, AnOpenedBoxNamesItsPrizeAndShowsTheBalanceItWentInto) {
    for (const bool germany : {false, true}) {
        // Each country starts on a fresh stage with its own set of names, so neither can lean on
        // the other's prizes.
        StoreStage store;
        PluginInterface::HouseAdInstance().m_CountryCode = germany ? "DE" : "GB";
        std::set<std::string> seen;
        for (int opened = 0; opened < 30; ++opened) {
            store.menus.menus->PushGiftBoxMenu(true);
            store.Settle();
            MenuGiftBox& box = *store.giftBox;
            EXPECT_TRUE(store.menus.topBar->panel->ActiveInHierarchy());
            // The name must stay hidden while the box is closed and appear only with the reveal.
            EXPECT_FALSE(box.prizeText->Owner().ActiveInHierarchy());
            const Stock before = Stock::Now();
            store.menus.TapOn(*box.tapBtn);
            const Stock after = Stock::Now();
            store.menus.game.Run(1.1);
            EXPECT_TRUE(box.prizeText->Owner().ActiveInHierarchy());
            EXPECT_EQ(box.prizeText->String(), PaidAs(before, after));
            // The balance is compared as plain digits, without the separators that a prize such as
            // "5,000 coins" carries.
            EXPECT_EQ(store.menus.topBar->coinsTxt->String(), std::to_string(SaveData::Coins()));
            seen.insert(box.prizeText->String());
            store.menus.TapOn(*box.continueBtn);
            store.Settle();
        }
        // Thirty boxes have to give at least four different names, so a text stuck on one prize
        // would be noticed.
        EXPECT_GE(seen.size(), 4u);
    }

    // The mega box names its three prizes, in the order they stand.
    StoreStage store;
    // The mega box goes through the end of a run, as in play, and not through a direct push like
    // the gift boxes above.
    SaveData::SetUnopenedMegaBoxes(1);
    store.runner->SendToDeathMenu();
    store.Settle();
    MenuMegaGiftBox& mega = *store.megaBox;
    ASSERT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(&mega));
    store.menus.TapOn(*mega.tapBtn);
    store.menus.game.Run(1.1);
    EXPECT_TRUE(mega.prizeText->Owner().ActiveInHierarchy());
    const std::string& names = mega.prizeText->String();
    std::size_t joins = 0;
    // Counts the joins between the names: three prizes need two. Each search starts one past the
    // last find, so no join is counted twice.
    for (std::size_t at = names.find(" + "); at != std::string::npos;
         at = names.find(" + ", at + 1))
        ++joins;
    EXPECT_EQ(joins, 2u) << names;
}
