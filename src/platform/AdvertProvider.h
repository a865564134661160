#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

class Image;

// The three kinds of advert a network serves.
enum class AdFormat { Banner, Interstitial, Rewarded };

std::string_view AdFormatName(AdFormat format);

// What one request for an advert carries: the network's named extras in the order given, and the
// devices that must only ever be sent test adverts.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> Extras;
    std::vector<std::string> TestDevices;

    // The extra's value; empty when the request has none of that name.
    std::string Extra(std::string_view name) const;
};

// What an advert reports. A network may call these on any thread of its own, at any time until
// the advert is destroyed; a handler must only hand the news to the game's main thread, and must
// not call back into the advert. Handlers left empty are not called.
struct AdEvents {
    std::function<void()> Loaded;
    std::function<void(const std::string& message)> FailedToLoad;
    std::function<void()> Opened;  // on screen; for a full-screen advert the game is now covered
    std::function<void(const std::string& message)> FailedToShow;
    std::function<void(const std::string& type, double amount)> EarnedReward;
    std::function<void()> Closed;
    std::function<void()> LeftApplication;  // the player followed the advert out of the game
};

enum class AdPlacement { Top, Bottom };

// Which advert to make: its kind, the publisher's ad-unit id, and for a banner the width it spans
// (an adaptive banner picks its own height for the width, in portrait), centred at the screen's
// bottom or top.
struct AdUnit {
    AdFormat Format = AdFormat::Banner;
    std::string Id;
    int BannerWidth = 0;  // screen pixels
};

// One advert of one ad unit. Destroying it detaches its events and takes it off the screen; no
// report comes from it afterwards.
class Advert {
public:
    virtual ~Advert() = default;

    // Asks the network for an advert; Loaded or FailedToLoad follows.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // A banner appears at its placement; a full-screen advert covers the game until the player
    // closes it (Opened, then Closed), or FailedToShow follows when it cannot be shown.
    virtual void Show() = 0;
    // Banners only: takes the banner off the screen, keeping it loaded.
    virtual void Hide() = 0;
    virtual void SetPlacement(AdPlacement placement) = 0;
    // Banners only: spans this many pixels from now on, at the height an adaptive banner takes
    // for that width (the screen has changed shape).
    virtual void SetBannerWidth(int /*pixels*/) {}
    // A banner's size in screen pixels; zero for full-screen adverts.
    virtual glm::ivec2 SizeInPixels() const = 0;
};

// One picture of what an advert shows, in screen pixels from the bottom left.
struct AdvertLayer {
    std::shared_ptr<const Image> Picture;  // nullptr: a plain rectangle of the tint
    glm::vec2 Origin{0};
    glm::vec2 Size{0};
    glm::vec4 Tint{1, 1, 1, 1};
};

// The advertising network as the game's advert manager speaks to it. A phone build wraps the
// network's own library; this machine has LocalAdverts. While a full-screen advert shows, the game
// is suspended: the app's loop then only feeds the provider the device's touches and draws its
// layers, for providers that draw into the game's window.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    // Starts the network, or starts it again; `done` follows on the network's thread.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<Advert> Create(const AdUnit& unit, AdEvents events) = 0;

    // A full-screen advert covers the game.
    virtual bool FullScreenShowing() const { return false; }
    // Called once a loop while a full-screen advert shows, with the screen's size, the taps of
    // that turn (screen pixels from the bottom left) and whether the back key went down.
    virtual void WhileCovering(glm::ivec2 /*screen*/, const std::vector<glm::vec2>& /*taps*/,
                               bool /*back*/) {}
    // What to draw over the game's frame on a screen of this size, back to front.
    virtual std::vector<AdvertLayer> Layers(glm::ivec2 /*screen*/) { return {}; }

    // The provider in use: this machine's own until a test installs another. The caller keeps
    // ownership of an installed provider and uninstalls it (nullptr) before it goes.
    static AdvertProvider& Current();
    static void Install(AdvertProvider* provider);
};

}  // namespace platform
