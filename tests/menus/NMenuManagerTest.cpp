/*
 * Drives the menu manager inside a full MenuStage and checks what ends up stacked, showing, heard
 * and saved. Tests call the manager directly or go through key presses and focus changes, then
 * compare Stack(), Sounds() and the state of the panels. Sounds() returns only what is new, so
 * several tests call it and drop the result just before the step they measure. Run state and
 * balances live in statics such as TempData and SaveData, which tests write directly to set up a
 * case.
 */
#include <string>

#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuStage.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "services/AgeVerificationMenu.h"
#include "services/ZQConsentForm.h"
#include "track/csVelloway.h"

namespace {

using stage::MenuStage;
using testing::ElementsAre;
using testing::IsEmpty;

// A null screen counts as not showing, so a false result alone does not prove that the screen
// exists.
bool Showing(const IMenu* screen) { return screen && screen->IsPanelShowing(); }

TEST(MenuStack, PushingHidesTheOldTopAndPoppingShowsItAgain) {
    MenuStage game;
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
    // Throws away the sounds of the opening, so that the check below hears only the push.
    game.Sounds();
    // The balance starts at 0, so 40 is the figure the push has to write to the store.
    SaveData::SetCoins(SaveData::Coins() + 40);  // a higher balance waits in memory

    game.menus->PushMenu(game.shop);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Shop"));
    EXPECT_FALSE(Showing(game.menus->m_MenuMain2.Get()));
    EXPECT_TRUE(Showing(game.shop));
    EXPECT_THAT(game.Sounds(), ElementsAre("MenuForward"));
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("Coins"), 40);  // each push saves it

    game.menus->PopMenu();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
    EXPECT_FALSE(Showing(game.shop));
    EXPECT_TRUE(Showing(game.menus->m_MenuMain2.Get()));
    // A pop that uncovers another screen must not ask to quit; only popping the last one does.
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
}

TEST(MenuStack, PushingTheTopScreenAgainOnlySavesAndPlaysTheForwardSound) {
    MenuStage game;
    game.menus->PushMenu(game.shop);
    game.Sounds();
    // Gives the first slide-in time to finish. A slide started again by the second push would then
    // show as a panel away from its rest.
    game.game.Run(1);
    SaveData::SetCoins(SaveData::Coins() + 7);
    game.menus->PushMenu(game.shop);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Shop"));
    EXPECT_THAT(game.Sounds(), ElementsAre("MenuForward"));
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("Coins"), 7);
    // No second slide-in either: the panel stays at rest.
    EXPECT_EQ(game.shop->mainPanel->GetTransform().LocalPosition(),
              game.shop->RestOf(*game.shop->mainPanel));
}

TEST(MenuStack, PoppingTheLastScreenQuitsAndAnEmptyStackPopsNothing) {
    MenuStage game;
    game.menus->PopMenu(false);  // dropped unseen: nothing quits
    EXPECT_THAT(game.Stack(), IsEmpty());
    // With nothing stacked this pop must neither fail nor count as popping the last screen, which
    // would quit.
    game.menus->PopMenu();
    game.menus->ClearToMainMenu();
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));  // the title comes back all the same
    // The same call as on the empty stack, but now it removes a real last screen, and that
    // requests the quit.
    game.menus->PopMenu();
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

TEST(MenuStack, ReturningToTheTitleFromThePauseScreenLeavesOnlyTheMainMenu) {
    MenuStage game;
    game.menus->PushMenu(game.shop);
    game.menus->DisplayPauseMenu();
    // Three screens are stacked here: the main menu, the shop and the pause screen. The title must
    // be uncovered by clearing the two above it and not pushed as a fourth.
    game.menus->DisplayMainMenu();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
    EXPECT_FALSE(Showing(game.menus->m_MenuPause.Get()));
    EXPECT_TRUE(Showing(game.menus->m_MenuMain2.Get()));
}

// The end of a run with two gift boxes, as the runner stacks it.
TEST(MenuStack, EachGiftBoxThatClosesRevealsTheNextThenTheEndOfRunScreen) {
    MenuStage game;
    game.menus->PlayGame();  // no run controller in this scene: nothing happens
    game.menus->DisplayPlayMenu();
    // Takes the heads-up display off as the end of a run does, leaving only the main menu under
    // the screens pushed next.
    game.menus->PopMenu(false);
    game.menus->PushDeathMenu();
    game.menus->PushGiftBoxMenu(false);
    game.menus->PushGiftBoxMenu(true);
    // Both entries are the same screen object. PushMenu ignores a screen that is already on top,
    // whereas this call adds an entry for each box, so the stack itself counts the boxes left to
    // open.
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "EndOfRun", "GiftBox", "GiftBox"));
    EXPECT_TRUE(Showing(game.menus->m_MenuGiftBox.Get()));
    EXPECT_FALSE(Showing(game.menus->m_MenuDeath.Get()));

    // The popped screen is also the one uncovered, so it has to be showing again after the pop and
    // not be left hidden by it.
    game.menus->PopMenu();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "EndOfRun", "GiftBox"));
    EXPECT_TRUE(Showing(game.menus->m_MenuGiftBox.Get()));
    game.menus->PopMenu();
    EXPECT_TRUE(Showing(game.menus->m_MenuDeath.Get()));
    EXPECT_FALSE(Showing(game.menus->m_MenuGiftBox.Get()));
}

TEST(MenuStack, TheNewBestScreenWaitsOnceUnderGiftBoxesOrReplacesTheTop) {
    MenuStage game;
    game.menus->OpenResurrectionMenu();
    game.menus->DisplayHighScores(true);
    // The repeated request must not add a second entry.
    game.menus->DisplayHighScores(true);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Revive", "NewBest"));
    EXPECT_FALSE(Showing(game.menus->m_MenuHighScore.Get()));

    // Drops the waiting entry, which leaves the revive screen on top. The call with false then
    // puts the new best screen in its place and shows it, so the stack stays two deep.
    game.menus->PopMenu(false);
    game.menus->DisplayHighScores(false);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "NewBest"));
    EXPECT_TRUE(Showing(game.menus->m_MenuHighScore.Get()));
    EXPECT_FALSE(Showing(game.menus->m_MenuResurrection.Get()));
}

TEST(MenuStack, TheDeathMenuDropsTheTopScreenUnseen) {
    MenuStage game;
    game.menus->DisplayPlayMenu();
    game.menus->OpenResurrectionMenu();
    // The revive screen is removed and the end of run screen takes its place. The heads-up display
    // in between stays stacked but must not come back into view.
    game.menus->OnDeathMenuShow();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    EXPECT_FALSE(Showing(game.menus->m_MenuResurrection.Get()));
    EXPECT_FALSE(Showing(game.menus->m_MenuPlay.Get()));
}

TEST(MenuStack, ShowingAScreenAppliesItsShadowFilterAndMusicButAPopUpDoesNot) {
    MenuStage game;
    auto* music = AudioManager::MusicSource();
    ASSERT_NE(music, nullptr);
    // Set before the push, because the manager applies a screen's settings when it shows it.
    game.shop->RequiresShadowBackground = true;
    game.shop->RequiresAudioFilter = true;
    game.shop->ShouldPlayMusic = false;
    game.menus->PushMenu(game.shop);
    EXPECT_TRUE(game.menus->ShadowBackgroundObject->ActiveSelf());
    EXPECT_TRUE(game.menus->lowPassFilter->LowPass());
    EXPECT_TRUE(music->Mute());

    game.menus->DisplayNotEnoughCoinsMenu(250);  // over the shop, leaving its settings
    EXPECT_TRUE(Showing(game.menus->m_MenuNotEnoughCoins.Get()));
    EXPECT_TRUE(game.menus->lowPassFilter->LowPass());
    // The pop-up is shown outside the stack, so the shop is still the top screen. The top bar is
    // only lent to the pop-up and goes back to the shop when it hides.
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Shop"));
    EXPECT_EQ(game.topBar->Menu(), game.menus->m_MenuNotEnoughCoins.Get());
    game.menus->HideNotEnoughCoinsMenu();
    EXPECT_EQ(game.topBar->Menu(), game.shop);  // the shop has its top bar back

    // Uncovering the main menu applies that screen's own settings, which undoes all three of the
    // shop's.
    game.menus->PopMenu();
    EXPECT_FALSE(game.menus->ShadowBackgroundObject->ActiveSelf());
    EXPECT_FALSE(game.menus->lowPassFilter->LowPass());
    EXPECT_FALSE(music->Mute());
}

TEST(MenuStack, AFreshInstallOpensOnTheAgeGateWithNothingStacked) {
    MenuStage game{{.ageSet = false}};
    // The age gate is shown directly and never stacked, so the back key below finds an empty stack
    // and cannot dismiss it.
    EXPECT_THAT(game.Stack(), IsEmpty());
    EXPECT_TRUE(Showing(game.menus->m_ageVerificationMenu.Get()));
    game.PressBack();  // nothing to route it to
    EXPECT_THAT(game.Stack(), IsEmpty());
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
}

TEST(MenuStack, TheConsentFormShowsOnceHoweverOftenItIsAskedFor) {
    MenuStage game;
    game.menus->DisplayConsentForm();
    // The manager is not told about this, so it still takes the form as shown and ignores the next
    // request. Only HideConsentForm resets that, after which the form can be shown again.
    game.menus->m_ConsentForm->Hide();  // hidden behind the manager's back
    game.menus->DisplayConsentForm();
    EXPECT_FALSE(Showing(game.menus->m_ConsentForm.Get()));
    game.menus->HideConsentForm();
    EXPECT_FALSE(ZQConsentForm::showing);
    game.menus->DisplayConsentForm();
    EXPECT_TRUE(Showing(game.menus->m_ConsentForm.Get()));
}

// ---- the back key

TEST(BackKey, EscapeOrPReachesTheTopScreensOwnClosePath) {
    MenuStage game;
    // Each pass ends with the main menu alone on the stack, so the second key starts from the same
    // state as the first.
    for (const platform::Key key : {platform::Key::Escape, platform::Key::P}) {
        SCOPED_TRACE(int(key));
        game.menus->PushMenu(game.options);
        game.Sounds();
        game.game.PressKey(key);
        EXPECT_THAT(game.Sounds(), ElementsAre("MenuBack"));
        // The sound and the slide begin with the key press, while the screen leaves the stack only
        // when the slide ends, within the half second run below.
        EXPECT_TRUE(game.options->IsAnimating());
        game.game.Run(0.5);
        EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
    }
    // The screen's own override handled both keys, so the base's warning must not appear.
    EXPECT_FALSE(game.game.Logged("OnBackButtonPressed Not Implemented"));
}

TEST(BackKey, AScreenWithoutAClosePathIsPoppedWithAWarning) {
    MenuStage game;
    // The shop leaves closesOnBack false, so the key falls through to the base's handler.
    game.menus->PushMenu(game.shop);
    game.PressBack();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
    EXPECT_TRUE(game.game.Logged("IMenu: OnBackButtonPressed Not Implemented!!!"));
}

TEST(BackKey, DoesNothingWhileTheConsentFormShows) {
    MenuStage game;
    game.menus->PushMenu(game.shop);
    // Without the form the same key press would pop the shop, as the test above shows.
    game.menus->DisplayConsentForm();
    game.PressBack();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Shop"));
}

// ---- focus

TEST(Focus, LosingFocusPausesOnlyARunThatPlaysUnpausedOutsideTheReviveOffer) {
    struct Case {
        const char* name;
        GameState state;
        bool paused;
        bool inRevive;
        bool pauses;
    };
    MenuStage game;
    for (const Case& c : {Case{"playing", GameState::Playing, false, false, true},
                          Case{"revive offer", GameState::Playing, false, true, false},
                          Case{"paused already", GameState::Playing, true, false, false},
                          Case{"title", GameState::MainMenu, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the pause screen stacked, so each one starts again from
        // the title with the heads-up display on top.
        game.menus->ClearToMainMenu();
        game.menus->DisplayPlayMenu();
        // Written after the two calls above, so that the focus change sees exactly the values of
        // the case.
        TempData::GameState = c.state;
        TempData::IsPaused = c.paused;
        MenuResurrection::InResMenu = c.inRevive;
        engine::World::Instance().RaiseFocus(false);
        EXPECT_EQ(game.menus->TopMenu() == game.menus->m_MenuPause.Get(), c.pauses);
        // A run paused beforehand stays paused, one that the focus loss pauses becomes so, and the
        // other two cases remain unpaused.
        EXPECT_EQ(TempData::IsPaused, c.paused || c.pauses);
        engine::World::Instance().RaiseFocus(true);
        // Regaining focus clears the flag in each case, even for a run that was paused beforehand.
        EXPECT_FALSE(TempData::IsPaused);
        EXPECT_EQ(Showing(game.menus->m_MenuPause.Get()), c.pauses);  // the pause screen stays
    }
}

// ---- runs

TEST(Runs, PlayStartsARunUnderTheHeadsUpDisplayAndEndReturnsToTheTitleState) {
    // PlayGame does nothing without a run controller, so this scene needs a track object.
    MenuStage game{
        {.extra = [] { engine::GameObject::Create("Track").AddComponent<csVelloway>(); }}};
    SaveData::SetSensitivity(0.8f);
    // Starts out true, so that the check below proves PlayGame clears it.
    TempData::IsPaused = true;
    game.menus->PlayGame();
    EXPECT_EQ(TempData::GameState, GameState::Playing);
    EXPECT_FALSE(TempData::IsPaused);
    EXPECT_FLOAT_EQ(TempData::OptionSensitivity, 0.8f);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "HeadsUp"));

    game.menus->DisplayPauseMenu();
    // Resuming takes effect only while the game is paused. PlayGame has cleared that flag, so it
    // is the pause menu that set it again.
    game.menus->ResumeGame();
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "HeadsUp"));
    EXPECT_TRUE(Showing(game.menus->m_MenuPlay.Get()));
    TempData::IsPaused = false;  // as the heads-up display's count-down leaves it
    game.menus->ResumeGame();    // not paused: nothing
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "HeadsUp"));

    game.menus->EndGame();
    EXPECT_EQ(TempData::GameState, GameState::MainMenu);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "HeadsUp"));  // the caller moves on
}

// ---- the white flash

TEST(WhiteFlash, LastsItsTimeOfPlayHoldsThroughAPauseAndEndsAtTheTitle) {
    MenuStage game;
    engine::GameObject& white = *game.menus->ResurrectionWhiteBack;
    auto& sprite = *white.GetComponent<engine::ui::Sprite>();
    // The flash advances only in this state, so it is set before the fade starts.
    TempData::GameState = GameState::Playing;
    game.menus->OpenResurrectionWhiteBack();
    EXPECT_TRUE(white.ActiveSelf());
    // Far enough to be under way but not finished. The wide bounds avoid tying the test to an
    // exact alpha per frame.
    game.game.Frames(5);
    const float halfway = sprite.Alpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);

    TempData::GameState = GameState::Pause;
    // A whole second is longer than the fade, so an unchanged alpha shows that its time was held
    // and not merely slowed.
    game.game.Run(1);
    EXPECT_FLOAT_EQ(sprite.Alpha(), halfway);
    TempData::GameState = GameState::Playing;
    game.game.Run(0.2);
    EXPECT_NEAR(sprite.Alpha(), 1, 0.1f);  // not snapped: the last step may pass the end

    game.menus->CloseResurrectionWhiteBack();
    // Leaves the closing fade partly done before the state changes to the title. The object is
    // switched off by the action at the fade's end, so a fade cut short leaves it active and still
    // partly visible.
    game.game.Frames(3);
    TempData::GameState = GameState::MainMenu;
    game.game.Run(0.5);
    EXPECT_TRUE(white.ActiveSelf());  // the fade stopped without its action
    EXPECT_GT(sprite.Alpha(), 0.2f);

    TempData::GameState = GameState::Playing;
    // A new close during play runs to its end, and this time the object is switched off.
    game.menus->CloseResurrectionWhiteBack();
    game.game.Run(0.3);
    EXPECT_FALSE(white.ActiveSelf());
}

// ---- spending

TEST(Spending, ExactlyEnoughCoinsBuyAndLeaveNoneAndTooFewChangeNothing) {
    MenuStage game;
    SaveData::SetCoins(300);
    game.Sounds();
    // One coin more than the balance: the refusal must take nothing and play nothing.
    EXPECT_EQ(game.menus->CanSpendAmountAndPurchase(301),
              NMenuManager::PurchaseResult::NO_CURRENCY);
    EXPECT_EQ(SaveData::Coins(), 300);
    EXPECT_THAT(game.Sounds(), IsEmpty());
    EXPECT_EQ(game.menus->CanSpendAmountAndPurchase(300),
              NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD);
    EXPECT_EQ(SaveData::Coins(), 0);
    // The fallback of -1 tells a stored 0 from a balance that was never written.
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("Coins", -1), 0);  // written at once
    EXPECT_THAT(game.Sounds(), ElementsAre("ShopUpgrade"));

    SaveData::SetGems(3);
    // The same limit for gems, 4 refused and 3 accepted out of 3, with a result value of its own
    // for the accepted purchase.
    EXPECT_EQ(game.menus->CanSpendGemAmountAndPurchase(4),
              NMenuManager::PurchaseResult::NO_CURRENCY);
    EXPECT_EQ(game.menus->CanSpendGemAmountAndPurchase(3),
              NMenuManager::PurchaseResult::HAS_ENOUGH_GEMS);
    EXPECT_EQ(SaveData::Gems(), 0);
}

// ---- screens the game never built

TEST(MenuManagerBase, ScreensItLacksFailNamingTheirOperation) {
    MenuStage game;
    // Calls go through the base type, so each case reaches whatever the manager inherits or
    // overrides.
    IMenuManager& menus = *game.menus;
    struct Case {
        void (IMenuManager::*operation)();
        const char* message;
    };
    for (const Case& c :
         {Case{&IMenuManager::DisplayAchievementsMenu,
               "IMenuManager: DisplayAchievementsMenu Not Implemented"},
          Case{&IMenuManager::DisplayDailyTaskMenu,
               "IMenuManager: DisplayDailyTaskMenu Not Implemented"},
          Case{&IMenuManager::DisplayGetJarMenu, "IMenuManager: DisplayGetJarMenu Not Implemented"},
          Case{&IMenuManager::DisplayFriendsMenu,
               "IMenuManager: DisplayFriendsMenu Not Implemented"}}) {
        // Caught by hand so that the message can be compared too. A call that returns normally is
        // reported as a failure, and the loop goes on to the next case.
        try {
            (menus.*c.operation)();
            ADD_FAILURE() << c.message << " did not fail";
        } catch (const IMenuManager::NotImplemented& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    menus.DisplayMoreCoinsMenu();  // provided, and does nothing
    menus.PopMenu();               // the manager's own pop, through the base
    EXPECT_THAT(game.Stack(), IsEmpty());
}

}  // namespace
