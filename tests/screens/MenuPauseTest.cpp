/*
 * Tests the pause screen of a run: pausing, resuming through the count-down, and going back to the
 * title. Each test builds a Paused, which sets up a stage with a runner, opens the play menu and
 * pauses it. It then taps buttons or presses keys, lets game time pass, and reads the stack of
 * screens, the sounds and the game state. Game state, saved data and the runner are static, so the
 * tests set the values they depend on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenStage.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"

namespace {

// Only hands over the hook; no runner exists until the stage calls it. The static pointer has to
// be set there because the tests reach the runner through it.
screenstage::Setup WithRunner() {
    screenstage::Setup setup;
    setup.extra = [] {
        GamePlayer& runner = engine::GameObject::Create("Runner").AddComponent<GamePlayer>();
        runner.currentPlayerState = PlayerState::Running;
        GamePlayer::m_GamePlayer = &runner;
    };
    return setup;
}

// A run paused by its pause button, the pause screen's slide-in done.
struct Paused {
    screenstage::ScreenStage stage{WithRunner()};
    // Members are initialised in the order they are declared, so this must stay below the stage,
    // which brings up the menu manager read here.
    MenuPause& pause = *NMenuManager::Manager->m_MenuPause;

    explicit Paused(bool tutorialDone = true) {
        // Set before the pause screen opens, since the tutorial decides whether the home button is
        // offered.
        SaveData::SetCompletedTutorial(tutorialDone);
        TempData::GameState = GameState::Playing;
        NMenuManager::Manager->DisplayPlayMenu();
        stage.game.Frames();
        NMenuManager::Manager->DisplayPauseMenu();
        stage.game.Run(0.5);
        // Reading the sounds also clears them, so a test hears only what follows the pause.
        stage.Sounds();
    }
};

TEST(Pause, FreezesTheRunAndOffersNoWayHomeDuringTheTutorial) {
    Paused tutorial{false};
    EXPECT_EQ(TempData::GameState, GameState::Pause);
    EXPECT_TRUE(TempData::IsPaused);
    EXPECT_EQ(tutorial.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp", "Pause"}));
    // The button's own object is switched off, so during the tutorial there is nothing to tap.
    EXPECT_FALSE(tutorial.pause.HomeButton->Owner().ActiveSelf());
    EXPECT_EQ(tutorial.stage.Reported("screen_shown", "screen"),
              (std::vector<std::string>{"Main", "inGame", "Pause"}));
}

TEST(Pause, ResumeSlidesOutOnceAndCountsDownBeforePlayGoesOn) {
    Paused run;
    run.stage.TapOn(*run.pause.ResumeButton);
    run.stage.TapOn(*run.pause.ResumeButton);  // during the slide: ignored
    // Long enough for the slide, not for the count-down: the screen has left the stack while the
    // run is still paused. The further 2.2 seconds see the count-down out.
    run.stage.game.Run(0.4);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
    EXPECT_TRUE(TempData::IsPaused) << "the count-down still runs";
    run.stage.game.Run(2.2);
    EXPECT_FALSE(TempData::IsPaused);
    EXPECT_EQ(TempData::GameState, GameState::Playing);
    // Both taps click, but MenuBack is heard once, so the second tap did not start another resume.
    EXPECT_EQ(run.stage.Sounds(),
              (std::vector<std::string>{"MenuBack", "Click", "Click", "CountdownGo"}));
}

TEST(Pause, TheBackKeyResumesAsTheButtonDoes) {
    Paused run;
    run.stage.PressBack();
    run.stage.game.Run(0.5);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
}

TEST(Pause, ResumeFirstClosesTheNotEnoughCoinsPopUp) {
    Paused run;
    engine::GameObject* popUp = run.pause.notEnoughCoinsMenu.Get();
    ASSERT_NE(popUp, nullptr);
    popUp->SetActive(true);
    // The same call does two jobs: with the pop-up open it closes that and the pause screen stays;
    // called again, it resumes the run.
    run.pause.BackButtonOnClick();
    EXPECT_FALSE(popUp->ActiveSelf());
    run.stage.game.Run(0.5);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp", "Pause"}));
    run.pause.BackButtonOnClick();
    run.stage.game.Run(0.5);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
}

TEST(Pause, ARainbowShieldStillRunningSoundsAgainOnResume) {
    Paused run;
    TempData::InvincibilityTimeRemaining = 12;
    run.pause.BackButtonOnClick();
    run.stage.game.Run(0.5);
    const std::vector<std::string> heard = run.stage.Sounds();
    // Searches the list instead of comparing it whole, as the resume makes other sounds too.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Shield"), heard.end());
}

TEST(Pause, ReturningToTheTitleKeepsNothingOfTheRunAndUndoesAPetTrial) {
    Paused run;
    SaveData::SetCoins(120);
    // Coins of the run are apart from the saved 120. Going home must drop them, so the total stays
    // 120 and does not become 170.
    TempData::CoinsCollectedOnRun = 50;
    // As the pet selection starts a trial of pet 5 for a player whose pet is 2.
    SaveData::SetCurrentCharacter(2);
    GamePlayer::m_GamePlayer->CharacterTrialRun = true;
    // The pet to put back when the trial ends: TryCharacter makes 5 the current one, and the way
    // home must return it to 2.
    GamePlayer::m_GamePlayer->NonTrialCharacterID = 2;
    SaveData::TryCharacter(5);
    run.stage.TapOn(*run.pause.HomeButton);
    run.stage.game.Frames(2);
    // The first answer is no, which must leave the pause screen working, as the same question is
    // then asked again and answered yes.
    run.stage.TapOn(*run.stage.ui.MessageBox->ButtonNo);
    run.stage.game.Run(0.5);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp", "Pause"}))
        << "no: stays";
    EXPECT_EQ(TempData::GameState, GameState::Pause);

    run.stage.TapOn(*run.pause.HomeButton);
    run.stage.game.Frames(2);
    run.stage.TapOn(*run.stage.ui.MessageBox->ButtonYes);
    run.stage.game.Run(0.5);
    EXPECT_EQ(SaveData::Coins(), 120);
    EXPECT_EQ(TempData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(SaveData::CurrentCharacter(), 2);
    EXPECT_FALSE(GamePlayer::m_GamePlayer->CharacterTrialRun);
}

// The way home asks first; a question asked as the screen slides away would be answered over
// whatever comes next, and a yes there would end the run from under it.
TEST(Pause, TheWayHomeIsNotAskedWhileTheScreenSlidesAway) {
    Paused run;
    run.stage.TapOn(*run.pause.SettingsButton);
    // Tapped straight after the settings button, with no wait between, so that it falls within the
    // slide.
    run.stage.TapOn(*run.pause.HomeButton);
    run.stage.game.Run(0.5);
    EXPECT_EQ(run.stage.Stack(),
              (std::vector<std::string>{"MainMenu", "HeadsUp", "Pause", "Options"}));
    // Looked at after the half second, so a question put off until the slide ended would be caught
    // too.
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
}

// P is a back key the message box does not answer: it resumes the run under an open question.
// The yes that comes during the count-down then belongs to a screen that has gone.
TEST(Pause, AYesToTheWayHomeAfterTheRunResumedLeavesTheRunGoing) {
    Paused run;
    run.stage.TapOn(*run.pause.HomeButton);
    run.stage.game.Frames(2);
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    run.stage.game.PressKey(platform::Key::P);
    run.stage.game.Run(0.5);
    // Makes sure that the pause screen has gone before the yes is given; otherwise the tap would
    // be an ordinary way home.
    ASSERT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
    run.stage.TapOn(*run.stage.ui.MessageBox->ButtonYes);
    // With the half second above this makes 3 seconds since the key, enough for the count-down to
    // end and the state to return to Playing.
    run.stage.game.Run(2.5);
    EXPECT_EQ(run.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
    EXPECT_EQ(TempData::GameState, GameState::Playing);
}

}  // namespace
