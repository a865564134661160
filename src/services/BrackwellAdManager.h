#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "services/PluginInterface.h"

// The advert manager: the game's one banner, reached through PluginInterface::AdsInstance.
class PluginInterface::BrackwellAdManager final : public engine::Component {
public:
    enum class AdPosition { Top, Bottom };

    // The bottom banner. It loads hidden and shows only when a screen asks for it.
    class KXBanner {
    public:
        // A banner has loaded and may be shown.
        bool bannerLoaded = false;
        // The banner is on screen; screens read it every frame to stay clear of it.
        bool isShowing = false;

        // Shows a loaded banner; nothing while it shows already or has not loaded. Every screen
        // asks for the bottom edge.
        void Show(AdPosition position);
        void Hide();
        // The loaded banner's size in screen pixels; 0 before one has loaded.
        float GetBannerHeight() const { return m_Pixels.y; }
        float GetBannerWidth() const { return m_Pixels.x; }

        // The advert network's report that a banner of this size in pixels has loaded.
        void OnBannerLoaded(engine::Vec2 pixels);

    private:
        engine::Vec2 m_Pixels{0};
    };

    KXBanner Banner;
};
