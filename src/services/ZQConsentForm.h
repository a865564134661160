#pragma once

#include <string_view>

#include "menus/IMenu.h"

// The data-consent form, a pop-up the menu manager shows beside its stack, and the player's
// consent state: where the advert network places the player, and whether the player has settled
// the consent question.
class ZQConsentForm final : public IMenu {
public:
    static constexpr std::string_view kHasPickedConsent = "hasPickedConsent";
    static constexpr std::string_view kIsGermany = "isGermany";

    // The form is on screen; the front end's back keys do nothing meanwhile.
    static inline bool showing = false;
    // The advert network's answer on the player's region, and whether it has come. Until it
    // comes the region counts as unknown. Neither is stored.
    static inline bool isInEEAOrUnknown = true;
    static inline bool downloadedEEALocation = false;

    // The last region check found the player in Germany, where the store and the rewards have
    // variants of their own. Stored, so it holds until the next check.
    static bool isGermany();
    static void SetIsGermany(bool inGermany);
    // Takes the country from the house-advert feed's last reply, as the store screens do when
    // they open; true for Germany.
    static bool RefreshIsGermany();

    // The consent rule: the region is known, and the player is outside the European Economic
    // Area or has settled the consent question. The banner and most rewarded videos wait for it.
    static bool AdvertsAllowed();
};
