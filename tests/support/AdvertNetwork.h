#pragma once

#include <vector>

#include "platform/LocalAdverts.h"

namespace rig {

class GameRig;

// This machine's advert network, installed for one test. It reports on its own thread as in the
// game, without the game's pause before each report, so adverts load within a few frames.
class AdvertNetwork final {
public:
    AdvertNetwork();
    ~AdvertNetwork();
    AdvertNetwork(const AdvertNetwork&) = delete;
    AdvertNetwork& operator=(const AdvertNetwork&) = delete;

    platform::LocalAdverts* operator->() { return &m_Local; }
    platform::LocalAdverts& Local() { return m_Local; }

    // Starts the advert manager (as the boot scene does) and runs the game until the banner,
    // the interstitial and the rewarded video have loaded; false when they do not.
    bool StartAndLoad(GameRig& game);
    // The requests of one format, oldest first.
    std::vector<platform::AdRequest> RequestsOf(platform::AdFormat format) const;
    // Taps the close button of the full-screen advert, and runs the game's first frame back.
    void TapClose(GameRig& game);

private:
    platform::LocalAdverts m_Local;
};

}  // namespace rig
