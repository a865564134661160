/*
 * Fills one booster row from the MenuShop table entry of its kind and sells that booster. The kind
 * alone is kept here; the owned count is read from the save whenever it is shown.
 */
#include "menus/store/ShopBoosterPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"

void ShopBoosterPanel::Start() {
    if (!buyBtn) return;
    buyBtn->AddExtraOnClickEvent();
    buyBtn->OnClick.Subscribe(*this, [this](ZQSpriteButton&) { Buy(); });
}

void ShopBoosterPanel::SetType(MenuShop::ItemType kind) {
    m_ItemType = kind;
    const MenuShop::Booster& booster = MenuShop::BoosterOf(kind);
    if (icon) icon->SetSpriteName(std::string{booster.Icon});
    StoreUi::SetText(title.Get(), std::string{booster.Title});
    StoreUi::SetText(description.Get(), std::string{booster.Description});
    StoreUi::SetText(costTxt.Get(), std::to_string(booster.Price));
    ShowOwned();
}

void ShopBoosterPanel::ShowOwned() {
    StoreUi::SetText(amountTxt.Get(),
                     "Owned:" + std::to_string(MenuShop::BoosterOf(m_ItemType).Owned()));
}

void ShopBoosterPanel::Buy() {
    // A tap while the shop slides is dropped. A panel with no MenuShop above it skips this test.
    if (auto* shop = Owner().GetComponentInParent<MenuShop>(); shop && shop->IsAnimating()) return;
    const MenuShop::Booster& booster = MenuShop::BoosterOf(m_ItemType);
    if (!booster.BuyOne()) {
        // BuyOne stays silent on a refusal, so the pop-up is asked for here with the full price.
        StorePurchase::OfferCoinsShortfall(booster.Price);
        return;
    }
    ShowOwned();
}
