/*
 * Checks the offer to revive a fallen runner: what it costs, which buttons it shows, how its clock
 * runs and how it is accepted or declined. The fixture Fallen sets the save and the country,
 * starts a run and lets the runner fall, which opens the offer; Fall can be called again for a
 * later offer in the same run. Tests then tap buttons, let time pass and look at the gems, the
 * saved flags and whether the offer is still open. An offer with a clock lasts about three seconds
 * from the moment it has grown in, and the waiting times are built around that.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenStage.h"
#include "screens/run/MenuResurrection.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/AdvertNetwork.h"

namespace {

screenstage::Setup WithRunner() {
    screenstage::Setup setup;
    setup.extra = [] {
        // The runner is also put into the static GamePlayer pointer by hand, so that code reaching
        // the runner that way finds this one.
        GamePlayer& runner = engine::GameObject::Create("Runner").AddComponent<GamePlayer>();
        GamePlayer::m_GamePlayer = &runner;
    };
    return setup;
}

NMenuManager& Menus() { return *NMenuManager::Manager; }

// A run whose runner has just fallen, with the offer open and grown in.
struct Fallen {
    // The stage comes first because `offer` is bound through the static menu manager, and members
    // are initialised in the order they are declared.
    screenstage::ScreenStage stage{WithRunner()};
    MenuResurrection& offer = *Menus().m_MenuResurrection;

    // The country is the one the house-advert feed last said.
    explicit Fallen(bool firstReviveTaken = true, int gems = 10, const char* country = "XX") {
        // The country, the revive flag and the gems are all written before Fall, because the offer
        // chooses its buttons from them when it opens.
        PluginInterface::HouseAdInstance().m_CountryCode = country;
        SaveData::SetCompletedResTutorial(firstReviveTaken);
        SaveData::SetGems(gems);
        TempData::GameState = GameState::Playing;
        Menus().DisplayPlayMenu();
        stage.game.Frames();
        Fall();
    }
    // Opens an offer and waits until it has grown in, with 0.05 s to spare. The clock has barely
    // started when this returns, so tests can count their seconds from here.
    void Fall() {
        TempData::GameState = GameState::Death;
        Menus().OpenResurrectionMenu();
        stage.game.Run(MenuResurrection::kPopUpGrowTime + 0.05);
    }
    bool Shown(const engine::Component* part) const {
        return part && part->Owner().ActiveInHierarchy();
    }
};

TEST(Revive, TheFirstReviveEverIsFreeWithOneBigButtonAndNoClock) {
    Fallen first{false, 3};
    EXPECT_TRUE(first.Shown(first.offer.ButtonSaveMeBig.Get()));
    EXPECT_FALSE(first.Shown(first.offer.ButtonSaveMe.Get()));
    EXPECT_FALSE(first.Shown(first.offer.ButtonWatchVid.Get()));
    EXPECT_FALSE(first.offer.timer->ActiveSelf());
    // Five seconds is longer than a whole clock, so an offer that had one would be closed by now.
    first.stage.game.Run(5);
    EXPECT_TRUE(first.offer.IsOpen()) << "no clock runs it out";
    first.stage.TapOn(*first.offer.ButtonSaveMeBig);
    first.stage.game.Frames();
    EXPECT_FALSE(first.offer.IsOpen());
    EXPECT_EQ(SaveData::Gems(), 3);
    EXPECT_TRUE(SaveData::CompletedResTutorial());
    EXPECT_EQ(first.stage.Stack(), (std::vector<std::string>{"MainMenu", "HeadsUp"}));
    EXPECT_FALSE(MenuResurrection::InResMenu);

    // It counts as bought: the next revive of the run asks two gems.
    first.Fall();
    EXPECT_EQ(first.offer.ResurrectionCost(), 2);
}

// The cross of the free first offer, which has no clock to run out, declines it at a tap.
TEST(Revive, TheCrossOfTheFreeFirstOfferDeclinesIt) {
    Fallen first{false, 3};
    first.stage.game.Run(2);
    // The cross is the SpeedUp button, the same one that hurries the clock in an offer that has
    // one.
    ASSERT_TRUE(first.Shown(first.offer.SpeedUp.Get()));
    first.stage.TapOn(*first.offer.SpeedUp);
    first.stage.game.Frames(2);
    EXPECT_FALSE(first.offer.IsOpen());
    EXPECT_FALSE(MenuResurrection::InResMenu);
    EXPECT_FALSE(SaveData::CompletedResTutorial()) << "declined, so the next first is free too";
    EXPECT_EQ(SaveData::Gems(), 3);
}

// The feed's country decides; in Germany gems buy no revive after the first.
TEST(Revive, InGermanyTheLaterRevivesAreTheVideosAndTheLastPetsAndNeverForGems) {
    for (const auto& [country, germany] : {std::pair{"DE", true}, std::pair{"GB", false}}) {
        SCOPED_TRACE(country);
        for (const bool firstTaken : {false, true}) {
            // A new stage is built for each pairing of country and flag, so nothing carries over
            // from the offer before.
            const Fallen run{firstTaken, 10, country};
            // The gem counter follows the country alone: in Germany it is missing even beside the
            // free first offer.
            EXPECT_EQ(run.offer.currentGemsObj->ActiveInHierarchy(), !germany);
            if (!firstTaken) {
                EXPECT_TRUE(run.Shown(run.offer.ButtonSaveMeBig.Get())) << "the free one";
                continue;
            }
            EXPECT_EQ(run.Shown(run.offer.ButtonSaveMe.Get()), !germany);
            EXPECT_TRUE(run.Shown(run.offer.ButtonWatchVid.Get()));
            EXPECT_EQ(run.Shown(run.offer.ButtonBuyLastChar.Get()), germany);
            EXPECT_EQ(ZQConsentForm::isGermany(), germany);
        }
    }
}

TEST(Revive, ThePriceDoublesWithEveryReviveOfTheRun) {
    Fallen run{true, 20};
    // The four prices add up to 1 + 2 + 4 + 8 = 15, which is what the 20 gems are short of at the
    // end. There is no fall after the last one, as no further offer is looked at.
    for (const int price : {1, 2, 4, 8}) {
        EXPECT_EQ(run.offer.ResurrectionCost(), price);
        EXPECT_EQ(run.offer.GemsCostTextFront->String(), std::to_string(price));
        run.stage.TapOn(*run.offer.ButtonSaveMe);
        run.stage.game.Frames();  // the revive is paid once no message box can hold it
        if (price < 8) run.Fall();
    }
    EXPECT_EQ(SaveData::Gems(), 20 - 15);
}

TEST(Revive, EveryOfferStartsItsClockAtZeroAndAnEarlierClockCannotEndIt) {
    Fallen run{true, 10};
    run.stage.game.Run(2.5);
    run.stage.TapOn(*run.offer.ButtonSaveMe);  // 0.5 s were left on this clock
    run.stage.game.Frames();
    run.Fall();
    EXPECT_LT(run.offer.TimeInCountdown(), 0.1f);
    // If the first clock were still running, its last 0.5 s would end this offer early in these
    // 2.5 s. Another 0.5 s then uses up the offer's own three.
    run.stage.game.Run(2.5);
    EXPECT_TRUE(run.offer.IsOpen()) << "the first offer's clock must not decline this one";
    run.stage.game.Run(0.5);
    EXPECT_FALSE(run.offer.IsOpen()) << "its own clock runs out";
}

TEST(Revive, AnEarlierOffersWaitForGemsCannotPayForALaterOne) {
    Fallen run{true, 0};
    // With no gems the tap opens the pop-up for missing gems and leaves the offer waiting for
    // them.
    run.stage.TapOn(*run.offer.ButtonSaveMe);
    ASSERT_TRUE(Menus().m_MenuNotEnoughGems->IsPanelShowing());
    run.stage.PressBack();
    EXPECT_TRUE(run.offer.IsOpen()) << "the back key waits for the pop-up";
    run.stage.game.Run(0.5);
    Menus().HideNotEnoughGemsMenu();
    run.offer.BackButtonOnClick();
    ASSERT_FALSE(run.offer.IsOpen());
    Menus().PopMenu();  // as the runner's end of the run takes the offer down

    run.Fall();
    // Five gems would cover the price. If the wait from the declined offer were still alive, it
    // would now spend them and close the new offer.
    SaveData::SetGems(5);
    run.stage.game.Run(0.5);
    EXPECT_EQ(SaveData::Gems(), 5);
    EXPECT_TRUE(run.offer.IsOpen());
}

TEST(Revive, HoldingTheSpeedUpKeepsTheClockAtItsEndAndLettingGoDeclines) {
    Fallen run;
    engine::ui::Button& speed = *run.offer.SpeedUp;
    run.stage.game.Frames();
    // Pressed and held: the toolkit's press, without the release.
    speed.OnPressed.Invoke();
    // A second is enough for the hurried clock to reach its end. While the button is held, the
    // fill stops just above zero and the offer stays open; the release is what lets it close.
    run.stage.game.Run(1);
    EXPECT_TRUE(run.offer.IsOpen());
    EXPECT_NEAR(run.offer.CountdownTimerSprite->FillAmount(), 0.0000033f, 1e-6f);
    speed.OnReleased.Invoke();
    run.stage.game.Frames(2);
    EXPECT_FALSE(run.offer.IsOpen());
    EXPECT_FALSE(MenuResurrection::InResMenu);
}

TEST(Revive, NoVideoReadyTellsThePlayerAndHoldsTheClockUntilOk) {
    Fallen run;
    run.stage.TapOn(*run.offer.ButtonWatchVid);
    run.stage.game.Frames();
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(ZQMsgBox::_Instance->CurrentMessage()->Message, "NO AD READY");
    // The reading is compared for exact equality after 4 s, longer than a whole clock, because the
    // clock has to stand still under the message box and not just run slowly.
    const float held = run.offer.TimeInCountdown();
    run.stage.game.Run(4);
    EXPECT_EQ(run.offer.TimeInCountdown(), held);
    run.stage.TapOn(*run.stage.ui.MessageBox->ButtonOk);
    run.stage.game.Run(3);
    EXPECT_FALSE(run.offer.IsOpen());
}

TEST(Revive, InTheClocksLastTenthOnlyTheGemButtonStillWorks) {
    Fallen run{true, 5};
    // After 2.75 s about 0.25 s of the three are left, which is less than a tenth. The video
    // button is switched off by then, while the gem button still takes its one gem.
    run.stage.game.Run(2.75);
    EXPECT_FALSE(run.offer.ButtonWatchVid->Interactable());
    EXPECT_TRUE(run.offer.ButtonSaveMe->Interactable());
    run.stage.TapOn(*run.offer.ButtonSaveMe);
    run.stage.game.Frames();
    EXPECT_EQ(SaveData::Gems(), 4);
}

}  // namespace

namespace {

// The advert network on this machine, with the player outside the consent area.
struct FallenWithVideos : Fallen {
    // The base class is built first, so the stage exists and the offer is already open when the
    // network starts.
    rig::AdvertNetwork network;
    FallenWithVideos() {
        ZQConsentForm::downloadedEEALocation = true;
        ZQConsentForm::isInEEAOrUnknown = false;
        // EXPECT is used because the ASSERT macros return from the function they stand in, which a
        // constructor does not allow.
        EXPECT_TRUE(network.StartAndLoad(stage.game));
    }
    // Plays a video for the given time, closes it and waits for the advert code to report the end;
    // the frames after that let the offer act on it. A failed ASSERT in here leaves this helper
    // but not the test that called it.
    void Watch(double seconds) {
        stage.TapOn(*offer.ButtonWatchVid);
        ASSERT_TRUE(network->FullScreenShowing());
        stage.game.Run(seconds);
        network.TapClose(stage.game);
        ASSERT_TRUE(stage.game.RunUntilReplied(
            [] { return PluginInterface::AdsInstance().Rewarded.adFinished; }));
        stage.game.Frames(12);
    }
};

TEST(Revive, AWatchedVideoRevivesOnceAndOneClosedEarlyNotAtAll) {
    FallenWithVideos run;
    run.Watch(platform::LocalAdverts::kVideoSeconds - 2);
    EXPECT_EQ(TempData::ResurrectionsThisRun, 0) << "closed early";
    EXPECT_TRUE(run.offer.IsOpen());
    // The next video has to be ready before the second try, or the tap would bring up the message
    // about a missing advert.
    ASSERT_TRUE(run.stage.game.RunUntilReplied(
        [] { return PluginInterface::AdsInstance().Rewarded.IsReady(); }));
    run.Watch(platform::LocalAdverts::kVideoSeconds + 0.2);
    // Another second passes before the count is read, so a second revive from the same video would
    // show up.
    run.stage.game.Run(1);
    EXPECT_EQ(TempData::ResurrectionsThisRun, 1);
    EXPECT_FALSE(run.offer.IsOpen());
}

}  // namespace
