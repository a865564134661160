/*
 * Takes payment in coins or gems and reports it. The Pay functions only return false when the
 * balance falls short, while the Buy functions wrap them and also open the matching pop-up.
 */
#include "menus/store/StorePurchase.h"

#include <string>

#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "save/Mission.h"
#include "save/SaveData.h"

namespace StorePurchase {

bool PayCoins(const Spend& spend, const std::function<void()>& store) {
    const std::int32_t coins = SaveData::Coins();
    // An exact balance is enough: 500 coins pay a price of 500 and leave 0.
    if (coins < spend.Price) return false;
    SaveData::SetCoins(coins - spend.Price);
    if (store) store();
    if (spend.CountsForMissions)
        Mission::AddProgressToMissions(MissionType::SpendCoins, float(spend.Price));
    if (!spend.AnalyticsItem.empty())
        platform::Analytics::SpendCurrency("coins", std::to_string(spend.Price),
                                           spend.AnalyticsItem);
    return true;
}

bool PayGems(const Spend& spend, const std::function<void()>& store) {
    const std::int32_t gems = SaveData::Gems();
    if (gems < spend.Price) return false;
    SaveData::SetGems(gems - spend.Price);
    if (store) store();
    if (!spend.AnalyticsItem.empty())
        platform::Analytics::SpendCurrency("gems", std::to_string(spend.Price),
                                           spend.AnalyticsItem);
    return true;
}

bool BuyWithCoins(const Spend& spend, const std::function<void()>& store) {
    if (PayCoins(spend, store)) return true;
    OfferCoinsShortfall(spend.Price);
    return false;
}

bool BuyWithGems(const Spend& spend, const std::function<void()>& store) {
    if (PayGems(spend, store)) return true;
    OfferGemsShortfall(spend.Price);
    return false;
}

void OfferCoinsShortfall(std::int32_t price) {
    // This pop-up expects the missing amount: a price of 500 with 320 coins held passes 180.
    if (NMenuManager* menus = NMenuManager::Manager.Get())
        menus->DisplayNotEnoughCoinsMenu(price - SaveData::Coins());
}

void OfferGemsShortfall(std::int32_t price) {
    // The gems pop-up subtracts the balance itself, so it gets the full price; passing the
    // difference would take the gems off twice.
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayNotEnoughGemsMenu(price);
}

}  // namespace StorePurchase
