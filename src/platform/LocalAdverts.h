#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdvertProvider.h"

namespace platform {

// This machine's advert network, which needs no network: its adverts are the game's own friendly
// tips, each marked as an advert, drawn from the shipped pictures under "Adverts/". As a phone's
// network does, it starts, loads and reports on a thread of its own, a moment after each request.
// The banner sits at the bottom of the window; the interstitial and the five-second rewarded video
// cover the game until the player closes them (the close button, or the back key). A video closed
// before its five seconds earns nothing.
//
// Tests and the tour steer it: every request is recorded with its extras, loads and shows can be
// made to fail per format, and the reporting delay can be set.
class LocalAdverts final : public AdvertProvider {
public:
    static constexpr double kVideoSeconds = 5;
    // A phone's network answers within a moment; long enough to be seen as asynchronous.
    static constexpr std::chrono::milliseconds kDefaultDelay{250};

    LocalAdverts();
    // Stops the reporting thread; reports not yet made are dropped.
    ~LocalAdverts() override;
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<Advert> Create(const AdUnit& unit, AdEvents events) override;
    bool FullScreenShowing() const override;
    void WhileCovering(glm::ivec2 screen, const std::vector<glm::vec2>& taps, bool back) override;
    std::vector<AdvertLayer> Layers(glm::ivec2 screen) override;

    struct Request {
        AdFormat Format;
        std::string UnitId;
        AdRequest Sent;
    };
    // Every load asked for, oldest first.
    std::vector<Request> Requests() const;
    // The wait before each report (start-up, load, show, reward, close).
    void SetDelay(std::chrono::milliseconds delay);
    // Loads answer "No fill" / shows answer FailedToShow for the format until switched back.
    void SetLoadsFail(AdFormat format, bool fail);
    void SetShowsFail(AdFormat format, bool fail);

    // The full-screen advert on screen, if any, and the seconds it has shown.
    std::optional<AdFormat> Covering() const;
    double CoveringSeconds() const;
    // Where a full-screen advert's close button stands on a screen of this size, in pixels from
    // the bottom left.
    static glm::vec2 CloseButton(glm::ivec2 screen);
    // A banner is on screen.
    bool BannerVisible() const;

    // An adaptive banner's height for a portrait screen of this width.
    static int BannerHeight(int screenWidth);
    // Banners made from now on are this many pixels high, or the adaptive height again.
    void SetBannerHeight(std::optional<int> pixels);

private:
    struct Slot;
    struct State;
    class LocalAdvert;

    // Started with the first request, so a process that never asks for adverts has no thread.
    void StartWorker();

    std::shared_ptr<State> m_State;
    std::thread m_Worker;
};

}  // namespace platform
