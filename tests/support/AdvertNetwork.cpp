/*
 * Stands in for the advert network during a test: installs a local provider with no delay, starts
 * the advert manager against it and runs the game until the adverts are loaded.
 */
#include "support/AdvertNetwork.h"

#include "engine/core/Screen.h"
#include "services/BrackwellAdManager.h"
#include "support/GameRig.h"

namespace rig {

AdvertNetwork::AdvertNetwork() {
    m_Local.SetDelay(std::chrono::milliseconds{0});
    platform::AdvertProvider::Install(&m_Local);
}

// The body runs before m_Local is destroyed, so the provider is never left pointing at a dead
// network.
AdvertNetwork::~AdvertNetwork() { platform::AdvertProvider::Install(nullptr); }

bool AdvertNetwork::StartAndLoad(GameRig& game) {
    auto& ads = PluginInterface::AdsInstance();
    // Requests add up over starts. With 3 already made, a restart waits for 6, so loaded flags
    // left from before cannot end the wait early.
    const std::size_t before = m_Local.Requests().size();
    ads.Create();
    // Three new requests, one of each format, once the network has started again.
    return game.RunUntilReplied([&] {
        return m_Local.Requests().size() >= before + 3 && ads.Banner.bannerLoaded &&
               ads.Interstitial.IsReady() && ads.Rewarded.IsReady();
    });
}

std::vector<platform::AdRequest> AdvertNetwork::RequestsOf(platform::AdFormat format) const {
    std::vector<platform::AdRequest> requests;
    for (const auto& request : m_Local.Requests())
        if (request.Format == format) requests.push_back(request.Sent);
    return requests;
}

void AdvertNetwork::TapClose(GameRig& game) {
    game.Tap(
        platform::LocalAdverts::CloseButton({engine::Screen::Width(), engine::Screen::Height()}));
    game.Frames();  // the game's first frame back
}

}  // namespace rig
