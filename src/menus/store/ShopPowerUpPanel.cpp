/*
 * Shows one upgrade at its saved level and sells the next. SetType redraws the whole row, and Buy
 * calls it again after a purchase, so texts, bars and price cannot drift from the save.
 */
#include "menus/store/ShopPowerUpPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"

void ShopPowerUpPanel::Start() {
    if (!buyBtn) return;
    buyBtn->AddExtraOnClickEvent();
    buyBtn->OnClick.Subscribe(*this, [this](ZQSpriteButton&) { Buy(); });
}

void ShopPowerUpPanel::SetType(MenuShop::PowerUpType kind) {
    m_PowerupType = kind;
    const MenuShop::Upgrade& upgrade = MenuShop::UpgradeOf(kind);
    const std::int32_t level = upgrade.Level();
    if (icon) icon->SetSpriteName(std::string{upgrade.Icon});
    StoreUi::SetText(title.Get(), std::string{upgrade.Title});
    StoreUi::SetText(description.Get(), std::string{upgrade.Description});
    // The level bought so far indexes the price of the next one: at level 0 the row shows
    // Prices[0], the cost of reaching level 1.
    StoreUi::SetText(costTxt.Get(), std::to_string(upgrade.Prices[std::size_t(level)]));
    SetLevel(level);
    // Whole seconds: the fraction is dropped, not rounded.
    const int seconds = int(upgrade.Durations[std::size_t(level)]);
    StoreUi::SetText(description2.Get(), "Active for " + std::to_string(seconds) + " seconds.");
}

void ShopPowerUpPanel::SetLevel(int level) {
    // Bar i stands for level i + 1, so level 2 lights bars 0 and 1.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) StoreUi::SetShown(&bars[i]->Owner(), int(i) + 1 <= level);
    if (level != int(bars.size())) return;
    if (costTxt) StoreUi::SetShown(&costTxt->Owner(), false);
    if (buyBtn) StoreUi::SetShown(&buyBtn->Owner(), false);
    StoreUi::SetShown(coin.Get(), false);
}

void ShopPowerUpPanel::Buy() {
    if (auto* shop = Owner().GetComponentInParent<MenuShop>(); shop && shop->IsAnimating()) return;
    const MenuShop::Upgrade& upgrade = MenuShop::UpgradeOf(m_PowerupType);
    const std::int32_t level = upgrade.Level();
    // Checked before the price is looked up, so the top level neither charges nor opens the
    // shortfall pop-up.
    if (level >= MenuShop::kTopLevel) return;
    const std::int32_t price = upgrade.Prices[std::size_t(level)];
    if (!StorePurchase::BuyWithCoins({price, upgrade.AnalyticsItem},
                                     [&upgrade, level] { upgrade.SetLevel(level + 1); }))
        return;
    SetType(m_PowerupType);
}
