/*
 * Checks the heads-up display of a run by setting the game up, letting frames pass and reading the
 * widgets back. A test builds a HudRun, which stages the screens with a runner and opens the play
 * menu, then writes to the static state in TempData and SaveData or taps a button. The display
 * turns that state into texts, icons and bars as frames run, so most checks follow a call to
 * Frames or Run. Times are measured in game seconds, with values chosen just before and just after
 * the moment a change is due.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "runner/GamePlayer.h"
#include "runner/powerups/PowerBar.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenStage.h"
#include "screens/SlotMission.h"
#include "screens/run/MenuPlay.h"
#include "services/BrackwellAdManager.h"
#include "services/ConsentKeys.h"
#include "services/ZQConsentForm.h"
#include "support/AdvertNetwork.h"
#include "track/ZQTile.h"
#include "track/stCell.h"

namespace {

using engine::Vec3;

// `save` is handed on as the stage's beforeLoad step, so what it writes is in place when the
// screens load. It may be empty, as it is for a HudRun built without an argument.
screenstage::Setup WithRunner(std::function<void()> save) {
    screenstage::Setup setup;
    setup.beforeLoad = std::move(save);
    setup.extra = [] {
        // The runner has to start alive: pausing depends on this state, and the pause and message
        // box tests switch it to Dead and back.
        engine::GameObject::Create("Runner").AddComponent<GamePlayer>().currentPlayerState =
            PlayerState::Running;
    };
    return setup;
}

// The heads-up display over a run that has just started, with a runner in the scene, on the
// save that `save` sets up.
struct HudRun {
    // The stage must stay declared above `hud`. Members are initialised in the order they are
    // declared, and `hud` is bound through the static menu manager, which the stage has to have
    // set up by then.
    screenstage::ScreenStage stage;
    MenuPlay& hud = *NMenuManager::Manager->m_MenuPlay;

    // The game state is set to Playing before the menu opens, and frames run afterwards, so a test
    // starts with a display that has already been through an update.
    explicit HudRun(std::function<void()> save = {}) : stage(WithRunner(std::move(save))) {
        TempData::GameState = GameState::Playing;
        NMenuManager::Manager->DisplayPlayMenu();
        stage.game.Frames();
    }

    // A part counts as shown only if its object is active in the hierarchy, so one under a hidden
    // parent is not shown. A null part also counts as not shown, which means that a true result
    // proves the part exists while a false one does not.
    bool Shown(const engine::Component* part) const {
        return part && part->Owner().ActiveInHierarchy();
    }
    bool Shown(const engine::GameObject* part) const { return part && part->ActiveInHierarchy(); }
    // A null label reads as an empty string, so a check against a real text fails cleanly instead
    // of crashing.
    std::string Text(const engine::ui::Text* label) const { return label ? label->String() : ""; }

    // Puts the runner in a fresh cell whose tile has the given name, with `timer` as the place
    // reached in that tile, and lets the display react. A new cell is made on each call, so going
    // to a tile of the same name again still changes the current cell.
    void OnTile(const std::string& name, float timer) {
        auto tile = std::make_shared<ZQTile>();
        tile->Name = name;
        auto cell = std::make_shared<stCell>();
        cell->TileDefinition = tile;
        TempData::PlayerCurrentCell = cell;
        TempData::PlayerTimer = timer;
        stage.game.Frames();
    }
};

// The run shows the banner only where adverts may be shown: online, with the advert region known,
// and inside the European Economic Area only after the player has chosen.
TEST(HeadsUp, TheRunsBannerWaitsForTheRegionAndInTheEconomicAreaForAConsentChoice) {
    HudRun run;
    rig::AdvertNetwork adverts;
    // The adverts are loaded before the cases run, so a banner that stays away is held back by the
    // region or the consent and not by a lack of adverts.
    ASSERT_TRUE(adverts.StartAndLoad(run.stage.game));
    platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
    auto& banner = PluginInterface::AdsInstance().Banner;
    // The first three fields are the situation and `shows` is the expected result. In the first
    // row the region is unknown while inEEA is false, and the banner must still stay hidden: an
    // unknown region does not pass for one outside the area.
    struct Case {
        bool regionKnown, inEEA, chosen, shows;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, true, false, false},
                         Case{true, true, true, true}, Case{true, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.regionKnown << c.inEEA << c.chosen);
        // Hiding the banner first makes a case earn its own result. The last two rows both expect
        // a banner, and without this the fourth could pass on the one left by the third.
        banner.Hide();
        ZQConsentForm::downloadedEEALocation = c.regionKnown;
        ZQConsentForm::isInEEAOrUnknown = c.inEEA;
        platform::PreferenceStore::Shared().SetInt(ConsentKeys::kHasPickedConsent, c.chosen);
        // Show comes after all three settings are written, because it is the step that has to act
        // on them.
        run.hud.Show();
        run.stage.game.Frames();
        EXPECT_EQ(banner.isShowing, c.shows);
        EXPECT_EQ(run.Shown(run.hud.AdIcon.Get()), c.shows);
    }
    // The forced value is not tied to the HudRun, so it is lifted here to keep it from reaching
    // later tests.
    platform::ForceReachability(std::nullopt);
}

// The head-start button stands in a bottom corner: over the banner it rises clear of it.
TEST(HeadsUp, TheHeadStartButtonStandsClearOfTheBanner) {
    // The button needs head starts in stock, and both values are saved before the screens load so
    // that the display finds them there.
    HudRun run{[] {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetSuperBoost(2);
    }};
    rig::AdvertNetwork adverts;
    ASSERT_TRUE(adverts.StartAndLoad(run.stage.game));
    platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    run.hud.Show();
    // Half a second passes before anything is measured, so that the banner is up and the button
    // has taken its place.
    run.stage.game.Run(0.5);
    platform::ForceReachability(std::nullopt);
    ASSERT_TRUE(PluginInterface::AdsInstance().Banner.isShowing);
    ASSERT_TRUE(run.Shown(run.hud.SuperBoostButton.Get()));
    const engine::ui::Canvas& canvas = *run.stage.ui.Canvas;
    const auto layers = adverts->Layers(canvas.ScreenSize());
    ASSERT_FALSE(layers.empty());
    // The advert layer is laid out in screen units. Its origin plus its size is the far corner,
    // whose y is the top edge, and it is converted to canvas units to be compared with the button.
    const float bannerTop = canvas.ScreenToCanvas(layers.front().Origin + layers.front().Size).y;
    const engine::GameObject& button = run.hud.SuperBoostButton->Owner();
    const engine::ui::Rect local = engine::ui::LocalRectOf(button).value_or(engine::ui::Rect{});
    // The lower corner of the button goes from its own space to world space and then into the
    // canvas's space. Both edges are now in the same units with y growing upwards, so "clear of
    // the banner" is a plain greater-or-equal.
    const float buttonBottom =
        canvas.GetTransform()
            .InverseTransformPoint(button.GetTransform().TransformPoint({local.Min, 0}))
            .y;
    EXPECT_GE(buttonBottom, bannerTop);
}

// The score is rounded, not cut off: 12345.6 reads "12,346". The coins and the multiplier have
// update calls of their own, while the score is picked up without one.
TEST(HeadsUp, ShowsTheRunsCountsWithSeparatorsAndTheMultiplierFromTwo) {
    HudRun run;
    TempData::ScoreThisRun = 12345.6f;
    TempData::CoinsCollectedOnRun = 1000;
    TempData::SetScoreMultiplier(1);
    run.hud.UpdateCoinDisplay();
    run.hud.UpdateMultiplier();
    run.stage.game.Frames();
    EXPECT_EQ(run.Text(run.hud.ScoreText.Get()), "12,346");
    EXPECT_EQ(run.Text(run.hud.CoinText.Get()), "1,000");
    EXPECT_FALSE(run.Shown(run.hud.ScoreMultiplierText.Get()));

    // This time the change goes through the menu manager, and the label must be right without a
    // frame in between.
    TempData::SetScoreMultiplier(2);
    NMenuManager::Manager->UpdateMultiplyerDisplay();
    EXPECT_TRUE(run.Shown(run.hud.ScoreMultiplierText.Get()));
    EXPECT_EQ(run.Text(run.hud.ScoreMultiplierText.Get()), "X2");
}

// The cooldown is set again before each look. With two shields the icon is hidden at 3.6, shown at
// 3.3, hidden at 3.1 and shown at 0, when there is no cooldown left to blink for.
TEST(HeadsUp, ShieldIconBlinksThroughItsCooldownAndHidesWithoutShields) {
    HudRun run;
    SaveData::SetHelmet(2);
    for (const auto& [cooldown, shown] :
         {std::pair{3.6f, false}, {3.3f, true}, {3.1f, false}, {0.0f, true}}) {
        TempData::InvincibilityCooldown = cooldown;
        run.stage.game.Frames();
        EXPECT_EQ(run.Shown(run.hud.shields.Get()), shown) << "cooldown " << cooldown;
    }
    EXPECT_EQ(run.Text(run.hud.shieldTxt.Get()), "2");
    // 3.3 is a moment at which the icon was shown above, so if it is hidden now, the reason is the
    // empty stock and not the blinking.
    SaveData::SetHelmet(0);
    TempData::InvincibilityCooldown = 3.3f;
    run.stage.game.Frames();
    EXPECT_FALSE(run.Shown(run.hud.shields.Get()));
}

TEST(HeadsUp, PowerBarsShowTheLongestFirstAndTwoPowerUpsAtOnceCountForTheMission) {
    HudRun run;
    Mission& watched = test::SlotMission(MissionType::MultPowerUps);
    // The mission's progress is compared with its starting value, so the test does not depend on
    // where the mission stood.
    const float before = watched.Progress();
    // The times are given as shares of the full lengths. The magnet at 0.7 takes the first bar and
    // the multiplier at 0.2 the second, and with the other two times at zero the remaining bars
    // stay hidden.
    TempData::MagnetTimeRemaining = 0.7f * SaveData::MagnetLengths[0];
    TempData::ScoreMultiplierTimeRemaining = 0.2f * SaveData::ScoreMultiplierLengths[0];
    TempData::DoubleJumpTimeRemaining = 0;
    TempData::InvincibilityTimeRemaining = 0;
    run.stage.game.Frames();
    EXPECT_TRUE(run.Shown(run.hud.powerBar1->Magnet.Get()));
    EXPECT_TRUE(run.Shown(run.hud.powerBar2->X2.Get()));
    EXPECT_FALSE(run.Shown(run.hud.powerBar3.Get()));
    EXPECT_FALSE(run.Shown(run.hud.powerBar4.Get()));
    EXPECT_EQ(watched.Progress(), before + 1);

    // The shield is no power-up of the mission's.
    TempData::ScoreMultiplierTimeRemaining = 0;
    // The shield at 0.9 goes ahead of the magnet at 0.5 and takes the first bar. Two effects run
    // at once again, but only the magnet is one the mission counts, so the progress must not move
    // during these three frames.
    TempData::InvincibilityTimeRemaining = 0.9f * SaveData::InvincibilityTime;
    TempData::MagnetTimeRemaining = 0.5f * SaveData::MagnetLengths[0];
    run.stage.game.Frames(3);
    EXPECT_TRUE(run.Shown(run.hud.powerBar1->Shield.Get()));
    EXPECT_EQ(watched.Progress(), before + 1);
}

TEST(HeadsUp, PauseButtonPausesOnlyAPlayingRunWithTheRunnerAlive) {
    HudRun run;
    GamePlayer* runner = engine::FindObjectOfType<GamePlayer>();
    // The distance is past the 20 m below which the pause button is held back, so there is a
    // button to tap.
    TempData::DistanceThisRun = 40;
    run.hud.ShowPause();
    run.stage.game.Frames();

    // Two taps that must do nothing, with one condition broken in each: first a dead runner in a
    // playing game, then a living runner in a game in the Death state.
    runner->currentPlayerState = PlayerState::Dead;
    run.stage.TapOn(*run.hud.PauseButton);
    TempData::GameState = GameState::Death;
    runner->currentPlayerState = PlayerState::Running;
    run.stage.TapOn(*run.hud.PauseButton);
    EXPECT_TRUE(run.stage.Reported("InGameButtons", "ButtonClicked").empty());

    // With the game playing again and the runner still alive, both conditions hold and the same
    // tap is reported as a pause.
    TempData::GameState = GameState::Playing;
    run.stage.TapOn(*run.hud.PauseButton);
    EXPECT_EQ(run.stage.Reported("InGameButtons", "ButtonClicked"),
              std::vector<std::string>{"Pause"});
}

TEST(HeadsUp, AMessageBoxPausesAPlayingRunButNotADeadOne) {
    HudRun run;
    GamePlayer* runner = engine::FindObjectOfType<GamePlayer>();
    // The box opens while the runner is dead, and three frames bring no pause. Once the runner is
    // alive, the box that is still up causes one, so the condition is looked at again while the
    // box stands and not just when it opens.
    runner->currentPlayerState = PlayerState::Dead;
    ZQMsgBox::Show("Video Advert", "NO AD READY");
    run.stage.game.Frames(3);
    EXPECT_TRUE(run.stage.Reported("InGameButtons", "ButtonClicked").empty());
    runner->currentPlayerState = PlayerState::Running;
    run.stage.game.Frames();
    EXPECT_EQ(run.stage.Reported("InGameButtons", "ButtonClicked").size(), 1u);
}

TEST(HeadsUp, TutorialPromptsFollowTheTileAndWaitForTheRightMoment) {
    HudRun run;
    // The same tile is entered at 0.3 and at 0.4. The jump prompt is due between the two, so it is
    // hidden at the first and shown at the second.
    run.OnTile("Tutorial Jumping 2", 0.3f);
    EXPECT_FALSE(run.Shown(run.hud.tutorial.Get())) << "too early in the tile to jump";
    run.OnTile("Tutorial Jumping 2", 0.4f);
    EXPECT_TRUE(run.Shown(run.hud.tutorial.Get()));
    EXPECT_EQ(run.Text(run.hud.tutorialText.Get()), "Swipe Up!");

    run.OnTile("Tutorial Swipe Left", 0.1f);
    EXPECT_EQ(run.Text(run.hud.tutorialText.Get()), "Swipe Left To Move!");
    run.OnTile("Tutorial Invincibility", 0.1f);
    EXPECT_TRUE(run.Shown(run.hud.tapClip.Get()));

    // A free-move stretch hides the prompt but leaves an arrow where it is.
    run.OnTile("Tutorial Swipe Right", 0.1f);
    // The arrow has to be showing before the free-move tile, or the check that it is left alone
    // would mean nothing.
    ASSERT_TRUE(run.Shown(run.hud.tutArrow.Get()));
    run.OnTile("Tutorial FreeMove fill 3", 0.1f);
    EXPECT_FALSE(run.Shown(run.hud.tutorial.Get()));
    // ActiveSelf asks for the arrow's own switch, which a hidden parent does not change. Shown
    // would not tell an arrow left on under a hidden prompt from one that was switched off.
    EXPECT_TRUE(run.hud.tutArrow->Owner().ActiveSelf());

    // A tile outside the tutorial clears both: the prompt goes and the arrow's own switch is
    // turned off as well.
    run.OnTile("Park Straight", 0.1f);
    EXPECT_FALSE(run.Shown(run.hud.tutorial.Get()));
    EXPECT_FALSE(run.hud.tutArrow->Owner().ActiveSelf());
}

// At a tile's first frame the runner's place in it is 0: only the jump and slide prompts wait.
TEST(HeadsUp, EveryPromptWithoutAWaitStandsFromTheTilesFirstFrame) {
    // The flag says whether a prompt stands at time 0. The four jump and slide tiles wait, and the
    // free-move tile has no prompt to show. A tutorial tile with an unfamiliar name, as in
    // "Something Else", still gets one.
    const std::vector<std::pair<std::string, bool>> tiles{
        {"Tutorial Introduction", true},
        {"Tutorial Swipe Left", true},
        {"Tutorial Swipe Right", true},
        {"Tutorial Jumping", false},
        {"Tutorial Jumping 2", false},
        {"Tutorial Swipe Left 2", true},
        {"Tutorial Sliding", false},
        {"Tutorial Sliding 2", false},
        {"Tutorial Coins", true},
        {"Tutorial Invincibility", true},
        {"Tutorial End", true},
        {"Tutorial Something Else", true},
        {"Tutorial FreeMove fill 1", false},
    };
    HudRun run;
    for (const auto& [tile, shown] : tiles) {
        SCOPED_TRACE(tile);
        // An ordinary tile in between takes the last prompt down, so a prompt left by one entry
        // cannot pass for that of the next.
        run.OnTile("Park Straight", 0.9f);
        run.OnTile(tile, 0);
        EXPECT_EQ(run.Shown(run.hud.tutorial.Get()), shown);
    }
}

TEST(HeadsUp, TutorialArrowComesToRestAndANewArrowIsNotPulledByTheOld) {
    HudRun run;
    run.OnTile("Tutorial Swipe Left", 0.1f);
    // The same arrow object serves all the swipe prompts, so this reference stays good while the
    // arrow is hidden, turned and shown again.
    engine::Transform& arrow = run.hud.tutArrow->GetTransform();
    // The slide starts at x = 4 and ends at x = 1. The wide tolerance here leaves room for the
    // little the arrow has already moved in the frames that OnTile ran.
    EXPECT_NEAR(arrow.LocalPosition().x, 4, 0.21f);
    run.stage.game.Run(2);
    EXPECT_NEAR(arrow.LocalPosition().x, 1, 0.06f);
    EXPECT_FLOAT_EQ(run.hud.tutArrow->Alpha(), 1);

    // Hidden mid-slide and shown the other way: the new arrow slides alone and rests.
    run.OnTile("Park Straight", 0.1f);
    run.OnTile("Tutorial Swipe Right", 0.1f);
    // After 0.2 s the arrow is still on its way. If that slide went on after the arrow was hidden,
    // it would work against the next one, and the arrow would not settle at x = 1 with y = 0.
    run.stage.game.Run(0.2);
    run.OnTile("Park Straight", 0.1f);
    run.OnTile("Tutorial Swipe Left 2", 0.1f);
    run.stage.game.Run(2);
    EXPECT_NEAR(arrow.LocalPosition().x, 1, 0.06f);
    EXPECT_NEAR(arrow.LocalPosition().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(arrow.LocalEulerAngles().z, 90);
}

TEST(HeadsUp, TheClosingPromptShowsForTwoSecondsOnceInTheScreensLife) {
    HudRun run;
    TempData::ShowEndTutorial = true;
    // The two runs straddle the two seconds: the prompt still stands at 1.9 s and is gone at 2.1
    // s.
    run.stage.game.Run(1.9);
    EXPECT_EQ(run.Text(run.hud.tutorialText.Get()), "Great! Let's Keep Running!");
    EXPECT_TRUE(run.Shown(run.hud.tutorial.Get()));
    run.stage.game.Run(0.2);
    EXPECT_FALSE(run.Shown(run.hud.tutorial.Get()));
    // The flag is lowered for a while and raised again, so the display is given a fresh request.
    // Nothing may show, because the prompt has already had its one turn.
    TempData::ShowEndTutorial = false;
    run.stage.game.Frames();
    TempData::ShowEndTutorial = true;
    run.stage.game.Frames(3);
    EXPECT_FALSE(run.Shown(run.hud.tutorial.Get()));
}

TEST(HeadsUp, NoticesDropOneAtATimeInTheOrderTheyCame) {
    HudRun run;
    engine::Transform& notice = run.hud.NotificationObject->GetTransform();
    run.hud.ShowNotification("Mission Complete", "Jump 10 times");
    run.stage.game.Run(1);
    // The second notice comes while the first is still out, so it has to wait in the queue.
    run.hud.ShowNotification("Gift Box", "Open it after the run");
    run.stage.game.Run(1.5);
    EXPECT_EQ(run.Text(run.hud.NotificationTitle.Get()), "Mission Complete");
    EXPECT_EQ(notice.LocalPosition(), run.hud.NotificationDropDownPos);
    run.stage.game.Run(1.2);  // 3.7 s after the first began
    EXPECT_EQ(run.Text(run.hud.NotificationTitle.Get()), "Mission Complete");
    // That makes 3.9 s. The first notice still held the title at 3.7 s, so the change to the
    // second falls between the two checks.
    run.stage.game.Run(0.2);
    EXPECT_EQ(run.Text(run.hud.NotificationTitle.Get()), "Gift Box");
    EXPECT_EQ(run.Text(run.hud.NotificationDescription.Get()), "Open it after the run");
    run.stage.game.Run(4);
    EXPECT_EQ(notice.LocalPosition(), run.hud.OrigNotificationPos);
    EXPECT_FALSE(run.hud.CurrentlyShowingNotification());
}

TEST(HeadsUp, TheDailyWordsNoticeLaysTheLettersOverTheStartOfTheWord) {
    HudRun run;
    // The expected letters are spelled out below, so the loop draws again until the word is "Trot"
    // and relies on ResetWord coming to it.
    DailyTaskManager& daily = engine::GameObject::Create("Daily").AddComponent<DailyTaskManager>();
    while (daily.GetCurrentWord() != "Trot") daily.ResetWord();
    daily.AwardLetter();  // each letter sends its notice: "T", then "Tr"
    daily.AwardLetter();
    // This is long enough for the first notice, with "T", to hang and leave, so the labels are
    // read during the second one.
    run.stage.game.Run(MenuPlay::kNoticeHang + MenuPlay::kNoticeRest + 0.1);
    EXPECT_EQ(run.Text(run.hud.WordBlack.Get()), "Trot");
    EXPECT_EQ(run.Text(run.hud.WordWhite.Get()), "Tr");
    const Vec3 black = run.hud.WordBlack->GetTransform().LocalPosition();
    // The word sits left of the middle, and the letters won so far have exactly the same position.
    // That is what lays "Tr" over the beginning of "Trot".
    EXPECT_LT(black.x, 0);
    EXPECT_EQ(run.hud.WordWhite->GetTransform().LocalPosition(), black);
}

TEST(HeadsUp, NoticesQueuedUnderThePauseAreDroppedWhenPlayResumes) {
    HudRun run;
    run.hud.ShowNotification("First", "");
    run.hud.ShowNotification("Second", "");
    // Once frames have run, the first notice is under way and just the second is still queued.
    // Show must empty the queue without calling back the one already out.
    run.stage.game.Frames();
    run.hud.Show();
    EXPECT_TRUE(run.hud.NotificationQueue().empty());
    // Eight seconds would be enough for two notices, so a title that still reads "First" proves
    // that the second was dropped and not merely late.
    run.stage.game.Run(8);
    EXPECT_EQ(run.Text(run.hud.NotificationTitle.Get()), "First");
}

// Play resumed while a notice hangs: the one that comes next waits for it to go up, and then
// hangs its full time.
TEST(HeadsUp, ANoticeAfterAResumeHangsItsFullTimeOnceTheOneUnderWayHasGone) {
    HudRun run;
    engine::Transform& notice = run.hud.NotificationObject->GetTransform();
    run.hud.ShowNotification("First", "");
    run.stage.game.Run(1);
    run.hud.Show();  // as play resumes
    run.hud.ShowNotification("Second", "");
    // Adds up the time the second notice spends fully lowered. The loop gives up after ten
    // seconds, and a notice that never came would leave zero here and fail the check at the end.
    double lowered = 0;
    for (double t = 0; t < 10; t += run.stage.game.FrameTime()) {
        run.stage.game.Frames();
        const bool down = notice.LocalPosition() == run.hud.NotificationDropDownPos;
        if (run.Text(run.hud.NotificationTitle.Get()) != "Second") continue;
        // Leaving the lowered position ends the count, so just one unbroken hang is measured.
        if (!down && lowered > 0) break;
        if (down) lowered += run.stage.game.FrameTime();
    }
    // The hang includes the slide down, so the time at the lowest point is shorter by
    // kNoticeSlide. The 0.05 s allows for counting in whole frames.
    EXPECT_GE(lowered, MenuPlay::kNoticeHang - MenuPlay::kNoticeSlide - 0.05);
}

TEST(HeadsUp, CountDownShowsThreeTwoOneThenPlayGoesOnWithoutThePauseButtonBefore20m) {
    HudRun run;
    // 15 m is short of the 20 m at which the pause button may appear, so the button must still be
    // missing when play goes on.
    TempData::DistanceThisRun = 15;
    TempData::IsPaused = true;
    TempData::GameState = GameState::Pause;
    run.hud.ShowPause();
    // The sounds so far are read off and dropped, so the last check hears just those of the
    // countdown.
    run.stage.Sounds();
    NMenuManager::Manager->SetPlayResumeCountdown();
    EXPECT_FALSE(run.Shown(run.hud.PauseButton.Get()));
    // A digit is checked before its 0.7 s are run, so the three take 2.1 s together, and the game
    // must still be paused when "1" comes up.
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(run.hud.ResumeCountdownLabel->SpriteName(), digit);
        EXPECT_TRUE(TempData::IsPaused);
        run.stage.game.Run(0.7);
    }
    run.stage.game.Frames();
    EXPECT_FALSE(TempData::IsPaused);
    EXPECT_EQ(TempData::GameState, GameState::Playing);
    EXPECT_FALSE(run.Shown(run.hud.ResumeCountdownLabel.Get()));
    EXPECT_FALSE(run.Shown(run.hud.PauseButton.Get()));
    EXPECT_EQ(run.stage.Sounds(), std::vector<std::string>{"CountdownGo"});
}

TEST(HeadsUp, HeadStartPressesWithinHalfASecondCountOnce) {
    HudRun run{[] {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetSuperBoost(5);
    }};
    ASSERT_TRUE(run.Shown(run.hud.SuperBoostButton.Get()));
    run.stage.TapOn(*run.hud.SuperBoostButton);
    // The second tap comes 0.4 s after the first, inside the half second. Both taps are reported
    // as clicks, but one head start is spent: the stock goes from 5 to 4 and the level to 1.
    run.stage.game.Run(0.4);
    run.stage.TapOn(*run.hud.SuperBoostButton);
    EXPECT_EQ(SaveData::SuperBoost(), 4);
    EXPECT_EQ(TempData::SuperBoostLevel, 1);
    EXPECT_EQ(run.stage.Reported("InGameButtons", "ButtonClicked"),
              (std::vector<std::string>{"Superboost", "Superboost"}));
    EXPECT_EQ(run.stage.Reported("Boost", "Used"), std::vector<std::string>{"Headstart"});
    EXPECT_TRUE(TempData::IsSuperBoosting);
}

TEST(HeadsUp, ThreeHeadStartsFillTheMeterAndTheButtonGoes) {
    HudRun run{[] {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetSuperBoost(5);
    }};
    for (int level = 1; level <= 3; ++level) {
        run.stage.TapOn(*run.hud.SuperBoostButton);
        TempData::SuperBoostTime = 15;  // as the runner takes each up
        // 0.6 s takes the next press past the half second in which it would be ignored, and the
        // flag is then cleared as if the boost had ended. Three presses bring the stock from 5 to
        // 2.
        run.stage.game.Run(0.6);
        TempData::IsSuperBoosting = false;
    }
    EXPECT_EQ(TempData::SuperBoostLevel, 3);
    EXPECT_EQ(run.hud.boostBarSprite->SpriteName(), "boost3");
    EXPECT_FLOAT_EQ(run.hud.boostArrow->GetTransform().LocalPosition().x, 2.55f);
    EXPECT_FALSE(run.Shown(run.hud.SuperBoostButton.Get()));
    EXPECT_EQ(SaveData::SuperBoost(), 2);
}

TEST(HeadsUp, TheLastHeadStartHidesTheButtonAtOnce) {
    HudRun run{[] {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetSuperBoost(1);
    }};
    // No frames are asked for between the tap and the checks, because the button must go with the
    // press that spends the last one.
    run.stage.TapOn(*run.hud.SuperBoostButton);
    EXPECT_EQ(SaveData::SuperBoost(), 0);
    EXPECT_FALSE(run.Shown(run.hud.SuperBoostButton.Get()));
}

TEST(HeadsUp, TheHeadStartMeterGoesWhenTheBoostIsNearlyOverButNotInTheFirstHalfSecond) {
    HudRun run{[] {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetSuperBoost(3);
    }};
    run.stage.TapOn(*run.hud.SuperBoostButton);
    TempData::SuperBoostTime = 2;  // already short: the meter still stays its half second
    // At 0.3 s the meter is still kept up, and at 0.6 s its half second is over and the short time
    // left takes it down.
    run.stage.game.Run(0.3);
    EXPECT_TRUE(run.Shown(run.hud.boostBarSprite.Get()));
    run.stage.game.Run(0.3);
    EXPECT_FALSE(run.Shown(run.hud.boostBarSprite.Get()));
    EXPECT_FALSE(run.Shown(run.hud.SuperBoostButton.Get()));

    // A head start in the first 30 m: the button goes once the run is past them unused.
    SaveData::SetSuperBoost(3);
    // A new run on the same screen: the run's data is cleared, the state is set to Playing again,
    // and Show has to bring the button back.
    TempData::ResetData();
    TempData::GameState = GameState::Playing;
    run.hud.Show();
    ASSERT_TRUE(run.Shown(run.hud.SuperBoostButton.Get()));
    // Exactly 30 already counts as past the first stretch.
    TempData::DistanceThisRun = 30;
    run.stage.game.Frames();
    EXPECT_FALSE(run.Shown(run.hud.SuperBoostButton.Get()));
}

TEST(HeadsUp, TheDeathRocketArmsOnlyWithOneOwned) {
    HudRun run;
    // With none owned, the press changes nothing and the stock does not go below zero. With one,
    // the first press spends it and arms the rocket, and the second leaves both as they are.
    run.hud.DeathRocketButtonOnClick();
    EXPECT_EQ(SaveData::DeathRocket(), 0);
    EXPECT_FALSE(TempData::ShouldDeathRocket);
    SaveData::SetDeathRocket(1);
    run.hud.DeathRocketButtonOnClick();
    run.hud.DeathRocketButtonOnClick();
    EXPECT_EQ(SaveData::DeathRocket(), 0);
    EXPECT_TRUE(TempData::ShouldDeathRocket);
}

}  // namespace
