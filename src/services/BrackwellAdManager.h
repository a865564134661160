#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/PluginInterface.h"

// The advert manager: one banner, one interstitial and one rewarded video. Reached only through
// PluginInterface::AdsInstance().
class PluginInterface::BrackwellAdManager final : public engine::Component {
public:
    enum class AdPosition { Top, Bottom };

    class KXBanner {
    public:
        // A banner has loaded and may be shown.
        bool bannerLoaded = false;
        // True from a show request until the banner is hidden; menus read it every frame to
        // lift their bottom panels above the banner.
        bool isShowing = false;

        // Shows a loaded banner; nothing while it shows already or has not loaded. Every screen
        // asks for the bottom edge.
        void Show(AdPosition position);
        // Stops a pending show, hides the banner and clears isShowing; harmless when nothing
        // shows.
        void Hide();
        // The banner's size in screen pixels as the provider reports it; 0 before one loaded.
        float GetBannerHeight() const { return m_Height; }
        float GetBannerWidth() const { return m_Width; }

        // The provider's report that a banner of this size in pixels has loaded.
        void OnBannerLoaded(float width, float height);

    private:
        float m_Height = 0;
        float m_Width = 0;
    };

    class KXRewarded {
    public:
        // Raised each time a rewarded video opens full screen. The provider may raise it on a
        // thread of its own, so listeners only hand work to the main thread.
        engine::Event<> RewardedAdOpening;
        // Raised on the main thread once per shown rewarded video, after it has finished or
        // failed to show.
        engine::Event<> RewardedAdClosing;
    };

    KXBanner Banner;
    KXRewarded Rewarded;
};
