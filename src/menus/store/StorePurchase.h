#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Paying for something in the store menus, written once for the shop, the pet selection and the
// customisation screen.
//
// The thing bought is stored before anything else can flush the preference store: reporting the
// spend to the missions may complete a mission set, and a set's rank-up flushes. Stored the other
// way round, a quit or crash right after such a flush would keep the lower balance and lose what
// it paid for.
namespace StorePurchase {

struct Spend {
    std::int32_t Price = 0;
    // The item name of the analytics spend event; empty for a spend the game does not report.
    std::string_view AnalyticsItem;
    // Whether the spend counts toward the missions that ask for coins spent.
    bool CountsForMissions = true;
};

// When the balance covers the price: takes the coins, runs `store` (which writes what was bought),
// then reports the spend. With too few coins it changes nothing and returns false.
bool PayCoins(const Spend& spend, const std::function<void()>& store);
// The same in gems. Gem spends count for no mission.
bool PayGems(const Spend& spend, const std::function<void()>& store);

// PayCoins and PayGems, telling the player what is missing when the balance falls short.
bool BuyWithCoins(const Spend& spend, const std::function<void()>& store);
bool BuyWithGems(const Spend& spend, const std::function<void()>& store);

// Tells the player how many coins are missing for the price, in the not-enough-coins pop-up.
void OfferCoinsShortfall(std::int32_t price);
// Tells the player how many gems are missing for the price, in the not-enough-gems pop-up.
void OfferGemsShortfall(std::int32_t price);

}  // namespace StorePurchase
