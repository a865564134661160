/*
 * Spins the prize wheel and checks that the payment, the segment it stops on, the message box and
 * the buttons agree. A spin pays as it starts, turns with its buttons hidden and the back key
 * ignored, then announces the prize in a box whose Ok brings the buttons back. Wallet snapshots
 * around these moments show what was paid and when. Some tests start the spin routine directly,
 * while those about the video or the top bar go through the button and an advert, which needs
 * StartAdverts first.
 */
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/StoreStage.h"
#include "platform/Reachability.h"
#include "save/SaveData.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "services/VideoRewardHelper.h"

namespace {

using Kind = CardRewards::RewardType;
using stage::StoreStage;

// What the player holds, to see what a spin paid.
struct Wallet {
    // The save uses other names for two of these: Shields is read from Helmet and HeadStarts from
    // SuperBoost. Now() fills the fields by position, so its order must follow this declaration.
    int Coins, Gems, Shields, HeadStarts;
    static Wallet Now() {
        return {SaveData::Coins(), SaveData::Gems(), SaveData::Helmet(), SaveData::SuperBoost()};
    }
};

// This skips the button and the advert, so tests that call it can do without StartAdverts.
void StartPaidSpin(MenuWheelSpin& wheel) {
    // The video flow starts the spin on its own object once the video has been watched.
    VideoRewardHelper::Instance()->StartRoutine(wheel.Spin());
}

bool Visible(const engine::Handle<engine::ui::Button>& button) {
    // The whole hierarchy counts, so a button under a hidden parent is not visible even if it is
    // active itself.
    return button->Owner().ActiveInHierarchy();
}

TEST(Wheel, EachPrizeIsPaidBeforeTheTurnAndTheWheelStopsOnItsPaintedSegment) {
    StoreStage store;
    store.Open(&NMenuManager::DisplaySpinWheel);
    MenuWheelSpin& wheel = *store.wheel;
    std::set<std::string> seen;
    // The test does not choose the prizes, so it spins until all nine texts have turned up. The
    // limit of 400 ends the loop if one never does, and the count after the loop then fails.
    for (int spin = 0; spin < 400 && seen.size() < 9; ++spin) {
        // The snapshot must come before the spin starts, because the prize is already paid two
        // frames later, while the wheel is turning.
        const Wallet before = Wallet::Now();
        StartPaidSpin(wheel);
        store.menus.game.Frames(2);
        ASSERT_TRUE(wheel.IsSpinning());
        const Wallet paid = Wallet::Now();
        const std::string prize = wheel.PrizeText->String();
        seen.insert(prize);
        // Each entry changes exactly one field of the snapshot. With 10 gems before, "5 GEMS!"
        // expects 15 and the other three values unchanged, so comparing all four also catches a
        // prize paid twice or into the wrong balance.
        const std::map<std::string, Wallet> expected{
            {"5000 COINS!", {before.Coins + 5000, before.Gems, before.Shields, before.HeadStarts}},
            {"2000 COINS!", {before.Coins + 2000, before.Gems, before.Shields, before.HeadStarts}},
            {"500 COINS!", {before.Coins + 500, before.Gems, before.Shields, before.HeadStarts}},
            {"100 COINS!", {before.Coins + 100, before.Gems, before.Shields, before.HeadStarts}},
            {"5 GEMS!", {before.Coins, before.Gems + 5, before.Shields, before.HeadStarts}},
            {"3 GEMS!", {before.Coins, before.Gems + 3, before.Shields, before.HeadStarts}},
            {"50 GEMS!", {before.Coins, before.Gems + 50, before.Shields, before.HeadStarts}},
            {"SHIELD!", {before.Coins, before.Gems, before.Shields + 1, before.HeadStarts}},
            {"SUPER BOOST!", {before.Coins, before.Gems, before.Shields, before.HeadStarts + 1}},
        };
        // An unknown text ends the test here, before at() would throw on it.
        ASSERT_TRUE(expected.contains(prize)) << prize;
        const Wallet want = expected.at(prize);
        EXPECT_EQ(paid.Coins, want.Coins) << prize;
        EXPECT_EQ(paid.Gems, want.Gems) << prize;
        EXPECT_EQ(paid.Shields, want.Shields) << prize;
        EXPECT_EQ(paid.HeadStarts, want.HeadStarts) << prize;

        // A window is the range of distances, both ends included, that belongs to the rarity and
        // segment drawn. It also names the stop where the pointer must come to rest.
        const MenuWheelSpin::Window* window = MenuWheelSpin::WindowOf(wheel.rarity, wheel.segment);
        ASSERT_NE(window, nullptr);
        EXPECT_GE(wheel.distanceToSpin, window->From);
        EXPECT_LE(wheel.distanceToSpin, window->To);
        ASSERT_TRUE(store.menus.game.RunUntil([&] { return !wheel.IsSpinning(); }, 10));
        EXPECT_GT(wheel.distanceTraveled, wheel.totalDistance - 1);
        // For a distanceToSpin of 90 the total is 1890, and the check above wants more than 1889
        // travelled, so the wheel may stop at most one unit short.
        EXPECT_EQ(wheel.totalDistance, 1800.0f + float(wheel.distanceToSpin));
        // The pointer rests on the painted segment, which still shows what was won.
        const MenuWheelSpin::Segment stop = wheel.SegmentAtPointer();
        EXPECT_EQ(stop, window->Stop) << prize;
        const auto index = std::size_t(stop);
        for (int kind = 0; kind < 9; ++kind) {
            const MenuWheelSpin::Prize& painted = MenuWheelSpin::PrizeOf(Kind(kind));
            // The prize is found again by its text, so the label and sprite expected at the stop
            // come from the prize table and not from the wheel's own state. Sprite is a member
            // pointer, which picks the sprite name out of this wheel's card.
            if (painted.Text != prize) continue;
            EXPECT_EQ(wheel.card.Texts[index]->String(), painted.Label) << prize;
            EXPECT_EQ(wheel.card.Segments[index]->SpriteName(), wheel.card.*painted.Sprite);
        }

        ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
        EXPECT_EQ(store.menus.box->MainTextLabel->String(), "You've Won " + prize + "!");
        EXPECT_FALSE(Visible(wheel.HomeBtn));
        // The box has to be closed before the next pass, since the buttons return only after its
        // Ok.
        store.menus.TapOn(*store.menus.box->ButtonOk);
        store.menus.game.Frames(2);
        EXPECT_TRUE(Visible(wheel.HomeBtn));
        EXPECT_TRUE(Visible(wheel.TapToSpin));
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(Wheel, WhileItTurnsTheWheelCannotBeSpunAgainOrLeft) {
    StoreStage store;
    store.Open(&NMenuManager::DisplaySpinWheel);
    MenuWheelSpin& wheel = *store.wheel;
    StartPaidSpin(wheel);
    store.menus.game.Frames(3);
    // Taken after the payment, so any later change in coins or gems would be a second payout for
    // the same turn.
    const Wallet paid = Wallet::Now();
    EXPECT_FALSE(Visible(wheel.HomeBtn));
    EXPECT_FALSE(Visible(wheel.TapToSpin));
    store.menus.PressBack();
    StartPaidSpin(wheel);  // a second payout for the same turn
    store.menus.game.Frames(3);
    EXPECT_EQ(Wallet::Now().Coins, paid.Coins);
    EXPECT_EQ(Wallet::Now().Gems, paid.Gems);
    EXPECT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(&wheel));
}

TEST(Wheel, WhenTheWinCannotShowItsButtonsComeBackAtOnce) {
    StoreStage store;
    store.Open(&NMenuManager::DisplaySpinWheel);
    MenuWheelSpin& wheel = *store.wheel;
    StartPaidSpin(wheel);
    store.menus.game.Frames(3);
    // The box opens in mid-turn and stays up, so the win cannot be announced and no Ok for it will
    // ever bring the buttons back. The wheel has to restore them itself when it stops, and must
    // leave the other box's text alone.
    ZQMsgBox::Show("Video Advert", "No Video Available");  // some other box is up
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !wheel.IsSpinning(); }, 10));
    EXPECT_TRUE(Visible(wheel.HomeBtn));
    EXPECT_TRUE(Visible(wheel.TapToSpin));
    EXPECT_EQ(store.menus.box->MainTextLabel->String(), "No Video Available");
}

TEST(Wheel, AWatchedVideoSpinsTheWheelAndARefusedOrShortOneLeavesItsButtons) {
    StoreStage store;
    ASSERT_TRUE(store.StartAdverts());
    store.Open(&NMenuManager::DisplaySpinWheel);
    MenuWheelSpin& wheel = *store.wheel;

    store.menus.TapOn(*wheel.TapToSpin);  // a video closed before its end pays nothing
    ASSERT_TRUE(store.menus.adverts->FullScreenShowing());
    // A refused reward must leave the screen as it was, ready for another try: no spin and both
    // buttons visible.
    store.WatchVideo(false);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_TRUE(Visible(wheel.HomeBtn));
    EXPECT_TRUE(Visible(wheel.TapToSpin));

    platform::ForceReachability(platform::Reachability::NotReachable);
    store.menus.TapOn(*wheel.TapToSpin);  // offline: a box, and the buttons stay
    store.menus.game.Frames(2);
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    store.menus.TapOn(*store.menus.box->ButtonOk);
    store.menus.game.Frames(2);
    EXPECT_TRUE(Visible(wheel.HomeBtn));
    EXPECT_TRUE(Visible(wheel.TapToSpin));
    // The network is handed back before the wait in which the next video loads.
    platform::ForceReachability(std::nullopt);

    store.menus.game.Run(1);  // the next video loads
    store.menus.TapOn(*wheel.TapToSpin);
    ASSERT_TRUE(store.menus.adverts->FullScreenShowing());
    store.WatchVideo();
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_FALSE(Visible(wheel.TapToSpin));
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !wheel.IsSpinning(); }, 10));
    // The full path ends like a directly started spin: the button returns once the win has been
    // confirmed.
    store.menus.TapOn(*store.menus.box->ButtonOk);
    store.menus.game.Frames(2);
    EXPECT_TRUE(Visible(wheel.TapToSpin));
}

// The prize is stored before the wheel moves, but the top bar keeps the balance of before until
// the wheel stops on the prize: the bar must not give the spin away.
TEST(Wheel, TheTopBarShowsThePrizeOnlyOnceTheWheelHasStopped) {
    StoreStage store;
    ASSERT_TRUE(store.StartAdverts());
    SaveData::SetCoins(1000);
    SaveData::SetGems(10);
    store.Open(&NMenuManager::DisplaySpinWheel);
    MenuWheelSpin& wheel = *store.wheel;
    const MenuTopBar& bar = *store.menus.topBar;
    // Both balances go into one string, such as "1000/10", so a change in either one shows up in a
    // single comparison.
    const auto shown = [&] { return bar.coinsTxt->String() + "/" + bar.gemsTxt->String(); };
    for (int spin = 0; spin < 3; ++spin) {
        const std::string before = shown();
        store.menus.TapOn(*wheel.TapToSpin);
        ASSERT_TRUE(store.menus.adverts->FullScreenShowing());
        store.WatchVideo();
        ASSERT_TRUE(wheel.IsSpinning());
        // The save already holds the prize here. After a win of 500 coins it has 1500 while the
        // bar must still read "1000/10"; the bar may read "1500/10" only after the stop.
        const Wallet paid = Wallet::Now();
        // The limit of 600 frames keeps a wheel that never stops from hanging the test; the
        // assertion after the loop reports it. The bar is compared before each step, so the frame
        // in which the wheel stops is not held to the old balance.
        for (int frame = 0; frame < 600 && wheel.IsSpinning(); ++frame) {
            EXPECT_EQ(shown(), before);
            store.menus.game.Frames();
        }
        ASSERT_FALSE(wheel.IsSpinning());
        // These frames give the bar time to take up the new balance after the stop.
        store.menus.game.Frames();
        EXPECT_EQ(shown(), std::to_string(paid.Coins) + "/" + std::to_string(paid.Gems));
        store.menus.TapOn(*store.menus.box->ButtonOk);
        store.menus.game.Run(1);  // the next video loads
    }
}

TEST(Wheel, TheHomeButtonAndTheBackKeyReturnToTheTitle) {
    StoreStage store;
    store.Open(&NMenuManager::DisplaySpinWheel);
    store.menus.PressBack();
    store.Settle();
    // The wheel has to be gone from the stack, not merely covered. The same store then opens it
    // again for the button, which must lead to the same place.
    EXPECT_THAT(store.menus.Stack(), testing::ElementsAre("MainMenu"));
    store.Open(&NMenuManager::DisplaySpinWheel);
    store.menus.TapOn(*store.wheel->HomeBtn);
    store.Settle();
    EXPECT_THAT(store.menus.Stack(), testing::ElementsAre("MainMenu"));
}

}  // namespace
