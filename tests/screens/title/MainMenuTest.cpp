/*
 * Drives the title menu through a whole game stage: each test loads the scene, then taps, presses
 * back or sets values, lets frames pass where needed, and reads the results from the menu, the
 * menu stack, the message box, the saved data, the sounds or the reported events. Tests that need
 * a finished tutorial start from TitleStage, while the date checks and the unfinished tutorial
 * build a bare ScreenStage with their own setup. The manager, save data, reachability and online
 * flag are shared by the whole process, which is why some cases run in a process of their own and
 * others reset a flag at the end.
 */
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuShop.h"
#include "platform/Analytics.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "save/DailyTaskManager.h"
#include "save/DailyTaskPanel.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuMissions.h"
#include "screens/title/MenuOptions.h"
#include "services/houseads/ZQAdRenderer.h"
#include "services/houseads/ZQHouseAd.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "track/csVelloway.h"

namespace {

using screenstage::ScreenStage;
using testing::ElementsAre;
using Calendar = platform::Clock::CalendarTime;

// Noon on the given day, so that hours can be added without reaching another date: Day(2026, 3,
// 17) plus three hours is 15:00 on the same day. The calendar types do not reject an impossible
// month or day, so callers must pass real dates.
Calendar Day(int year, unsigned month, unsigned day) {
    return std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} /
                                 std::chrono::day{day}} +
           std::chrono::hours{12};
}

// Goes through the manager at each call, so a stage must be loaded first, and the reference must
// not be kept longer than that stage's menu.
MenuMain2& Title() { return *NMenuManager::Manager->m_MenuMain2; }

// False for a null item and for one under an inactive parent, so it can be given a handle's Get()
// without a check beforehand.
bool Shown(const engine::Component* item) { return item && item->Owner().ActiveInHierarchy(); }

// The title of a player who has done the tutorial, its slide-in done.
struct TitleStage {
    // Must stay declared before menu: members are initialised in this order, and Title() needs the
    // scene that the stage loads.
    ScreenStage stage;
    MenuMain2& menu = Title();

    explicit TitleStage(screenstage::Setup setup = {}) : stage(Ready(std::move(setup))) {
        // One second carries the menu past its slide-in. The list from Sounds() is dropped on
        // purpose, so that a test counting sounds later sees those it caused itself.
        stage.game.Run(1);
        stage.Sounds();
    }

    // Puts a new hook around the caller's. The tutorial is marked done first, so the caller's hook
    // runs later and has the last word. The old hook is copied out because the new lambda takes
    // its place in the same field, and it is tested before the call because calling an empty
    // std::function throws.
    static screenstage::Setup Ready(screenstage::Setup setup) {
        auto before = setup.beforeLoad;
        setup.beforeLoad = [before] {
            SaveData::SetCompletedTutorial(true);
            if (before) before();
        };
        return setup;
    }
};

// ---- the daily word

struct DailyCase {
    const char* Why;
    std::optional<std::string> Stored;  // the last check, as stored
    // The clock the process starts with. All rows use the same date, so the differences lie in
    // what is stored, the tutorial and the network.
    Calendar Launch;
    bool TutorialDone;
    bool Online;
    // Whether the pop-up is up as soon as the stage is loaded, before any game time is run.
    bool Opens;
};

// Pins how the stored day is compared. One day on (16 to 17 March) and one month on (17 February
// to 17 March) both open the pop-up, so the day of the month does not decide alone. One year on,
// 365 days later with the same month and day, does not: a change of year by itself is no new day.
// With nothing stored there is nothing to compare, and the pop-up stays shut.
TEST(MainMenu, TheDailyWordOpensOnTheFirstStartOfANewDayOnlineAfterTheTutorial) {
    const std::vector<DailyCase> cases{
        {"first launch ever", std::nullopt, Day(2026, 3, 17), true, true, false},
        {"the day after", "2026-03-16 00:00:00", Day(2026, 3, 17), true, true, true},
        {"a month after", "2026-02-17 00:00:00", Day(2026, 3, 17), true, true, true},
        {"a year after, to the day", "2025-03-17 00:00:00", Day(2026, 3, 17), true, true, false},
        {"offline", "2026-03-16 00:00:00", Day(2026, 3, 17), true, false, false},
        {"in the tutorial", "2026-03-16 00:00:00", Day(2026, 3, 17), false, true, false},
        // Written by an older version in the device's language: as if nothing were stored.
        {"unreadable", "Monday, 16 March 2026", Day(2026, 3, 17), true, true, false},
    };
    for (const DailyCase& daily : cases) {
        SCOPED_TRACE(daily.Why);
        // Each row needs untouched statics. In one process the preferences, the save data and the
        // manager would carry over from the row before.
        EXPECT_TRUE(rig::InFreshProcess([&] {
            // Forced before the stage exists, because the check is made while the title loads.
            // Later would be too late for this launch.
            platform::ForceReachability(daily.Online
                                            ? platform::Reachability::ReachableViaLocalAreaNetwork
                                            : platform::Reachability::NotReachable);
            screenstage::Setup setup;
            setup.rig.Calendar = daily.Launch;
            setup.beforeLoad = [&] {
                SaveData::SetCompletedTutorial(daily.TutorialDone);
                // With no stored value the key stays absent, as a first launch finds it. Writing
                // an empty text would test another case.
                if (daily.Stored)
                    platform::PreferenceStore::Shared().SetString(MenuMain2::kLastDailyWordCheck,
                                                                  *daily.Stored);
            };
            ScreenStage stage{setup};
            EXPECT_EQ(Shown(Title().DailyWordPopup.Get()), daily.Opens);
            // Every check uses up the day.
            EXPECT_EQ(platform::PreferenceStore::Shared().GetString(MenuMain2::kLastDailyWordCheck),
                      "2026-03-17 00:00:00");
        }));
    }
}

// Four launches share one save folder, and each depends on what the one before stored, so their
// order is part of the test. The 16th stores its date, the offline launch on the 17th replaces it,
// the launch three hours later finds the 17th already used, and the 18th is new again.
TEST(MainMenu, ADayUsedUpOfflineOpensNoDailyWordOnlineLaterThatDayNorOnTheWayBack) {
    const rig::TempFolder save;
    const auto launch = [&](bool online, Calendar when, bool opens) {
        EXPECT_TRUE(rig::InFreshProcess([&] {
            platform::ForceReachability(online
                                            ? platform::Reachability::ReachableViaLocalAreaNetwork
                                            : platform::Reachability::NotReachable);
            screenstage::Setup setup;
            setup.rig.Calendar = when;
            // This ties the launches together: each process reads the preferences its predecessor
            // left in this folder.
            setup.rig.DataRoot = save.Path();
            setup.beforeLoad = [] { SaveData::SetCompletedTutorial(true); };
            ScreenStage stage{setup};
            stage.game.Run(0.5);
            EXPECT_EQ(Shown(Title().DailyWordPopup.Get()), opens);
            if (opens) {
                stage.TapOn(*Title().CloseDailyWord);
                EXPECT_FALSE(Shown(Title().DailyWordPopup.Get()));
                // Back from the options, the next day has not come again.
                stage.TapOn(*Title().Settings);
                stage.game.Run(0.5);
                stage.TapOn(*NMenuManager::Manager->m_MenuSettings->CloseButton);
                stage.game.Run(0.5);
                // The title on top proves that the menu was shown a second time in this process.
                // Without that, the closed pop-up checked next could just mean that the title was
                // still hidden.
                EXPECT_EQ(NMenuManager::Manager->TopMenu(), &Title());
                EXPECT_FALSE(Shown(Title().DailyWordPopup.Get()));
            }
            // The next launch is another process and reads what is on disk, so this one has to
            // write its changes out before it ends.
            platform::PreferenceStore::Shared().Flush();
        }));
    };
    launch(true, Day(2026, 3, 16), false);  // the first launch ever
    launch(false, Day(2026, 3, 17), false);
    launch(true, Day(2026, 3, 17) + std::chrono::hours{3}, false);
    launch(true, Day(2026, 3, 18), true);
}

TEST(MainMenu, TheDailyWordPopUpShowsTheWordOnItsStripAndTheDaysInTheirOwnColours) {
    // The extra hook adds a DailyTaskManager to the scene, which the test then reaches through the
    // static Manager.
    TitleStage title{{.extra = [] {
        engine::GameObject::Create("Daily Word").AddComponent<DailyTaskManager>();
    }}};
    ASSERT_TRUE(DailyTaskManager::Manager);
    DailyTaskManager& daily = *DailyTaskManager::Manager;
    daily.CurrentDay = 2;  // two days of the streak done
    daily.DaysSinceStarting = 2;
    DailyTaskPanel& popUp = *title.menu.DailyWordPopup;
    // Opened by hand, past the date check. The letters and tabs are updated after the streak has
    // been set, so that they are drawn for day 2.
    popUp.Owner().SetActive(true);
    popUp.UpdateLetters();
    popUp.UpdateTabs();
    title.stage.game.Frames();
    ASSERT_TRUE(popUp.wordBack->Owner().ActiveInHierarchy());
    // The letters stand on the middle line of their strip, not on its lower edge.
    const engine::Transform& strip = *popUp.lettersHold->GetTransform().Parent();
    const std::optional<engine::ui::Rect> area = engine::ui::LocalRectOf(strip.Owner());
    ASSERT_TRUE(area);
    // Brings the word's world position into the strip's own space, where its area is measured too,
    // so that the two heights can be compared wherever the strip stands on the screen.
    const float letters = strip.InverseTransformPoint(popUp.wordBack->GetTransform().Position()).y;
    EXPECT_NEAR(letters, area->Center().y, 0.1f);
    // A day done is greyed, a day to come is not, and neither turns its plum label white.
    const engine::Vec4 done = popUp.DayTabs[0].dayText->Color();
    const engine::Vec4 toCome = popUp.DayTabs[3].dayText->Color();
    // White has a red part of 1, so done < toCome < 0.5 covers both claims: the finished day is
    // darker, and neither label is near white. DayTabs[0] is the first of the two finished days,
    // and DayTabs[3] is the fourth, still ahead.
    EXPECT_LT(done.r, toCome.r);
    EXPECT_LT(toCome.r, 0.5f);
    EXPECT_EQ(title.menu.CloseDailyWord->Owner().ActiveInHierarchy(), true);
}

// ---- the buttons

TEST(MainMenu, BeforeTheTutorialIsDoneOnlyPlayOptionsAndMoreGamesAreOffered) {
    // A bare ScreenStage, since TitleStage would mark the tutorial as done.
    ScreenStage stage;
    stage.game.Run(0.5);
    MenuMain2& menu = Title();
    for (const auto* button : {&menu.TapToPlay, &menu.Settings, &menu.MoreGamesButton})
        EXPECT_TRUE(Shown(button->Get())) << (*button)->Owner().Name();
    for (const auto* button :
         {&menu.Daily, &menu.Characters, &menu.Shop, &menu.ShieldButton, &menu.WheelButton})
        EXPECT_FALSE(Shown(button->Get())) << (*button)->Owner().Name();
    // The screen reports itself, and never wants the banner.
    EXPECT_THAT(stage.Reported("screen_shown", "screen"), ElementsAre("Main"));
}

TEST(MainMenu, EveryButtonLeadsToItsScreenAndSaysWhichWasTapped) {
    struct Lead {
        // A pointer to member, because the menu it is applied to does not exist until the row's
        // own process has loaded its stage.
        engine::Handle<engine::ui::Button> MenuMain2::*Button;
        const char* Event;
        // A function and not a pointer to the screen: it is called after the tap, while at the
        // time the table is built there is no screen to point to.
        std::function<IMenu*()> Screen;
        bool Guarded = true;  // ignores taps while the menu leaves
    };
    const auto menus = [] { return NMenuManager::Manager.Get(); };
    const std::vector<Lead> leads{
        {&MenuMain2::Settings, "Settings", [&] { return menus()->m_MenuSettings.Get(); }},
        {&MenuMain2::Daily, "DailyWord", [&] { return menus()->m_MenuMissions.Get(); }},
        {&MenuMain2::Characters, "Characters",
         [&] { return menus()->m_MenuCharacterSelect.Get(); }},
        {&MenuMain2::Shop, "Shop", [&] { return menus()->m_MenuShop.Get(); }},
        {&MenuMain2::WheelButton, "SpinWheel", [&] { return menus()->m_WheelSpin.Get(); }, false},
    };
    for (const Lead& lead : leads) {
        EXPECT_TRUE(rig::InFreshProcess([&] {
            TitleStage title;
            // The member pointer picks the handle out of this menu, and the star in front follows
            // that handle to the button.
            const engine::ui::Button& button = *(title.menu.*lead.Button);
            SCOPED_TRACE(button.Owner().Name());
            title.stage.TapOn(button);
            // A second quick tap, as the menu leaves: still one leave and one push.
            if (lead.Guarded) title.stage.TapOn(button);
            title.stage.game.Run(1);
            EXPECT_EQ(menus()->TopMenu(), lead.Screen());
            // The title and one screen above it. A second push would make three, and a second
            // report or a second MenuForward would fail the checks that follow.
            EXPECT_EQ(menus()->MenuStack.size(), 2u);
            EXPECT_THAT(title.stage.Reported("MainMenuButtons", "ButtonClicked"),
                        ElementsAre(lead.Event));
            const std::vector<std::string> heard = title.stage.Sounds();
            EXPECT_EQ(std::count(heard.begin(), heard.end(), "MenuForward"), 1);
            EXPECT_FALSE(title.menu.Panel->ActiveSelf());
        }));
    }
}

// The title's counters lead nowhere, so they carry no plus buttons: the shop and its free coins
// are reached through the shop, once the tutorial has opened it.
TEST(MainMenu, TheCountersOnlyCountAndShowNoPlusButtons) {
    TitleStage title;
    for (const auto& plus : title.menu.topBar->plusBtns) EXPECT_FALSE(plus->ActiveSelf());
    // Keeps the taps below meaningful: a hidden counter could lead nowhere in any case.
    ASSERT_TRUE(Shown(title.menu.topBar->CoinBtn.Get()));
    for (const auto* counter : {&title.menu.topBar->CoinBtn, &title.menu.topBar->GemBtn}) {
        title.stage.TapOn(**counter);
        title.stage.game.Run(0.5);
        EXPECT_EQ(NMenuManager::Manager->TopMenu(), &title.menu);
    }
}

TEST(MainMenu, MoreGamesSaysWhyItCannotOpenOfflineOrWithoutAList) {
    TitleStage title;
    // Forced after the stage is up, because the button looks at the network when it is tapped.
    platform::ForceReachability(platform::Reachability::NotReachable);
    title.stage.TapOn(*title.menu.MoreGamesButton);
    title.stage.game.Frames();
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(title.stage.ui.MessageBox->MainTextLabel->String(),
              "Please connect your device to the internet to continue");
    // The first box has to go before the next tap, or it would still stand over the button and its
    // old text could be read again.
    title.stage.TapOn(*title.stage.ui.MessageBox->ButtonOk);
    title.stage.game.Run(0.5);

    // Now online but without a list of games: the text changes, and a box still comes in place of
    // a screen.
    platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
    title.stage.TapOn(*title.menu.MoreGamesButton);
    title.stage.game.Frames();
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(title.stage.ui.MessageBox->MainTextLabel->String(),
              "Currently Unavailable. Please try again later.");
    EXPECT_EQ(NMenuManager::Manager->TopMenu(), &title.menu);
    // Both taps are reported although neither opened anything, so the event tells what was tapped
    // and not what came of it.
    EXPECT_THAT(title.stage.Reported("MainMenuButtons", "ButtonClicked"),
                ElementsAre("MoreGames", "MoreGames"));
    // An empty value ends the forcing. This test shares its process, so a forced state would reach
    // the tests that run after it.
    platform::ForceReachability(std::nullopt);
}

// Tries both sides of the price. With 299 coins, one short, the purse and the shield count stay as
// they were; with 300 the purse ends at 0 and the count goes from 0 to 1.
TEST(MainMenu, AShieldCostsExactly300CoinsAndTooFewBuyNothing) {
    TitleStage title;
    SaveData::SetCoins(299);
    title.stage.TapOn(*title.menu.ShieldButton);
    title.stage.game.Run(0.4);
    ASSERT_TRUE(Shown(title.menu.BuyShield.Get()));
    title.stage.TapOn(*title.menu.BuyShield);
    EXPECT_EQ(SaveData::Coins(), 299);
    EXPECT_EQ(SaveData::Helmet(), 0);
    // A refusal leaves the window open, so the second attempt can tap the same button without
    // opening it again.
    EXPECT_TRUE(Shown(title.menu.BuyShield.Get()));

    SaveData::SetCoins(300);
    title.stage.TapOn(*title.menu.BuyShield);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(SaveData::Helmet(), 1);
    EXPECT_FALSE(title.menu.shieldWindow->ActiveSelf());
    // The coins, the count and the window change with the tap itself, while the label is read
    // after frames have run.
    title.stage.game.Frames();
    EXPECT_EQ(title.menu.shieldTxt->String(), "1");
    // Counts the spends of the whole session, so a report from the refused tap at 299 coins would
    // show up here as a second one.
    int spends = 0;
    for (const platform::AnalyticsEvent& event : title.stage.game.Analytics())
        if (event.Name == platform::Analytics::kCurrencySpent) ++spends;
    EXPECT_EQ(spends, 1);
    EXPECT_THAT(title.stage.Reported(platform::Analytics::kCurrencySpent, "item"),
                ElementsAre("rainbow_shield"));
}

TEST(MainMenu, ThePromptToPlayIsWholeAgainEveryTimeTheMenuShows) {
    TitleStage title;
    // Reads the colour afresh at each call, as it changes while the menu leaves and returns.
    const auto alpha = [&] {
        return title.menu.TapToPlayObject->GetComponent<engine::ui::Text>()->Color().a;
    };
    title.stage.TapOn(*title.menu.Settings);
    title.stage.game.Run(0.5);
    EXPECT_FLOAT_EQ(alpha(), 0) << "the leave animation fades it";
    title.stage.PressBack();
    title.stage.game.Run(1);
    ASSERT_EQ(NMenuManager::Manager->TopMenu(), &title.menu);
    EXPECT_FLOAT_EQ(alpha(), 1);
    // Compared exactly with the saved starting place, because a small offset left by each leave
    // would add up over many visits.
    EXPECT_EQ(title.menu.bottomPanel->GetTransform().LocalPosition(),
              title.menu.origBottomPanelPos);
}

// ---- quitting

TEST(MainMenu, TheBackKeySavesAndAsksAndTheEscapeThatSaysNoDoesNotAskAgain) {
    // Three presses of the same key: the first asks, the second answers no, and the third asks
    // again, so a no does not use the question up.
    TitleStage title;
    title.stage.PressBack();
    title.stage.game.Frames();
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(title.stage.ui.MessageBox->MainTextLabel->String(), "Are you sure you want to quit?");
    EXPECT_FALSE(title.menu.exitHouseAd->ActiveSelf()) << "offline: no advert beside it";
    title.stage.PressBack();  // answers no, and must not open the prompt again
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
    // Half a second more catches a prompt that the same key press would open late. The check
    // before it sees just the moment of the press.
    title.stage.game.Run(0.5);
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(NMenuManager::Manager->TopMenu(), &title.menu);
    EXPECT_FALSE(engine::World::Instance().QuitRequested());

    title.stage.PressBack();
    title.stage.game.Run(0.4);
    title.stage.TapOn(*title.stage.ui.MessageBox->ButtonYes);
    title.stage.game.Frames();
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

// The quit is the pop of the title alone on the stack. Asked as the menu leaves, the question
// would stand over the next screen, and its yes would close that screen instead.
TEST(MainMenu, TheQuitIsNeitherAskedAsTheMenuLeavesNorTakenOnceAnotherScreenIsUp) {
    // A process of its own: an earlier quit in this one would stay requested.
    EXPECT_TRUE(rig::InFreshProcess([] {
        TitleStage title;
        NMenuManager& menus = *NMenuManager::Manager;
        // No time is run between the tap and the back key, so the key arrives while the title is
        // still on its way out.
        title.stage.TapOn(*title.menu.Shop);
        title.stage.PressBack();
        title.stage.game.Run(1);
        EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
        ASSERT_EQ(menus.TopMenu(), menus.m_MenuShop.Get());

        // The second half starts from the title again. Here the question is asked at the right
        // time, but the shop covers the title before it is answered.
        menus.ClearToMainMenu();
        title.stage.game.Run(1);
        title.stage.PressBack();
        title.stage.game.Run(0.4);
        ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
        menus.DisplayShopMenu();  // opened by something else while the question waits
        title.stage.TapOn(*title.stage.ui.MessageBox->ButtonYes);
        title.stage.game.Frames();
        EXPECT_EQ(menus.TopMenu(), menus.m_MenuShop.Get());
        EXPECT_FALSE(engine::World::Instance().QuitRequested());
    }));
}

TEST(MainMenu, OnlineTheQuitPromptShowsAHouseAdvertThatNoTakesAway) {
    TitleStage title;
    // The prompt's advert goes by this static flag. With it set, the empty frame is hidden for
    // want of an advert and not for want of a connection.
    csVelloway::isOnline = true;
    title.stage.PressBack();
    title.stage.game.Frames();
    EXPECT_FALSE(title.menu.exitHouseAd->ActiveSelf()) << "no advert to show: no empty frame";
    title.stage.PressBack();
    title.stage.game.Run(0.5);

    auto advert = std::make_shared<ZQHouseAd>();
    advert->slotId = "MAINMENU_1";
    ZQAdRenderer& renderer = *title.menu.exitHouseAdRenderer;
    renderer.advertType = AdvertType::Inactive;  // keeps the advert it is given
    renderer.SetAdvert(advert);
    // The same key press as before, so what makes the frame appear this time is the advert now
    // held by the renderer.
    title.stage.PressBack();
    title.stage.game.Frames();
    EXPECT_TRUE(title.menu.exitHouseAd->ActiveSelf());
    title.stage.TapOn(*title.stage.ui.MessageBox->ButtonNo);
    title.stage.game.Frames();
    EXPECT_FALSE(title.menu.exitHouseAd->ActiveSelf());
    // Set back because the flag is static: the back key's own test expects no advert frame and
    // relies on it being off.
    csVelloway::isOnline = false;
}

}  // namespace
