/*
 * Hands out a slot's adverts in turn, using one position per advert type that all slots share.
 */
#include "services/houseads/ZQHouseAdSlot.h"

#include <algorithm>

#include "platform/Log.h"

void ZQHouseAdSlot::Reverse() { std::ranges::reverse(m_AdList); }

std::shared_ptr<ZQHouseAd> ZQHouseAdSlot::GetNextAdvert(AdvertType adType) {
    if (adType != AdvertType::Small && adType != AdvertType::FullScreen) return nullptr;
    const auto type = std::size_t(adType);
    if (!isFirstAdSet[type]) {
        currentAdIndex[type] = 0;
        isFirstAdSet[type] = true;
    }
    if (m_AdList.empty()) {
        Log::Error("ZQHouseAdSlot: Advert list was empty");
        return nullptr;
    }
    int& position = currentAdIndex[type];
    // Another slot may have moved the position past this one's end: at 3 in a slot of two, it
    // restarts at 0.
    if (position >= int(m_AdList.size())) position = 0;
    return m_AdList[std::size_t(position++)];
}
