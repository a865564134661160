/*
 * Hands out the advert provider in use, an installed one before the local one, and holds the small
 * lookups for format names and request extras.
 */
#include "platform/AdvertProvider.h"

#include <algorithm>

#include "platform/LocalAdverts.h"

namespace platform {
namespace {

AdvertProvider* g_Installed = nullptr;

}  // namespace

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded video";
    }
    return "advert";
}

std::string AdRequest::Extra(std::string_view name) const {
    // With a repeated name, the first extra wins.
    const auto it =
        std::ranges::find_if(Extras, [&](const auto& extra) { return extra.first == name; });
    return it == Extras.end() ? std::string{} : it->second;
}

AdvertProvider& AdvertProvider::Current() {
    if (g_Installed) return *g_Installed;
    // Built on the first call that finds nothing installed, then kept for later calls.
    static LocalAdverts local;
    return local;
}

void AdvertProvider::Install(AdvertProvider* provider) { g_Installed = provider; }

}  // namespace platform
