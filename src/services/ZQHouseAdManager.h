#pragma once

#include <string>

// The publisher's house adverts and their feed. The feed's replies also tell the player's
// country, which picks the "DE" variants of the store and the rewards.
//
// Until the advert services land this holds only that country code.
class ZQHouseAdManager final {
public:
    ZQHouseAdManager() = delete;

    // The two-letter country of the last feed reply that named one; "XX" before any did.
    static inline std::string m_CountryCode = "XX";
};
