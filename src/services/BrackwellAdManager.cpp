/*
 * Loads and shows the game's three kinds of advert: a banner, an interstitial and a rewarded
 * video. Create works out the content rating and starts the network, and only the network's answer
 * makes the three adverts. Their events come back through OnMainThread, which moves them to the
 * next frame and drops those whose token has died. The interstitial and the rewarded video replace
 * themselves after use, waiting for a connection first. A rewarded video raises flags that two
 * routines watch, and these lead to the completion or failure callback.
 */
#include "services/BrackwellAdManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/InternetConnectionHandler.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "services/ConsentKeys.h"
#include "services/VideoRewardHelper.h"

using Ads = PluginInterface::BrackwellAdManager;

namespace {

// Seconds, in real time: an interstitial that failed is asked for again after a pause, one that
// closed is replaced after a shorter one, and an offline device is looked at again now and then.
constexpr double kInterstitialRetryWait = 7;
// Used after a close; the retry wait above is used after a failed load.
constexpr double kInterstitialReplaceWait = 2;
constexpr double kOfflineRecheck = 10;
// Game seconds between looks for a connection before a new rewarded video is asked for.
constexpr double kRewardedOfflineRecheck = 1;
// After a video closes, its reward may still be on its way: this many frames are waited for it.
constexpr int kRewardFrames = 10;
// A request is child-directed for players under this age.
constexpr int kChildDirectedBelow = 13;
// The age the rating is worked out from before the player has given one.
constexpr int kAgeBeforeGate = 1;
// A banner as tall as the screen would lift the adjusted holder this many units.
constexpr float kLiftPerScreenHeight = 10;

constexpr std::array kTestDeviceKeys{"Ads/TestDevice1", "Ads/TestDevice2", "Ads/TestDevice3",
                                     "Ads/TestDevice4", "Ads/TestDevice5"};

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }
platform::AdvertProvider& Network() { return platform::AdvertProvider::Current(); }

// A report from the network's thread, acted on at the start of the next frame while `life`
// lasts. Reports about loading live with the advert object (its token dies when it is replaced),
// so only the newest object's count; reports about a shown video live with the manager, since a
// video's end still matters after its advert object has been replaced.
template <class... Args, class Act>
std::function<void(Args...)> OnMainThread(std::weak_ptr<const void> life, Act act) {
    // The token is held weakly, so a waiting report does not keep its advert's life going. It is
    // tested when the posted call runs, not when the event arrives, so an advert replaced in
    // between is still noticed. The arguments are copied into the post because the network's call
    // has returned by then.
    return [life = std::move(life), act](Args... args) {
        engine::World::Instance().Post([life, act, args...] {
            if (life.lock()) act(args...);
        });
    };
}

bool Online() { return InternetConnectionHandler::HasInternet(); }

}  // namespace

// ---- the manager

Ads::BrackwellAdManager()
    : BannerKey(PluginInterface::GetKey("Ads/BannerKey")),
      VideoInterstitialKey(PluginInterface::GetKey("Ads/InterstitialKey")),
      RewardedKey(PluginInterface::GetKey("Ads/RewardedKey")) {}

// Each limit is the first age of the next rating: 6 gives "G", 7 and 11 give "PG", 12 and 15 give
// "T", and 16 gives "MA".
std::string Ads::RatingForAge(int age) {
    if (age < 7) return "G";
    if (age < 12) return "PG";
    if (age < 16) return "T";
    return "MA";
}

// Consent and age are read from the preferences for each request, but the rating is the one Create
// last worked out. A changed age therefore reaches the rating only through another Create.
platform::AdRequest Ads::BuildRequest() const {
    platform::AdRequest request;
    const bool personalised = Prefs().GetInt(ConsentKeys::kPersonalisedAdsAllowed) != 0;
    // "npa" asks for non-personalised adverts, so it is the reverse of the stored permission:
    // allowed gives "0", refused gives "1".
    request.Extras = {
        {"max_ad_content_rating", ageCategory},
        {"npa", personalised ? "0" : "1"},
        {"ChildDirectedTreatmentTag", std::to_string(Prefs().GetInt(ConsentKeys::kPlayerAge))},
    };
    // Device keys that come back empty are skipped, so fewer than five may be set.
    for (const char* key : kTestDeviceKeys)
        if (std::string device = PluginInterface::GetKey(key); !device.empty())
            request.TestDevices.push_back(std::move(device));
    return request;
}

void Ads::LogRequest(std::string_view format, const platform::AdRequest& request) const {
    const int age = Prefs().GetInt(ConsentKeys::kPlayerAge);
    Log::Info("Adverts: {} request: rating {}, child-directed {}, consent {}, npa {}, age {}",
              format, request.Extra("max_ad_content_rating"), age < kChildDirectedBelow,
              Prefs().GetInt(ConsentKeys::kPersonalisedAdsAllowed), request.Extra("npa"), age);
}

void Ads::Create() {
    Log::Info("Adverts: starting the advert network");
    // Has to be set before the adverts are made, since BuildRequest copies it into their requests.
    // With no age stored, the age 1 is used and the rating is "G".
    ageCategory = RatingForAge(Prefs().GetInt(ConsentKeys::kPlayerAge, kAgeBeforeGate));
    // The start-up answer may come after the manager has gone, so the callback carries a handle
    // and tests it on the main thread.
    const engine::Handle<BrackwellAdManager> self{this};
    Network().Initialize([self] {
        engine::World::Instance().Post([self] {
            if (self) self->OnNetworkStarted();
        });
    });
}

void Ads::OnNetworkStarted() {
    Log::Info("Adverts: the advert network has started");
    Banner.Create(BannerKey);
    Interstitial.Create(VideoInterstitialKey);
    Rewarded.Create(RewardedKey);
}

// ---- banner

void Ads::KXBanner::Release() {
    // The pending show is stopped first, so that no routine is left working on a view that is
    // being dropped.
    bannerShow.Stop();
    if (bannerView) bannerView->Hide();
    bannerView.reset();
    // With the token gone, reports already posted by the old view do nothing when their turn
    // comes.
    m_Token.reset();
    isShowing = false;
    bannerLoaded = false;
}

void Ads::KXBanner::Create(const std::string& key) {
    Release();
    Log::Info("Adverts: making the banner");
    // Made before the events, which each take a weak hold on it.
    m_Token = std::make_shared<int>();
    platform::AdEvents events{
        .Loaded = OnMainThread<>(m_Token, [this] { bannerLoaded = true; }),
        .FailedToLoad = OnMainThread<std::string>(m_Token,
                                                  [this](const std::string& message) {
                                                      bannerLoaded = false;
                                                      Log::Info(
                                                          "Adverts: the banner failed to "
                                                          "load: {}",
                                                          message);
                                                  }),
        .Opened = OnMainThread<>(m_Token, [] { Log::Info("Adverts: the banner opened"); }),
        .Closed = OnMainThread<>(m_Token, [this] { bannerLoaded = false; }),
        .LeftApplication =
            OnMainThread<>(m_Token, [] { Log::Info("Adverts: the banner left the game"); }),
    };
    bannerView = Network().Create(
        {.Format = platform::AdFormat::Banner,
         .Id = key,
         .BannerWidth = WidthFor({engine::Screen::Width(), engine::Screen::Height()})},
        std::move(events));
    bannerView->SetPlacement(AdPosition::Bottom);
    bannerRequest = m_Manager.BuildRequest();
    bannerView->Load(bannerRequest);
    // It loads hidden: only a screen that wants it shows it.
    bannerView->Hide();
    m_Manager.LogRequest("banner", bannerRequest);
}

void Ads::KXBanner::Show(AdPosition position) {
    // A banner that is still loading is not shown later by itself: the call is dropped, and a
    // screen has to ask again.
    if (isShowing || !bannerLoaded) return;
    bannerShow.Stop();
    bannerShow = m_Manager.StartRoutine(ShowRoutine(position));
}

engine::Routine Ads::KXBanner::ShowRoutine(AdPosition position) {
    if (bannerLoaded && bannerView) {
        bannerView->SetPlacement(position);
        bannerView->Show();
        // Set only when the view has really been told to show, so a skipped attempt does not block
        // the next Show.
        isShowing = true;
    }
    AWAIT(engine::EndOfFrame());
}

void Ads::KXBanner::Hide() {
    // Without this, a show routine still waiting to run could bring the banner back after it was
    // hidden.
    bannerShow.Stop();
    if (bannerView) bannerView->Hide();
    isShowing = false;
}

float Ads::KXBanner::GetBannerHeight() const {
    // Zero without a banner, which lets AdAdjuster work out a lift without a case of its own.
    return bannerView ? float(bannerView->SizeInPixels().y) : 0;
}

float Ads::KXBanner::GetBannerWidth() const {
    return bannerView ? float(bannerView->SizeInPixels().x) : 0;
}

// Caps the banner at the width of a design-shaped column as tall as the screen. If the design were
// half as wide as high, a 1200 by 2000 screen would get 1000 pixels, and a 900 by 2000 one its
// full 900.
int Ads::KXBanner::WidthFor(glm::ivec2 screen) {
    constexpr float kDesignAspect =
        engine::ui::Canvas::kDesignWidth / engine::ui::Canvas::kDesignHeight;
    return std::min(screen.x, int(std::lround(float(screen.y) * kDesignAspect)));
}

void Ads::KXBanner::FollowScreen() {
    if (!bannerView) return;
    const int width = WidthFor({engine::Screen::Width(), engine::Screen::Height()});
    // The width is set only when it differs, so calling this repeatedly on an unchanged screen
    // does not keep resetting the view.
    if (bannerView->SizeInPixels().x != width) bannerView->SetBannerWidth(width);
}

// ---- interstitial

bool Ads::KXInterstitial::IsReady() const { return interstitial && interstitial->IsLoaded(); }

// Called when the interstitial opens and when a load fails, so that the cover set up by Show does
// not stay over the game.
void Ads::KXInterstitial::DeactivateBlocker() {
    if (blocker) blocker->SetActive(false);
}

void Ads::KXInterstitial::Release() {
    // Advert, request and token go together; a Reload routine still waiting finds the advert null
    // and ends.
    interstitial.reset();
    interRequest = {};
    m_Token.reset();
}

void Ads::KXInterstitial::Create(const std::string& key) {
    Release();
    Log::Info("Adverts: making the interstitial");
    m_Token = std::make_shared<int>();
    // The load handlers use interRequest, which is filled further down. That works because
    // OnMainThread runs them in a later frame, after this method has finished.
    platform::AdEvents events{
        .Loaded =
            OnMainThread<>(m_Token, [this] { m_Manager.LogRequest("interstitial", interRequest); }),
        .FailedToLoad = OnMainThread<std::string>(
            m_Token,
            [this](const std::string& message) {
                DeactivateBlocker();
                Log::Info("Adverts: the interstitial failed to load: {}", message);
                // A failed load keeps this advert object and asks it again after 7 seconds.
                m_Manager.StartRoutine(Reload(false, kInterstitialRetryWait));
            }),
        .Opened = OnMainThread<>(m_Token,
                                 [this] {
                                     DeactivateBlocker();
                                     Log::Info("Adverts: the interstitial opened");
                                 }),
        .Closed = OnMainThread<>(m_Token,
                                 [this] {
                                     m_Manager.Banner.Show(AdPosition::Bottom);
                                     Log::Info("Adverts: the interstitial closed");
                                     // An interstitial that has been shown is not loaded again;
                                     // `true` has a new object made in its place.
                                     m_Manager.StartRoutine(Reload(true, 1));
                                 }),
    };
    interstitial = Network().Create({.Format = platform::AdFormat::Interstitial, .Id = key},
                                    std::move(events));
    interRequest = m_Manager.BuildRequest();
    m_Manager.LogRequest("interstitial", interRequest);
    interstitial->Load(interRequest);
}

void Ads::KXInterstitial::Show(engine::GameObject* screenBlocker) {
    // Kept even when nothing is ready, but switched on only when an advert is about to appear, so
    // a missing advert never leaves the screen covered.
    blocker = screenBlocker;
    if (!IsReady()) return;
    if (blocker) blocker->SetActive(true);
    // Logged here: the advert's own "opened" arrives only once the game runs again.
    Log::Info("Adverts: showing the interstitial");
    interstitial->Show();
}

// Waits for a connection, then either makes a new interstitial (`destroy`) or loads the present
// one again after `waitTime`. The waits use real time, so they run on even while game time stands
// still.
engine::Routine Ads::KXInterstitial::Reload(bool destroy, double waitTime) {
    while (!Online()) AWAIT(engine::WaitRealtime(kOfflineRecheck));
    // The offline wait has no limit, and the advert may have been released during it.
    if (!interstitial) co_return;
    if (destroy) {
        AWAIT(engine::WaitRealtime(kInterstitialReplaceWait));
        // Create releases the old advert itself, and with it the token its late reports depend on.
        Create(m_Manager.VideoInterstitialKey);
        co_return;
    }
    AWAIT(engine::WaitRealtime(waitTime));
    // Tested once more after the second wait; the retry sends the same request as before.
    if (interstitial) interstitial->Load(interRequest);
}

// ---- rewarded video

bool Ads::KXRewarded::IsReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

void Ads::KXRewarded::Create(const std::string& key) {
    rewardedAd.reset();
    // Assigning a new token ends the old one, so load reports from the previous video are dropped.
    // The other events use the manager's token instead.
    m_Token = std::make_shared<int>();
    const std::weak_ptr<const void> video = m_Manager.LifeToken();
    platform::AdEvents events{
        .Loaded = OnMainThread<>(
            m_Token, [this] { m_Manager.LogRequest("rewarded video", rewardedAdRequest); }),
        .FailedToLoad = OnMainThread<std::string>(
            m_Token,
            [this](const std::string& message) {
                Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
                // A failed load goes back through Load, which makes a whole new advert, unlike the
                // interstitial's retry on the same object.
                Load();
            }),
        .Opened = OnMainThread<>(video,
                                 [this] {
                                     Log::Info("HandleRewardedAdOpening event received");
                                     RewardedAdOpening.Invoke();
                                 }),
        .FailedToShow =
            OnMainThread<std::string>(video,
                                      [this](const std::string&) {
                                          Log::Info("HandleRewardedAdFailedToShow event received");
                                          VideoFailed();
                                          Load();
                                      }),
        .EarnedReward = OnMainThread<std::string, double>(
            video,
            [this](const std::string& type, double amount) {
                Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
                // The reward and close events only raise flags. FinishWait and WaitForReward act
                // on them, so it does not matter which of the two is reported first.
                earnedRewarded = true;
            }),
        .Closed = OnMainThread<>(video,
                                 [this] {
                                     Log::Info("HandleRewardedAdClosed event received");
                                     adFinished = true;
                                 }),
    };
    rewardedAd =
        Network().Create({.Format = platform::AdFormat::Rewarded, .Id = key}, std::move(events));
    rewardedAdRequest = m_Manager.BuildRequest();
    rewardedAd->Load(rewardedAdRequest);
}

// Takes the two callbacks for this one video, replacing those of the last. With no video ready,
// onFail runs before this method returns.
void Ads::KXRewarded::Show(RewardType rewardType, std::function<void()> onComplete,
                           std::function<void()> onFail) {
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    // Both flags are cleared before the video starts; left over from the last one, they would end
    // this wait at once or pay its reward unearned.
    earnedRewarded = false;
    adFinished = false;
    if (VideoRewardHelper* helper = VideoRewardHelper::Instance())
        helper->lastVideoRewardType = rewardType;
    if (!IsReady()) {
        VideoFailed();
        return;
    }
    rewardedAd->Show();
    // One wait at a time: a video that failed to show leaves its wait behind.
    m_IFinishWait.Stop();
    m_IFinishWait = m_Manager.StartRoutine(FinishWait());
}

void Ads::KXRewarded::VideoComplete() {
    if (rewardedAdCompleteCallback) rewardedAdCompleteCallback();
}

void Ads::KXRewarded::VideoFailed() {
    if (rewardedAdFailedCallback) rewardedAdFailedCallback();
}

// Waits for the close report, then starts the wait for the reward and the loading of the next
// video side by side, and tells the listeners that the video has closed.
engine::Routine Ads::KXRewarded::FinishWait() {
    while (!adFinished) AWAIT(engine::EndOfFrame());
    if (NMenuManager::Manager) {
        m_IWaitForReward.Stop();
        // Runs on the menu manager, as Load's routine does; without a menu manager neither is
        // started.
        m_IWaitForReward = NMenuManager::Manager->StartRoutine(WaitForReward());
    }
    // Need not wait for the reward: its report hangs on the manager's life, so it still counts
    // after the advert object has been replaced.
    Load();
    RewardedAdClosing.Invoke();
}

// Looks once a frame for the reward. One that is there by the tenth look completes the video; at
// the tenth look without it, `missed` is 9, 9 + 1 reaches kRewardFrames, and the video counts as
// failed.
engine::Routine Ads::KXRewarded::WaitForReward() {
    for (int missed = 0;; ++missed) {
        AWAIT(engine::EndOfFrame());
        if (earnedRewarded) {
            VideoComplete();
            // Cleared once paid, so the same report cannot pay again.
            earnedRewarded = false;
            co_return;
        }
        if (missed + 1 >= kRewardFrames) {
            VideoFailed();
            co_return;
        }
    }
}

void Ads::KXRewarded::Load() {
    if (!NMenuManager::Manager) return;
    // One pending load at a time: a newer call takes the place of one still waiting for a
    // connection.
    m_ILoadRewardedAdvert.Stop();
    m_ILoadRewardedAdvert = NMenuManager::Manager->StartRoutine(ILoad());
}

engine::Routine Ads::KXRewarded::ILoad() {
    while (!Online()) AWAIT(engine::Wait(kRewardedOfflineRecheck));
    // Makes a new advert object rather than reusing the old one, with a request built from the
    // preferences as they stand now.
    Create(m_Manager.RewardedKey);
}

// ---- banner lift

void AdAdjuster::Update() {
    // Sets the holder's place afresh every frame instead of adding to it, so the lift follows the
    // banner's height and does not build up.
    if (!holder || !cam) return;
    const float height = PluginInterface::AdsInstance().Banner.GetBannerHeight();
    // Turns pixels into a share of the camera's view: a banner a tenth of the screen high gives
    // 0.1, and so a lift of 1 unit.
    const float viewport = cam->ScreenToViewportPoint({0, height, 0}).y;
    holder->GetTransform().SetLocalPosition({0, kLiftPerScreenHeight * viewport, 0});
}
