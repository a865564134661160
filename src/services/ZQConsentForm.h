#pragma once

#include <string_view>

#include "menus/IMenu.h"

// The data-consent form, a pop-up the menu manager shows beside its stack, and the player's
// consent state: where the advert network places the player, and whether the player has settled
// the consent question.
class ZQConsentForm final : public IMenu {
public:
    static constexpr std::string_view kHasPickedConsent = "hasPickedConsent";

    // The form is on screen; the front end's back keys do nothing meanwhile.
    static inline bool showing = false;
    // The advert network's answer on the player's region, and whether it has come. Until it
    // comes the region counts as unknown. Neither is stored.
    static inline bool isInEEAOrUnknown = true;
    static inline bool downloadedEEALocation = false;

    // The consent rule: the region is known, and the player is outside the European Economic
    // Area or has settled the consent question. The banner and most rewarded videos wait for it.
    static bool AdvertsAllowed();
};
