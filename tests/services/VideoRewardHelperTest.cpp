/*
 * Plays reward videos through the local advert service and checks what VideoRewardHelper pays,
 * shows and refuses. A WatchVideo call either puts a rewarded video on screen or ends in a
 * refusal; Watch then runs the video, closes it and waits until the advert manager reports it
 * finished, after which the save data, the pop-up and the cover can be read. The next request
 * needs a freshly loaded video, so tests that play several wait for Rewarded.IsReady in between.
 * The consent state lives in statics and preferences, which Region sets.
 */
#include <array>
#include <functional>

#include <gmock/gmock.h>

#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuStage.h"
#include "menus/store/MenuCharacterSelect.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "save/SaveData.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "services/BrackwellAdManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"

namespace {

using engine::GameObject;
using platform::AdFormat;
using stage::MenuStage;
using testing::Contains;

// The game scene with the helper, its reward pop-up and its screen cover.
class Videos : public testing::Test {
protected:
    // The helper and its pop-up are built in the stage's extra callback, which runs while m_Game
    // is still being constructed and already draws on m_Game.canvas. The pop-up and the cover
    // start hidden, so a test that finds one active knows the helper raised it.
    Videos()
        : m_Game{{.extra = [this] {
              namespace ui = engine::ui;
              GameObject& object = GameObject::Create("Videos");
              m_Helper = &object.AddComponent<VideoRewardHelper>();
              ui::RectTransform& popUp = ui::Element(*m_Game.canvas, "VideoWatched", {8, 5});
              m_Helper->videoWatchedObject = &popUp.Owner();
              m_Helper->rewardText = &ui::Label(popUp, "Reward", "", {}, {7, 1.5f});
              m_Helper->coinsPicture = &ui::Element(popUp, "Coins", {2, 2}).Owner();
              m_Helper->gemPicture = &ui::Element(popUp, "Gem", {2, 2}).Owner();
              m_Helper->shieldPicture = &ui::Element(popUp, "Shield", {2, 2}).Owner();
              m_Helper->okButton =
                  &ui::Image(popUp, "Again", "", {3, 1.6f}, ui::Anchor::Bottom, {-2, 1})
                       .Owner()
                       .AddComponent<ui::Button>();
              m_Helper->closeButton =
                  &ui::Image(popUp, "Close", "", {3, 1.6f}, ui::Anchor::Bottom, {2, 1})
                       .Owner()
                       .AddComponent<ui::Button>();
              popUp.Owner().SetActive(false);
              m_Helper->adBlocker = &ui::ScreenBlocker(*m_Game.canvas, "AdBlocker").Owner();
              m_Helper->adBlocker->SetActive(false);
              // The pet selection and the wheel, which a trial and a spin go to.
              // The pet selection is up: a trial is paid to the screen that asked for it.
              engine::GameObject::Create("PetSelection").AddComponent<MenuCharacterSelect>().Panel =
                  &engine::GameObject::Create("PetPanel");
              auto& wheel = engine::GameObject::Create("Wheel").AddComponent<MenuWheelSpin>();
              wheel.HomeBtn = &engine::GameObject::Create("Home").AddComponent<ui::Button>();
              wheel.TapToSpin = &engine::GameObject::Create("Spin").AddComponent<ui::Button>();
          }}} {
        // A known region outside the area lets every kind of video through, so only tests that
        // call Region again meet the consent rule. The adverts must be loaded before the first
        // WatchVideo call can show one.
        Region(true, false);
        EXPECT_TRUE(m_Game.adverts.StartAndLoad(m_Game.game));
    }

    // Sets the three inputs of the consent rule together. With a known region in the area, picked
    // = 0 holds the ruled videos back and picked = 1 lets them show; outside the area picked does
    // not matter.
    static void Region(bool known, bool inArea, int picked = 0) {
        ZQConsentForm::downloadedEEALocation = known;
        ZQConsentForm::isInEEAOrUnknown = inArea;
        platform::PreferenceStore::Shared().SetInt(ZQConsentForm::kHasPickedConsent, picked);
    }

    // Watches the video that shows to its end, or closes it early, and waits for the game to hear.
    void Watch(bool toTheEnd = true) {
        // A failed ASSERT leaves only this helper, not the calling test, whose later expectations
        // still run.
        ASSERT_TRUE(m_Game.adverts->FullScreenShowing()) << "a video should show";
        // The extra 0.1 s carries the run past the video's last moment, so the close counts as a
        // finished view; one second stops well inside it and earns nothing.
        m_Game.game.Run(toTheEnd ? platform::LocalAdverts::kVideoSeconds + 0.1 : 1);
        m_Game.adverts.TapClose(m_Game.game);
        ASSERT_TRUE(m_Game.game.RunUntilReplied(
            [] { return PluginInterface::AdsInstance().Rewarded.adFinished; }));
        m_Game.game.Frames(12);  // past the reward wait
    }

    std::string Box() const {
        const auto* message = m_Game.box->CurrentMessage();
        return message ? message->Message : "";
    }

    // Members are initialised in order of declaration: placed below m_Game, the nullptr here would
    // overwrite the pointer that the stage's callback had just stored.
    VideoRewardHelper* m_Helper = nullptr;  // set while the stage builds, so declared first
    MenuStage m_Game;
};

TEST_F(Videos, EachKindOfRewardIsPaidOnceWithItsText) {
    struct Case {
        void (VideoRewardHelper::*watch)();
        const char* text;
        int coins, gems, shields;
    };
    // One blank between the words and the count, and the picture of what was paid, not a pile
    // of coins for a gem.
    const Case cases[] = {
        {&VideoRewardHelper::WatchVideoCoins, "You earned 1000 coins", 1000, 0, 0},
        {&VideoRewardHelper::WatchVideoGems, "You earned 1 gem", 0, 1, 0},
        {&VideoRewardHelper::WatchVideoShield, "You earned 1 Shield", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one save, so each measures what it adds to these starting amounts and
        // not the totals.
        const int coins = SaveData::Coins(), gems = SaveData::Gems(), shields = SaveData::Helmet();
        (m_Helper->*c.watch)();
        EXPECT_TRUE(m_Helper->adBlocker->ActiveSelf());
        Watch();
        EXPECT_FALSE(m_Helper->adBlocker->ActiveSelf());
        EXPECT_EQ(SaveData::Coins() - coins, c.coins);
        EXPECT_EQ(SaveData::Gems() - gems, c.gems);
        EXPECT_EQ(SaveData::Helmet() - shields, c.shields);
        EXPECT_TRUE(m_Helper->videoWatchedObject->ActiveSelf());
        EXPECT_EQ(m_Helper->rewardText->String(), c.text);
        EXPECT_EQ(m_Helper->coinsPicture->ActiveSelf(), c.coins > 0);
        EXPECT_EQ(m_Helper->gemPicture->ActiveSelf(), c.gems > 0);
        EXPECT_EQ(m_Helper->shieldPicture->ActiveSelf(), c.shields > 0);
        // No new video was asked for since the payment, so this call must find nothing left to
        // pay; the three differences below stay as they were.
        m_Helper->VideoWatched();  // the same video reporting its end twice
        EXPECT_EQ(SaveData::Coins() - coins, c.coins);
        EXPECT_EQ(SaveData::Gems() - gems, c.gems);
        EXPECT_EQ(SaveData::Helmet() - shields, c.shields);
        m_Helper->CloseVideoWatchedBox();
        // The video just watched is used up. The next case can only be shown one after another has
        // loaded.
        ASSERT_TRUE(m_Game.game.RunUntilReplied(
            [] { return PluginInterface::AdsInstance().Rewarded.IsReady(); }));
    }
    EXPECT_THAT(m_Game.game.Analytics(),
                Contains(platform::AnalyticsEvent{"RewardedVideo", {{"slot_name", "coins"}}}));
    EXPECT_THAT(m_Game.game.Analytics(),
                Contains(platform::AnalyticsEvent{std::string{platform::Analytics::kCurrencyEarned},
                                                  {{"currency", "coins"}, {"value", "1000"}}}));
    EXPECT_TRUE(m_Game.game.Logged("Video reward: Gems"));
}

TEST_F(Videos, AVideoClosedEarlyPaysNothingAndTakesThePopUpAway) {
    const int coins = SaveData::Coins();
    // Raised by hand, as if left over from an earlier reward, so that the early close has a pop-up
    // to take away.
    m_Helper->videoWatchedObject->SetActive(true);
    m_Helper->WatchVideoCoins();
    Watch(false);
    EXPECT_EQ(SaveData::Coins(), coins);
    EXPECT_FALSE(m_Helper->videoWatchedObject->ActiveSelf());
    EXPECT_FALSE(m_Helper->adBlocker->ActiveSelf());
}

TEST_F(Videos, ThePopUpsOkAsksForAnotherVideoOfTheSameKind) {
    m_Helper->WatchVideoGems();
    Watch();
    ASSERT_TRUE(m_Game.game.RunUntilReplied(
        [] { return PluginInterface::AdsInstance().Rewarded.IsReady(); }));
    m_Game.TapOn(*m_Helper->okButton);
    EXPECT_EQ(m_Game.adverts->Covering(), AdFormat::Rewarded);
    EXPECT_EQ(m_Helper->lastVideoRewardType, RewardType::Gems);
    // Read after the first video has been paid, so the one gem expected below comes from the
    // second video alone.
    const int gems = SaveData::Gems();
    Watch();
    EXPECT_EQ(SaveData::Gems(), gems + 1);
}

TEST_F(Videos, TheConsentRuleHoldsBackCoinGemAndTrialVideosOnly) {
    struct Case {
        const char* name;
        bool known, inArea;
        int picked;
        bool consented;
    };
    // An unanswered region blocks like a missing choice, even though inArea is false there: both
    // values have to be known and favourable before consent is taken as given.
    const Case cases[] = {
        {"region not answered yet", false, false, 0, false},
        {"in the area, no choice made", true, true, 0, false},
        {"in the area, choice made", true, true, 1, true},
        {"outside the area", true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Region(c.known, c.inArea, c.picked);
        VideoRewardHelper& helper = *m_Helper;
        struct Offer {
            std::function<void()> Watch;
            bool Ruled;  // held back by the consent rule
        };
        const std::array<Offer, 4> offers{{
            {[&] { helper.WatchVideoCoins(); }, true},
            {[&] { helper.WatchVideoGems(); }, true},
            {[&] { helper.WatchVideoShield(); }, false},
            {[&] { helper.WatchVideoSpinWheel(); }, false},
        }};
        for (const Offer& offer : offers) {
            const bool ruled = offer.Ruled;
            offer.Watch();
            const bool shows = m_Game.adverts->FullScreenShowing();
            // For the case in the area without a choice, coins are ruled and not consented, so
            // nothing shows, while the shield is not ruled and shows. Over the four cases that
            // makes 12 videos and 4 refusals.
            EXPECT_EQ(shows, !ruled || c.consented);
            if (shows) {
                // Closed early so that no offer pays out or turns the wheel while the loop goes
                // on.
                Watch(false);
                ASSERT_TRUE(m_Game.game.RunUntilReplied(
                    [] { return PluginInterface::AdsInstance().Rewarded.IsReady(); }));
            } else {
                m_Game.game.Frames(2);
                EXPECT_EQ(Box(), "No Video Available");
                // The box has to be gone before the next offer: a refusal raised behind an open
                // box waits in the queue, and Box() reads only the message on show.
                m_Game.box->ButtonOk->OnClick.Invoke();
                m_Game.game.Frames(2);
            }
        }
    }
}

TEST_F(Videos, ATrialVideoOffersOnlyTheOrdinaryPetsAndHandsThePetToThePetSelection) {
    MenuCharacterSelect& pets = *m_Game.menus->m_MenuCharacterSelect;
    // The pet selection is put on the same pet that the trial asks for. The finished video must
    // then mark that pet as trialed and make it the current character in the save.
    pets.prevCharSelected = 3;
    m_Helper->WatchVideoTrialRun(3);
    EXPECT_FALSE(m_Helper->adBlocker->ActiveSelf()) << "the trial shows no cover";
    Watch();
    EXPECT_TRUE(pets.trialed[3]);
    EXPECT_EQ(SaveData::CurrentCharacter(), 3);
    m_Helper->WatchVideoTrialRun(8);  // the event pet is never on trial
    // The refused request leaves currentChar at 3, the pet of the earlier trial, so index 8 was
    // turned down before it was stored.
    EXPECT_EQ(m_Helper->currentChar, 3);
    EXPECT_THAT(m_Game.game.Analytics(),
                Contains(platform::AnalyticsEvent{"RewardedVideo", {{"slot_name", "trial_run"}}}));
}

TEST_F(Videos, OfflineTheWheelIsToldSoAndGetsItsButtonsBackOnOk) {
    MenuWheelSpin& wheel = *m_Game.menus->m_WheelSpin;
    // Both buttons are hidden first, so that finding them active at the end shows that the box's
    // OK brought them back.
    wheel.HomeBtn->Owner().SetActive(false);
    wheel.TapToSpin->Owner().SetActive(false);
    platform::ForceReachability(platform::Reachability::NotReachable);
    m_Helper->WatchVideoSpinWheel();
    m_Game.game.Frames(2);
    EXPECT_EQ(Box(), "No Internet Connection");
    EXPECT_EQ(m_Game.box->CurrentMessage()->Title, "VIDEO ADVERT");
    m_Game.TapOn(*m_Game.box->ButtonOk);
    EXPECT_TRUE(wheel.HomeBtn->Owner().ActiveSelf());
    EXPECT_TRUE(wheel.TapToSpin->Owner().ActiveSelf());
    // An empty value ends the forced answer, which is set through a free function and not through
    // the fixture.
    platform::ForceReachability(std::nullopt);
}

// The reward of a spin video is the turn itself: the wheel must already be spinning when Watch
// returns, without a tap on its button.
TEST_F(Videos, AWatchedSpinVideoTurnsTheWheel) {
    MenuWheelSpin& wheel = *m_Game.menus->m_WheelSpin;
    m_Helper->WatchVideoSpinWheel();
    Watch();
    EXPECT_TRUE(wheel.IsSpinning());
}

TEST_F(Videos, AnOpenBoxSilencesEveryRefusalButTheConsentOne) {
    ZQMsgBox::Show("Quit", "Do you want to quit?", ZQMsgBoxType::YES_NO);
    m_Game.game.Frames(2);
    platform::ForceReachability(platform::Reachability::NotReachable);
    m_Helper->WatchVideoCoins();
    m_Helper->WatchVideoShield();
    // The connection is given back before the consent step, so that the refusal below can only
    // come from the consent rule and not from being offline.
    platform::ForceReachability(std::nullopt);
    // The count leaves out the box on show: the quit question is up and the queue still reads 0,
    // so both offline refusals were dropped, not postponed.
    EXPECT_EQ(m_Game.box->QueuedCount(), 0u);
    Region(true, true, 0);
    m_Helper->WatchVideoCoins();
    EXPECT_EQ(m_Game.box->QueuedCount(), 1u) << "the consent refusal waits its turn";
}

}  // namespace
