#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/houseads/ZQHouseAd.h"

// The adverts of one slot name, in the order they are handed out.
class ZQHouseAdSlot final {
public:
    explicit ZQHouseAdSlot(std::string name) : Name(std::move(name)) {}

    void AddAdvert(std::shared_ptr<ZQHouseAd> ad) { m_AdList.push_back(std::move(ad)); }
    void Reverse();
    // The next advert of the rotation, or nullptr when the slot is empty. There is one position
    // for each advert type, shared by every slot: asking two slots of one type in turn moves one
    // counter. An Inactive type has no position and gets nothing.
    std::shared_ptr<ZQHouseAd> GetNextAdvert(AdvertType adType);
    const std::vector<std::shared_ptr<ZQHouseAd>>& Adverts() const { return m_AdList; }

    std::string Name;

    static inline std::array<int, 2> currentAdIndex{};
    static inline std::array<bool, 2> isFirstAdSet{};

private:
    std::vector<std::shared_ptr<ZQHouseAd>> m_AdList;
};
