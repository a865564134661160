#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/AdvertProvider.h"
#include "services/PluginInterface.h"
#include "services/RewardType.h"

namespace engine {
class Camera;
}

// The advert manager: one banner, one interstitial and one rewarded video, each of its own ad
// unit. Reached only through PluginInterface::AdsInstance(), which makes it on an object that
// outlives scene loads. Nothing runs until Create: the boot scene calls it, and every change of the
// player's age or consent calls it again, so that later requests carry the new rating and consent.
//
// The advert network reports on a thread of its own. Each report is handed to the main thread,
// where it acts only if the advert that made it is still the newest of its kind; everything below
// (flags, callbacks, events, routines) is therefore main-thread only.
class PluginInterface::BrackwellAdManager final : public engine::Component {
public:
    using AdPosition = platform::AdPlacement;

    class KXBanner {
    public:
        explicit KXBanner(BrackwellAdManager& manager) : m_Manager(manager) {}

        // Shows a loaded banner at the position (every screen asks for the bottom); nothing while
        // it shows already or has not loaded.
        void Show(AdPosition position);
        // Stops a pending show, hides the banner and clears isShowing; harmless when nothing
        // shows or nothing ever loaded.
        void Hide();
        // The banner's size in screen pixels as the network reports it; 0 while there is none.
        float GetBannerHeight() const;
        float GetBannerWidth() const;
        // The width a banner spans on a screen of this size: the whole width of a phone, and no
        // more than the game's design area on a wider screen (a tablet, a landscape window), so
        // that a banner sized from its width stays as low as on a phone.
        static int WidthFor(glm::ivec2 screen);
        // Gives the banner the width for the screen's present shape, when it has changed.
        void FollowScreen();

        // A banner has loaded; cleared when one fails to load or closes. A failed banner is not
        // asked for again until the next Create.
        bool bannerLoaded = false;
        // The banner is on screen; screens read it every frame to lift their bottom panels.
        bool isShowing = false;

        std::unique_ptr<platform::Advert> bannerView;  // none until the network has started
        platform::AdRequest bannerRequest;
        engine::RoutineHandle bannerShow;

    private:
        friend class BrackwellAdManager;
        void Create(const std::string& key);
        void Release();
        engine::Routine ShowRoutine(AdPosition position);

        BrackwellAdManager& m_Manager;
        std::shared_ptr<int> m_Token;  // lives as long as the newest banner view
    };

    class KXInterstitial {
    public:
        explicit KXInterstitial(BrackwellAdManager& manager) : m_Manager(manager) {}

        // An interstitial has loaded and waits to be shown.
        bool IsReady() const;
        // Covers the screen with the blocker and shows the interstitial when it is ready;
        // otherwise nothing happens and the blocker stays as it was.
        void Show(engine::GameObject* screenBlocker);

        std::unique_ptr<platform::Advert> interstitial;
        platform::AdRequest interRequest;
        // Covers the screen from Show until the network reports the advert opened.
        engine::Handle<engine::GameObject> blocker;

    private:
        friend class BrackwellAdManager;
        void Create(const std::string& key);
        void Release();
        void DeactivateBlocker();
        engine::Routine Reload(bool destroy, double waitTime);

        BrackwellAdManager& m_Manager;
        std::shared_ptr<int> m_Token;
    };

    class KXRewarded {
    public:
        explicit KXRewarded(BrackwellAdManager& manager) : m_Manager(manager) {}

        bool IsReady() const;
        // Shows the video for this reward. Exactly one of the callbacks runs for every call: the
        // failure at once when no video is loaded, otherwise once the video has closed (the
        // completion only when it earned its reward). `onFail` may be empty. Records the reward
        // type in VideoRewardHelper's lastVideoRewardType, whoever calls.
        void Show(RewardType rewardType, std::function<void()> onComplete,
                  std::function<void()> onFail = {});
        // Run the stored callbacks.
        void VideoComplete();
        void VideoFailed();

        // Raised on the main thread when a video opens full screen (the game goes silent), and
        // once it has finished, whatever its end (sound returns as the player's settings allow).
        engine::Event<> RewardedAdOpening;
        engine::Event<> RewardedAdClosing;

        std::unique_ptr<platform::Advert> rewardedAd;
        platform::AdRequest rewardedAdRequest;
        std::function<void()> rewardedAdCompleteCallback;
        std::function<void()> rewardedAdFailedCallback;
        bool earnedRewarded = false;  // the network reported the reward earned
        bool adFinished = false;      // the network reported the video closed

    private:
        friend class BrackwellAdManager;
        void Create(const std::string& key);
        // Asks for a new video once the device is online; runs on the menu manager's object.
        void Load();
        engine::Routine ILoad();
        engine::Routine FinishWait();
        engine::Routine WaitForReward();

        BrackwellAdManager& m_Manager;
        std::shared_ptr<int> m_Token;
        engine::RoutineHandle m_IFinishWait;
        engine::RoutineHandle m_ILoadRewardedAdvert;
        engine::RoutineHandle m_IWaitForReward;
    };

    BrackwellAdManager();

    // Works out the content rating from the stored age and starts the advert network again; once
    // it has started, the banner, the interstitial and the rewarded video are made anew.
    void Create();

    // The publisher's ad-unit ids, from the settings.
    std::string BannerKey;
    std::string VideoInterstitialKey;
    std::string RewardedKey;
    // The highest content rating any request allows; "G" until the first Create.
    std::string ageCategory = "G";

    KXBanner Banner{*this};
    KXInterstitial Interstitial{*this};
    KXRewarded Rewarded{*this};

    // The rating for a stored age.
    static std::string RatingForAge(int age);
    // What every request carries: the rating, the consent and the age as extras, and the
    // publisher's test devices.
    platform::AdRequest BuildRequest() const;

protected:
    void Update() override { Banner.FollowScreen(); }

private:
    void OnNetworkStarted();
    void LogRequest(std::string_view format, const platform::AdRequest& request) const;
};

// Lifts a holder object by the banner's height, so that whatever stands under it clears the
// banner: ten units for a banner as tall as the screen.
class AdAdjuster final : public engine::Component {
public:
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::Camera> cam;

protected:
    void Update() override;
};
