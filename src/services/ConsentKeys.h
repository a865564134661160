#pragma once

#include <string_view>

// The player's age and consent choices as the preference store keeps them (integers). The age
// gate and the consent form write them; the advert requests and the menus read them.
namespace ConsentKeys {

inline constexpr std::string_view kPlayerAge = "PlayerAge";  // the age entered, 0 to 65
inline constexpr std::string_view kAgeSet = "AgeSet";        // 1 once the gate was passed
inline constexpr std::string_view kHasPickedConsent = "hasPickedConsent";  // question settled
inline constexpr std::string_view kPersonalisedAdsAllowed = "personalisedAdsAllowed";
inline constexpr std::string_view kIsGermany = "isGermany";  // the last region check said "DE"

}  // namespace ConsentKeys
