/*
 * Plays whole runs through their menus and checks which screens appear, in which order, and what
 * gets saved. Journey carries the usual path: Start sets the pet running, Crash brings up the
 * revive offer, and then either BackRunning confirms a revive or Decline waits for the offer to
 * close and the next screens to settle. Stack turns the menu stack into names, so a test can
 * compare the whole flow and not just the top screen. Totals in SaveData are compared before and
 * after, to show that a run is banked once or, when abandoned, not at all.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "screens/ScreenText.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "track/csVelloway.h"

// Whole runs of the real game scene, from the start line to the next run, driven by real
// touches at the buttons' places.
namespace scenes_test {
namespace {

using testing::ElementsAre;

NMenuManager& Menus() { return *NMenuManager::Manager; }

// Lists the screens from the bottom of the stack to the top. An entry whose screen no longer
// exists appears as "(gone)" and is not skipped, so a stale entry makes the comparison fail.
std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& screen : Menus().MenuStack)
        names.push_back(screen ? screen->Owner().Name() : "(gone)");
    return names;
}

// Without the null test, a missing screen would pass as being on top of an empty stack.
bool OnTop(const IMenu* screen) { return screen && Menus().TopMenu() == screen; }

// run has to stay the first member: it builds the scene whose menus the two references below are
// bound to.
struct Journey {
    RealRun run{{.AgeSet = true}};
    MenuResurrection& offer = *Menus().m_MenuResurrection;
    MenuDeath& results = *Menus().m_MenuDeath;

    // The default best score of 1e9 is out of reach for these short runs, so the new-best screen
    // stays away unless a test passes a lower one. LoadSavedData comes last because it has to pick
    // up the values just saved.
    explicit Journey(int gems = 0, float best = 1e9f) {
        SaveData::SetGems(gems);
        SaveData::SetBestScore(best);
        TempData::LoadSavedData();
    }
    void Start() {
        run.PlayRunning();
        // A failed assert leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(run.RunTo(3));
    }
    // Into a pond a little way ahead, and on until the revive offer has grown in.
    void Crash() {
        run.PlaceObstacle(WZObstacleType::POND, {run.Pet().x, 0, run.Pet().z + 12});
        ASSERT_TRUE(run.Game.RunUntil([&] { return offer.IsOpen(); }, 10));
        // The offer counts as open while it is still growing. Taps go to the place where a button
        // is, so they wait until the buttons have stopped moving.
        run.Game.Run(MenuResurrection::kPopUpGrowTime + 0.1);
    }
    void BackRunning() {
        // Both conditions are needed: being alive is also true of an ordinary run, and the flag
        // shows that this one goes on from a revive.
        ASSERT_TRUE(
            run.Game.RunUntil([&] { return run.Alive() && TempData::IsResurrectionActive; }, 3));
        EXPECT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp"));
    }
    // Declines the offer as the clock does, and lets the screens that follow settle.
    void Decline() {
        // The limit is one second more than the offer's own clock, so letting it run out is
        // enough. If a key or a tap has closed the offer already, the wait ends at once.
        ASSERT_TRUE(
            run.Game.RunUntil([&] { return !offer.IsOpen(); }, MenuResurrection::TIME_ALLOWED + 1));
        run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    }
};

TEST(RunJourney, FreeFirstReviveThenDoublingPricesThenTooFewGemsThenResultsThenAgain) {
    // Three gems take the test through each case: the free revive leaves 3, the next costs 2 and
    // leaves 1, and the one after asks 4, which 1 can't pay.
    Journey trip{3};
    // Marks the revive lesson as not yet done, which is what makes the first revive free; the
    // other tests set it to true.
    SaveData::SetCompletedResTutorial(false);
    trip.Start();

    trip.Crash();
    trip.run.TapOn(*trip.offer.ButtonSaveMeBig);  // the first revive ever: free, no clock
    trip.BackRunning();
    EXPECT_EQ(SaveData::Gems(), 3);
    // Puts distance between the pet and the spot of the last crash before the next pond is placed.
    ASSERT_TRUE(trip.run.RunTo(trip.run.Pet().z + 20));

    trip.Crash();
    EXPECT_EQ(trip.offer.GemsCostTextFront->String(), "2");
    trip.run.TapOn(*trip.offer.ButtonSaveMe);
    trip.BackRunning();
    EXPECT_EQ(SaveData::Gems(), 1);
    ASSERT_TRUE(trip.run.RunTo(trip.run.Pet().z + 20));

    trip.Crash();
    EXPECT_EQ(trip.offer.GemsCostTextFront->String(), "4");
    trip.run.TapOn(*trip.offer.ButtonSaveMe);
    trip.run.Game.Frames();
    ASSERT_TRUE(Menus().m_MenuNotEnoughGems->IsPanelShowing()) << "one gem is too few";
    EXPECT_EQ(SaveData::Gems(), 1);
    // The gem pop-up is left to finish growing before the key is pressed, so that Escape closes it
    // and the offer beneath remains.
    trip.run.Game.Run(MenuResurrection::kPopUpGrowTime);
    trip.run.Game.PressKey(platform::Key::Escape);  // away with the pop-up; the clock goes on
    trip.Decline();

    ASSERT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    EXPECT_TRUE(trip.results.IsPanelShowing());
    EXPECT_EQ(SaveData::TotalRuns(), 1) << "the run is banked once";
    EXPECT_EQ(trip.results.ScoreValue->String(), screens::WithSeparators(TempData::ScoreThisRun));
    // Kept so that the last lines can show that starting another run adds nothing to the total.
    const std::int32_t banked = SaveData::TotalDistance();
    EXPECT_GT(banked, 0);

    trip.run.TapOn(*trip.results.PlayButton);
    trip.run.Game.Frames();
    MenuCharacterSelect& pets = *Menus().m_MenuCharacterSelect;
    ASSERT_TRUE(OnTop(&pets)) << "again goes through the pet selection";
    trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    trip.run.TapOn(*pets.equipBtn);
    ASSERT_TRUE(trip.run.Game.RunUntil([] { return TempData::GameState == GameState::Playing; }));
    trip.run.Game.Run(0.5);
    // The results took the last run's screens with them, down to the title.
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp"));
    EXPECT_TRUE(Menus().m_MenuPlay->IsPanelShowing()) << "the next run has its display";
    EXPECT_TRUE(trip.run.Alive());
    EXPECT_EQ(SaveData::TotalRuns(), 1);
    EXPECT_EQ(SaveData::TotalDistance(), banked);
}

TEST(RunJourney, HoweverTheOfferEndsTheRunIsBankedOnce) {
    enum class End { Clock, BackKey, CrossTapped };
    for (const End end : {End::Clock, End::BackKey, End::CrossTapped}) {
        // A new Journey for each ending gives it a scene of its own, with no screens left from the
        // one before.
        Journey trip;
        SaveData::SetCompletedResTutorial(true);
        const int runsBefore = SaveData::TotalRuns();  // the save's statics outlive each rig
        trip.Start();
        trip.Crash();
        if (end == End::BackKey) trip.run.Game.PressKey(platform::Key::Escape);
        if (end == End::CrossTapped) trip.run.TapOn(*trip.offer.SpeedUp);
        // Serves the three endings alike: for Clock it waits out the time, for the other two it
        // just lets the screens settle.
        trip.Decline();
        ASSERT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun")) << int(end);
        // Taken once the run is banked and before the late asks, so a second banking would show as
        // a difference.
        const std::int32_t distance = SaveData::TotalDistance();
        const int coins = SaveData::Coins();
        // Late asks to end it again: the offer's own decline, and the runner's end of the run.
        trip.offer.BackButtonOnClick();
        trip.run.Runner().SendToDeathMenu();
        trip.run.Game.Run(1);
        EXPECT_EQ(SaveData::TotalRuns(), runsBefore + 1) << int(end);
        EXPECT_EQ(SaveData::TotalDistance(), distance) << int(end);
        EXPECT_EQ(SaveData::Coins(), coins) << int(end);
        EXPECT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun")) << int(end);
        int shown = 0;
        for (const platform::AnalyticsEvent& event : trip.run.Game.Analytics())
            for (const auto& [name, value] : event.Parameters)
                shown += name == "screen" && std::holds_alternative<std::string>(value) &&
                         std::get<std::string>(value) == "Run_Finished";
        EXPECT_EQ(shown, 1) << int(end);
    }
}

TEST(RunJourney, ANewBestShowsItsScreenFirstAndATapGoesOnToTheResults) {
    // A saved best of 0 lets any score above it count as a new best.
    Journey trip{0, 0};
    SaveData::SetCompletedResTutorial(true);
    trip.Start();
    trip.Crash();
    // Set after the crash and before the offer closes, so this is the score that gets banked.
    // 3254.6 rounds to 3255, while cutting off the fraction would give 3254, so the checks below
    // tell the two apart.
    TempData::ScoreThisRun = 3254.6f;               // a score with more than half a point over
    trip.run.Game.PressKey(platform::Key::Escape);  // no thanks
    trip.Decline();

    MenuHighScore& best = *Menus().m_MenuHighScore;
    ASSERT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "NewBest"));
    EXPECT_GT(TempData::BestScore, 0);
    // A copy of the text, still there to compare with the results after this screen has been left.
    const std::string shown = best.HighScore->String();
    EXPECT_EQ(shown, "3,255");
    EXPECT_NE(best.PetShown(), nullptr);
    trip.run.TapOn(*best.TapToContinue);
    trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    EXPECT_TRUE(trip.results.IsPanelShowing());
    EXPECT_EQ(SaveData::TotalRuns(), 1);
    EXPECT_EQ(SaveData::BestScore(), 3255);
    // One run, one score, written the same on both screens.
    EXPECT_EQ(trip.results.ScoreValue->String(), shown);
}

TEST(RunJourney, BoxesPickedUpInTheRunStackBeforeTheResultsAndOpenOneByOne) {
    Journey trip;
    SaveData::SetCompletedResTutorial(true);
    trip.Start();
    // Set once the run is under way and before it ends, since the boxes are put on the stack when
    // the offer closes.
    SaveData::SetUnopenedBoxes(2);  // as two picked up on the way
    trip.Crash();
    trip.run.Game.PressKey(platform::Key::Escape);
    trip.Decline();
    ASSERT_THAT(Stack(),
                ElementsAre("MainMenu", "HeadsUp", "EndOfRun", "MenuGiftBox", "MenuGiftBox"));
    for (int box = 0; box < 2; ++box) {
        // Looked up afresh for each box: two screens of this name are on the stack, and the one
        // from the first round has been closed by the second.
        MenuGiftBox& gift = *Menus().m_MenuGiftBox;
        ASSERT_TRUE(gift.IsPanelShowing());
        trip.run.TapOn(*gift.tapBtn);
        trip.run.Game.Run(1.2);
        trip.run.TapOn(*gift.continueBtn);
        trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.2);
    }
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    EXPECT_TRUE(trip.results.IsPanelShowing());
    EXPECT_EQ(SaveData::TotalRuns(), 1);
}

TEST(RunJourney, APetTrialIsUndoneAtTheResultsWhileThePetThatRanStillShows) {
    Journey trip;
    SaveData::SetCompletedResTutorial(true);
    SaveData::SetCurrentCharacter(0);
    Menus().DisplayCharacterSelect();
    trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    MenuCharacterSelect& pets = *Menus().m_MenuCharacterSelect;
    trip.run.TapOn(*pets.petBtns[4]);
    trip.run.Game.Frames();
    // Takes the same index as the button tapped above, so the pet on display and the pet on trial
    // agree.
    pets.TrialThisCharacter(4);  // as the watched trial video hands it back
    ASSERT_TRUE(trip.run.Game.RunUntil([] { return TempData::GameState == GameState::Playing; }));
    EXPECT_EQ(TempData::CharacterUsedOnRun, 4);
    // This run begins from the pet selection and not through Start, so the test itself waits for
    // the opening scene to end before it measures distance.
    ASSERT_TRUE(trip.run.Game.RunUntil([] { return !TempData::InCutscene; }));
    ASSERT_TRUE(trip.run.RunTo(3));
    trip.Crash();
    trip.run.Game.PressKey(platform::Key::Escape);
    trip.Decline();
    ASSERT_THAT(Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    // The saved choice is back to pet 0, set at the top, although CharacterUsedOnRun was 4.
    EXPECT_EQ(SaveData::CurrentCharacter(), 0) << "the tried pet is not kept";
    EXPECT_FALSE(trip.run.Runner().CharacterTrialRun);
    ASSERT_NE(trip.results.PetShown(), nullptr);
}

TEST(RunJourney, AbandoningFromPauseReachesTheTitleBankingNothingAndCountingNoEarlyDeath) {
    Journey trip;
    SaveData::SetCompletedTutorial(true);
    const auto early =
        std::find_if(Mission::MissionList.begin(), Mission::MissionList.end(),
                     [](const Mission& m) { return m.Type() == MissionType::DieBefore100; });
    ASSERT_NE(early, Mission::MissionList.end());
    // Makes the early-death mission the current one, from its position in the list, and then
    // clears its progress. Otherwise a wrongly counted death would have no active mission to show
    // up in.
    Mission::CurrentMissionA = int(early - Mission::MissionList.begin());
    early->SetProgress(0);
    const int coins = SaveData::Coins();
    trip.Start();
    // The pause button isn't there from the first moment of a run, and a tap needs it to be
    // active.
    trip.run.Game.RunUntil(
        [] { return Menus().m_MenuPlay->PauseButton->Owner().ActiveInHierarchy(); });
    trip.run.TapOn(*Menus().m_MenuPlay->PauseButton);
    trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    MenuPause& pause = *Menus().m_MenuPause;
    trip.run.TapOn(*pause.HomeButton);
    // Leaves the question box time to appear before its yes button is tapped.
    trip.run.Game.Run(0.4);
    trip.run.TapOn(*ZQMsgBox::_Instance->ButtonYes);
    trip.run.Game.Run(IMenu::TWEEN_POSITION_TIME + 0.5);

    EXPECT_EQ(TempData::GameState, GameState::MainMenu);
    // The title is the main menu's to show; where the scene has one, it is all that is left.
    if (Menus().m_MenuMain2) {
        EXPECT_TRUE(OnTop(static_cast<IMenu*>(Menus().m_MenuMain2.Get())));
        EXPECT_EQ(Stack().size(), 1u);
    }
    EXPECT_FALSE(trip.results.IsPanelShowing());
    EXPECT_EQ(SaveData::TotalRuns(), 0);
    EXPECT_EQ(SaveData::Coins(), coins);
    EXPECT_EQ(early->Progress(), 0) << "leaving is no early death";
    // Runs on after the title is reached, to catch a banking that is merely delayed.
    trip.run.Game.Run(3);
    EXPECT_EQ(SaveData::TotalRuns(), 0) << "nothing banks it later either";
}

}  // namespace
}  // namespace scenes_test
