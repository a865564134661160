/*
 * Plays the twelve-day calendar by moving the game's clock and opening the screen, then checks the
 * stamps, the days left and the pet won at the end. Opening the screen is what grants a stamp, at
 * most one for a day, so the clock must be set before it. The win is stored at once and the reveal
 * only shows it, which is why one test stops the game in mid-reveal and reads the save from a
 * second process. Tests that need a nearly full or finished calendar set the saved count directly.
 */
#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/StoreStage.h"
#include "save/SaveData.h"
#include "screens/rewards/Menu12Days.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using stage::StoreStage;
using namespace std::chrono;

int StampsShown(const Menu12Days& calendar) {
    int shown = 0;
    for (const auto& stamp : calendar.ticks) shown += stamp->Owner().ActiveSelf() ? 1 : 0;
    return shown;
}

// Opens the calendar on a day, leaves it, as a player does, and says how many days are left.
std::string Visit(StoreStage& store, sys_days day) {
    // The text is read while the calendar is open, and Settle lets it finish leaving so that the
    // next visit can open it afresh.
    store.menus.game.Clock().SetNow(day + hours{9});
    store.Open(&NMenuManager::DisplayEventMenu);
    std::string left = store.calendar->daysLeftTxt->String();
    store.menus.PressBack();
    store.Settle();
    return left;
}

TEST(Calendar, TwelveDaysOfVisitsStampTwelveSquaresAndWinTheReindeer) {
    StoreStage store;
    Menu12Days& calendar = *store.calendar;
    const sys_days first = year{2026} / March / 1;
    EXPECT_EQ(Visit(store, first), "11");
    EXPECT_EQ(Visit(store, first), "11");  // the same day again gives nothing
    // Days need not follow each other: the next visit is nineteen days later.
    EXPECT_EQ(Visit(store, first + days{19}), "10");
    // Day 3 opens 22 days after the first visit and leaves 12 - 3 = 9; day 11 opens after 30 days
    // and leaves 1. With the two stamps from before, these nine visits make eleven.
    for (int day = 3; day <= 11; ++day)
        EXPECT_EQ(Visit(store, first + days{19 + day}), std::to_string(12 - day));
    EXPECT_FALSE(SaveData::PetUnlocked(Menu12Days::kReindeer));
    EXPECT_EQ(StampsShown(calendar), 11);

    // The last visit does not go through Visit, because the checks below need the calendar still
    // open and only one frame into its reveal.
    store.menus.game.Clock().SetNow(first + days{40} + hours{9});
    store.menus.menus->DisplayEventMenu();
    store.menus.game.Frames(1);
    // The twelfth stamp wins the Reindeer at once, before the reveal has lifted a number.
    EXPECT_TRUE(SaveData::PetUnlocked(Menu12Days::kReindeer));
    EXPECT_EQ(calendar.daysLeftTxt->String(), "0");
    EXPECT_TRUE(calendar.numbers.front()->ActiveSelf());
    // Six intervals of 0.2 s plus 0.1 s make 1.3 s, between the sixth number at 1.2 s and the
    // seventh at 1.4 s, so frame timing cannot change the count.
    store.menus.game.Run(Menu12Days::kNumberInterval * 6 + 0.1);
    int lifted = 0;
    for (const auto& number : calendar.numbers) lifted += number->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(lifted, 6);  // one every 0.2 s
    store.menus.game.Run(3.5);
    EXPECT_TRUE(calendar.playedUnlock);
    EXPECT_NEAR(calendar.petHolder->GetTransform().LocalPosition().y, Menu12Days::kPetRevealY,
                1e-4);
    EXPECT_TRUE(calendar.equipBtn->Owner().ActiveSelf());
    EXPECT_FALSE(calendar.buyBtn->Owner().ActiveSelf());
    EXPECT_EQ(StampsShown(calendar), 12);

    store.menus.TapOn(*calendar.equipBtn);
    EXPECT_EQ(SaveData::CurrentCharacter(), Menu12Days::kReindeer);
    // The cast gives both pointers the same type, so the base class addresses are compared.
    EXPECT_NE(store.menus.menus->TopMenu(), static_cast<IMenu*>(&calendar));
}

TEST(Calendar, TheReindeerIsKeptIfTheGameStopsDuringTheReveal) {
    const rig::TempFolder save;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        // The count is only preset to eleven here, and the test itself asks for no save. The
        // twelve that the second process reads must therefore have been written by the calendar as
        // it opened.
        SaveData::SetEventDaysCompleted(11);
        store.menus.menus->DisplayEventMenu();
        store.menus.game.Frames(1);  // and the game is killed here, the reveal under way
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_TRUE(SaveData::PetUnlocked(Menu12Days::kReindeer));
        EXPECT_EQ(SaveData::EventDaysCompleted(), 12);
    }));
}

TEST(Calendar, ANewStampFadesInWhileShrinkingToItsSize) {
    StoreStage store;
    store.menus.menus->DisplayEventMenu();
    const engine::ui::Sprite& stamp = *store.calendar->ticks.front();
    // This stops halfway through the fade, and the tolerances allow for the frame it stops on. The
    // second run lasts twice as long as what remains, so the final values can be compared exactly.
    store.menus.game.Run(Menu12Days::kStampDelay + Menu12Days::kStampTime / 2);
    EXPECT_TRUE(stamp.Owner().ActiveSelf());
    EXPECT_NEAR(stamp.Color().a, 0.5f, 0.05f);
    EXPECT_NEAR(stamp.GetTransform().LocalScale().x, 2.0f, 0.1f);
    store.menus.game.Run(Menu12Days::kStampTime);
    EXPECT_EQ(stamp.Color().a, 1.0f);
    EXPECT_EQ(stamp.GetTransform().LocalScale().x, 1.0f);
}

TEST(Calendar, OnceWonTheCalendarOpensWithTheReindeerAndTheRunButton) {
    StoreStage store;
    SaveData::SetPetUnlocked(Menu12Days::kReindeer, true);
    // The count is already full, so opening the calendar on another visit must not push it to 13.
    SaveData::SetEventDaysCompleted(12);
    store.Open(&NMenuManager::DisplayEventMenu);
    EXPECT_EQ(SaveData::EventDaysCompleted(), 12);  // no more stamps
    EXPECT_TRUE(store.calendar->equipBtn->Owner().ActiveSelf());
    EXPECT_TRUE(store.calendar->RevealStarted());
}

}  // namespace
