/*
 * Runs the advert manager inside a game rig against a local advert network and checks what it
 * requests, shows and reports back. The network answers on threads of its own, and an answer acts
 * on the game in a later frame, so the tests step the game with Frames and Run or wait with
 * RunUntilReplied. Loads are counted by format through RequestCount, where the first start gives 1
 * and a reload 2. The Adverts fixture puts NMenuManager in the scene for the video's waits and
 * reloads. The last test installs ScriptedNetwork instead and sends the reports itself.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "platform/SoundDevice.h"
#include "services/BrackwellAdManager.h"
#include "services/ConsentKeys.h"
#include "services/VideoRewardHelper.h"
#include "support/AdvertNetwork.h"
#include "support/GameRig.h"

namespace {

using platform::AdFormat;
using testing::ElementsAre;
using Ads = PluginInterface::BrackwellAdManager;

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }
Ads& Manager() { return PluginInterface::AdsInstance(); }

// What a scene component hears of the game's suspension.
class Probe final : public engine::Component {
public:
    int Updates = 0;
    std::vector<std::string> Heard;

protected:
    void Update() override { ++Updates; }
    void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard.push_back(focused ? "focus" : "blur"); }
};

class Adverts : public testing::Test {
protected:
    void SetUp() override {
        // The reward wait and the reloads of the video run on the menu manager.
        engine::GameObject::Create("Menus").AddComponent<NMenuManager>();
        m_Probe = &engine::GameObject::Create("Probe").AddComponent<Probe>();
        m_Game.Frames();
    }

    // A failed ASSERT in here returns from this helper only; the test that called it is marked
    // failed but goes on.
    void StartAndLoad() { ASSERT_TRUE(m_Network.StartAndLoad(m_Game)); }

    std::size_t RequestCount(AdFormat format) const { return m_Network.RequestsOf(format).size(); }

    // Members are destroyed in reverse order, so the rig outlives the network. The probe pointer
    // owns nothing; its component lives in the scene.
    rig::GameRig m_Game;
    rig::AdvertNetwork m_Network;
    Probe* m_Probe = nullptr;
};

TEST_F(Adverts, EveryRequestCarriesTheRatingTheConsentAndTheAge) {
    struct Case {
        std::optional<int> age;
        int personalised;
        const char* rating;
        const char* npa;
        const char* tag;
    };
    // The ages sit on both sides of each boundary: G up to 6, PG from 7 to 11, T from 12 to 15 and
    // MA from 16. With no age stored the rating is G and the tag 0. npa is the opposite of the
    // personalised flag, so a flag of 1 sends 0.
    const Case cases[] = {
        {std::nullopt, 0, "G", "1", "0"}, {6, 0, "G", "1", "6"},    {7, 0, "PG", "1", "7"},
        {11, 1, "PG", "0", "11"},         {12, 0, "T", "1", "12"},  {15, 1, "T", "0", "15"},
        {16, 0, "MA", "1", "16"},         {65, 1, "MA", "0", "65"},
    };
    for (const Case& c : cases) {
        if (c.age)
            Prefs().SetInt(ConsentKeys::kPlayerAge, *c.age);
        else
            Prefs().DeleteKey(ConsentKeys::kPlayerAge);
        Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed, c.personalised);
        StartAndLoad();
        for (const AdFormat format :
             {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            // The network keeps the requests of earlier passes, so the newest one belongs to this
            // case.
            const platform::AdRequest request = m_Network.RequestsOf(format).back();
            const auto age = c.age ? std::to_string(*c.age) : "none";
            EXPECT_EQ(request.Extra("max_ad_content_rating"), c.rating) << age;
            EXPECT_EQ(request.Extra("npa"), c.npa) << age;
            EXPECT_EQ(request.Extra("ChildDirectedTreatmentTag"), c.tag) << age;
            EXPECT_EQ(request.TestDevices.size(), 5u);
        }
    }
    const auto units = m_Network->Requests();
    EXPECT_EQ(units[0].UnitId, Manager().BannerKey);
    EXPECT_FALSE(Manager().BannerKey.empty());
}

TEST_F(Adverts, TheBannerLoadsHiddenAndShowsOnlyWhenAScreenAsks) {
    auto& banner = Manager().Banner;
    banner.isShowing = true;
    banner.Hide();  // before anything loaded
    EXPECT_FALSE(banner.isShowing);
    EXPECT_EQ(banner.GetBannerHeight(), 0);

    StartAndLoad();
    m_Game.Frames(5);
    EXPECT_FALSE(banner.isShowing);
    EXPECT_FALSE(m_Network->BannerVisible());
    EXPECT_EQ(banner.GetBannerWidth(), 540);
    EXPECT_EQ(banner.GetBannerHeight(), platform::LocalAdverts::BannerHeight(540));

    banner.Show(Ads::AdPosition::Bottom);
    EXPECT_TRUE(banner.isShowing);
    EXPECT_TRUE(m_Network->BannerVisible());
    // Showing twice is not counted: one Hide is enough to take the banner away.
    banner.Show(Ads::AdPosition::Bottom);
    banner.Hide();
    EXPECT_FALSE(banner.isShowing);
    EXPECT_FALSE(m_Network->BannerVisible());
}

TEST_F(Adverts, AStartAgainTakesTheShowingBannerAwayUntilAScreenShowsTheNewOne) {
    StartAndLoad();
    auto& banner = Manager().Banner;
    banner.Show(Ads::AdPosition::Bottom);
    StartAndLoad();
    EXPECT_FALSE(banner.isShowing);
    EXPECT_FALSE(m_Network->BannerVisible());
    EXPECT_EQ(RequestCount(AdFormat::Banner), 2u);
    banner.Show(Ads::AdPosition::Bottom);
    EXPECT_TRUE(m_Network->BannerVisible());
}

TEST_F(Adverts, ABannerThatFailedIsNotAskedForAgainUntilTheNextStart) {
    m_Network->SetLoadsFail(AdFormat::Banner, true);
    Manager().Create();
    // The video's arrival shows that the start went through. Thirty more seconds give a retry time
    // to appear, and Show below neither displays the failed banner nor asks for another.
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Rewarded.IsReady(); }));
    m_Game.Run(30);
    auto& banner = Manager().Banner;
    banner.Show(Ads::AdPosition::Bottom);
    EXPECT_FALSE(banner.isShowing);
    EXPECT_EQ(RequestCount(AdFormat::Banner), 1u);
}

TEST_F(Adverts, AReportActsOnlyOnTheMainThreadAtTheNextFrame) {
    m_Network->SetDelay(std::chrono::milliseconds{0});
    Manager().Create();
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Banner.bannerView != nullptr; }));
    // The network has loaded the banner on its own thread; the game hears of it only in a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    // Waits in real time and runs no frames, so the network's side can finish loading while the
    // game has heard nothing. The deadline ends the loop if the load never completes. The short
    // sleep after it gives the report time to arrive, without which the check for false would
    // prove little.
    while (!Manager().Banner.bannerView->IsLoaded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
    EXPECT_FALSE(Manager().Banner.bannerLoaded);
    m_Game.Frames();
    EXPECT_TRUE(Manager().Banner.bannerLoaded);
}

TEST_F(Adverts, TheAdjusterLiftsItsHolderTenUnitsPerScreenOfBanner) {
    StartAndLoad();
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    auto& holder = engine::GameObject::Create("Holder");
    auto& adjuster = engine::GameObject::Create("Adjuster").AddComponent<AdAdjuster>();
    adjuster.holder = &holder;
    adjuster.cam = &camera;
    m_Game.Frames();
    const float banner = float(platform::LocalAdverts::BannerHeight(540));
    // The lift is 10 units times the banner's share of the 960-pixel screen height: a banner of 96
    // pixels would lift the holder by 1.
    EXPECT_NEAR(holder.GetTransform().LocalPosition().y, 10 * banner / 960, 1e-4);
}

TEST_F(Adverts, AnInterstitialCoversTheGameAndIsReplacedTwoSecondsAfterItCloses) {
    auto& blocker = engine::GameObject::Create("Blocker");
    blocker.SetActive(false);
    // With nothing loaded the blocker must stay off, or it would cover the screen with no advert
    // to take it away.
    Manager().Interstitial.Show(&blocker);  // nothing loaded yet
    EXPECT_FALSE(blocker.ActiveSelf());

    StartAndLoad();
    Manager().Interstitial.Show(&blocker);
    EXPECT_TRUE(blocker.ActiveSelf()) << "the blocker covers the screen while the advert opens";
    EXPECT_FALSE(Manager().Interstitial.IsReady());
    // Three seconds under the advert must leave the frame count and the game time exactly as they
    // were, and the sound silent. The probe hears blur before pause, and on the way back the
    // reverse, resume before focus.
    const int updates = m_Probe->Updates;
    const double gameTime = engine::Time::GameTime();
    m_Game.Run(3);
    EXPECT_EQ(m_Probe->Updates, updates) << "no frames while it covers the game";
    EXPECT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_EQ(platform::SoundDevice::Current().MasterGain(), 0);
    EXPECT_THAT(m_Probe->Heard, ElementsAre("blur", "pause"));

    m_Network.TapClose(m_Game);
    EXPECT_THAT(m_Probe->Heard, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_EQ(platform::SoundDevice::Current().MasterGain(), 1);
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Banner.isShowing; }))
        << "the banner comes back at once";
    EXPECT_FALSE(blocker.ActiveSelf());
    m_Game.Run(1.9);
    EXPECT_EQ(RequestCount(AdFormat::Interstitial), 1u);
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Interstitial.IsReady(); }));
    EXPECT_EQ(RequestCount(AdFormat::Interstitial), 2u);
}

TEST_F(Adverts, AnInterstitialThatFailsIsAskedForAgainAfterSevenSecondsOnceOnline) {
    // Each failed load writes one such line, so the count tells how many failures the game has
    // heard of, as opposed to how many requests were sent.
    const auto failures = [&] {
        return std::ranges::count_if(m_Game.LogLines(), [](const rig::LogLine& line) {
            return line.Text.starts_with("Adverts: the interstitial failed to load");
        });
    };
    m_Network->SetLoadsFail(AdFormat::Interstitial, true);
    auto& blocker = engine::GameObject::Create("Blocker");
    Manager().Interstitial.blocker = &blocker;
    // Offline, the retry looks for a connection every ten seconds.
    platform::ForceReachability(platform::Reachability::NotReachable);
    Manager().Create();
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return failures() == 1; }));
    EXPECT_FALSE(blocker.ActiveSelf());
    m_Game.Run(30);
    EXPECT_EQ(RequestCount(AdFormat::Interstitial), 1u);
    platform::ForceReachability(std::nullopt);
    const double online = m_Game.Clock().Seconds();
    // Up to 10 seconds can pass before the next look for a connection, and 7 more before the
    // request, so 17 at the latest; 18 leaves a second to spare. Seven is the least even if the
    // look comes at once.
    ASSERT_TRUE(m_Game.RunUntil([&] { return RequestCount(AdFormat::Interstitial) == 2; }, 18));
    EXPECT_GE(m_Game.Clock().Seconds() - online, 7);

    // Online, the next failure is retried seven seconds on, with the same request.
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return failures() == 2; }));
    const double failed = m_Game.Clock().Seconds();
    ASSERT_TRUE(m_Game.RunUntil([&] { return RequestCount(AdFormat::Interstitial) == 3; }, 8));
    EXPECT_NEAR(m_Game.Clock().Seconds() - failed, 7, 0.05);
    const auto requests = m_Network.RequestsOf(AdFormat::Interstitial);
    EXPECT_EQ(requests[0].Extras, requests[2].Extras);
}

// A rewarded video's callbacks, counted.
struct Outcome {
    int completed = 0;
    int failed = 0;
    // The returned functions hold a pointer to this object, so it must stay in place until the
    // video has reported for the last time.
    std::function<void()> Complete() {
        return [this] { ++completed; };
    }
    std::function<void()> Fail() {
        return [this] { ++failed; };
    }
};

TEST_F(Adverts, AVideoThatIsNotLoadedFailsAtOnceAndStillRecordsItsPurpose) {
    // A different type is stored first, so finding Shield afterwards proves that Show recorded it
    // even though it failed. The failure comes within the call itself, as no frame runs before the
    // check.
    VideoRewardHelper::Instance()->lastVideoRewardType = RewardType::Coins;
    Outcome outcome;
    Manager().Rewarded.Show(RewardType::Shield, outcome.Complete(), outcome.Fail());
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(VideoRewardHelper::Instance()->lastVideoRewardType, RewardType::Shield);
    Manager().Rewarded.Show(RewardType::Resurrection, outcome.Complete());  // no fail callback
    m_Game.Frames(20);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_EQ(RequestCount(AdFormat::Rewarded), 0u) << "showing starts no load";
}

TEST_F(Adverts, AVideoWatchedToTheEndCompletesOnceAndAnotherIsLoaded) {
    StartAndLoad();
    Outcome outcome;
    int closings = 0;
    Manager().Rewarded.RewardedAdClosing.Subscribe([&] { ++closings; });
    Manager().Rewarded.Show(RewardType::Gems, outcome.Complete(), outcome.Fail());
    // Runs just past the end of the video, which goes on covering the game until it is closed by
    // hand.
    m_Game.Run(platform::LocalAdverts::kVideoSeconds + 0.1);
    EXPECT_EQ(m_Network->Covering(), AdFormat::Rewarded);
    m_Network.TapClose(m_Game);
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return outcome.completed == 1; }));
    // Thirty more frames would bring out a second completion or a late failure.
    m_Game.Frames(30);
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(m_Game.Logged("HandleRewardedAdRewarded event received for 1 Reward"));
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Rewarded.IsReady(); }));
    EXPECT_EQ(RequestCount(AdFormat::Rewarded), 2u);
}

TEST_F(Adverts, AVideoClosedEarlyFailsAfterTenFramesWithoutItsReward) {
    StartAndLoad();
    Outcome outcome;
    Manager().Rewarded.Show(RewardType::Coins, outcome.Complete(), outcome.Fail());
    m_Game.Run(platform::LocalAdverts::kVideoSeconds - 1);
    m_Network.TapClose(m_Game);
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return Manager().Rewarded.adFinished; }));
    // The wait for a late reward is ten frames from the close: 9 are still inside it, and 9 + 2 =
    // 11 are past it.
    m_Game.Frames(9);
    EXPECT_EQ(outcome.failed, 0) << "the reward may still be on its way";
    m_Game.Frames(2);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_FALSE(m_Game.Logged("HandleRewardedAdRewarded"));
}

TEST_F(Adverts, AVideoThatCannotShowFailsAndAnotherIsAskedFor) {
    StartAndLoad();
    // Set after the load, so the video is ready and it is the showing that fails.
    m_Network->SetShowsFail(AdFormat::Rewarded, true);
    Outcome outcome;
    Manager().Rewarded.Show(RewardType::Coins, outcome.Complete(), outcome.Fail());
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return outcome.failed == 1; }));
    EXPECT_TRUE(m_Game.Logged("HandleRewardedAdFailedToShow event received"));
    EXPECT_FALSE(m_Network->FullScreenShowing());
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return RequestCount(AdFormat::Rewarded) == 2; }));
    m_Game.Frames(30);
    EXPECT_EQ(outcome.completed + outcome.failed, 1);
}

TEST_F(Adverts, AVideoThatFailsToLoadIsAskedForAgainAsSoonAsTheDeviceIsOnline) {
    m_Network->SetLoadsFail(AdFormat::Rewarded, true);
    platform::ForceReachability(platform::Reachability::NotReachable);
    Manager().Create();
    ASSERT_TRUE(m_Game.RunUntilReplied([&] {
        return m_Game.Logged("HandleRewardedAdFailedToLoad event received with message: No fill");
    }));
    m_Game.Run(5);
    EXPECT_EQ(RequestCount(AdFormat::Rewarded), 1u);
    m_Network->SetLoadsFail(AdFormat::Rewarded, false);
    platform::ForceReachability(std::nullopt);
    // The new request must come within 1.05 seconds of the connection, without the seven-second
    // wait of the interstitial. Loads are allowed again beforehand so that this one succeeds.
    m_Game.Run(1.05);
    EXPECT_EQ(RequestCount(AdFormat::Rewarded), 2u);
    EXPECT_TRUE(m_Game.RunUntilReplied([] { return Manager().Rewarded.IsReady(); }));
}

// A network whose every report the test sends itself, each from a thread of its own.
class ScriptedNetwork final : public platform::AdvertProvider {
public:
    // Reports itself loaded at once and does nothing when shown, so what the manager hears
    // afterwards comes from the test.
    class Scripted final : public platform::Advert {
    public:
        void Load(const platform::AdRequest&) override {}
        bool IsLoaded() const override { return true; }
        void Show() override {}
        void Hide() override {}
        void SetPlacement(platform::AdPlacement) override {}
        glm::ivec2 SizeInPixels() const override { return {0, 0}; }
    };

    void Initialize(std::function<void()> done) override { Started = std::move(done); }
    std::unique_ptr<platform::Advert> Create(const platform::AdUnit& unit,
                                             platform::AdEvents events) override {
        // A later video overwrites the reports of the earlier one, which is why the test copies
        // them before closing it.
        if (unit.Format == AdFormat::Rewarded) Video = std::move(events);
        return std::make_unique<Scripted>();
    }

    // Joining means the report has been delivered in full when this returns, yet from a thread
    // other than the game's.
    static void FromThread(const std::function<void()>& report) { std::thread{report}.join(); }

    std::function<void()> Started;
    platform::AdEvents Video;  // the newest video's reports
};

TEST(LateReward, ARewardReportedOnTheFourthFrameAfterTheCloseStillPays) {
    rig::GameRig game;
    ScriptedNetwork network;
    platform::AdvertProvider::Install(&network);
    engine::GameObject::Create("Menus").AddComponent<NMenuManager>();
    Manager().Create();
    ScriptedNetwork::FromThread(network.Started);
    game.Frames();
    ASSERT_TRUE(Manager().Rewarded.IsReady());

    Outcome outcome;
    Manager().Rewarded.Show(RewardType::Coins, outcome.Complete(), outcome.Fail());
    const platform::AdEvents shown = network.Video;
    // Offline, the closed video is not replaced at once, so its reports still count.
    platform::ForceReachability(platform::Reachability::NotReachable);
    ScriptedNetwork::FromThread(shown.Opened);
    ScriptedNetwork::FromThread(shown.Closed);
    // Four frames after the close are within the ten-frame wait, so the reward still counts. The
    // twenty frames that follow run well past it and would show a failure made as well.
    game.Frames(4);
    ScriptedNetwork::FromThread([&] { shown.EarnedReward("Reward", 1); });
    game.Frames(20);
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0);
    // The network is a local object, so it is taken out before it goes out of scope.
    platform::AdvertProvider::Install(nullptr);
}

}  // namespace
