/*
 * Words the coin shortfall from the number it is given without reading the balance, because
 * StorePurchase::OfferCoinsShortfall has already subtracted the coins owned.
 */
#include "menus/store/MenuNotEnoughCoins.h"

#include <fmt/core.h>

#include "menus/NMenuManager.h"

void MenuNotEnoughCoins::Start() {
    NotEnoughPopUp::Start();
    m_Lift.Record(*this);
}

void MenuNotEnoughCoins::Update() {
    NotEnoughPopUp::Update();
    m_Lift.Update(*this);
}

std::string MenuNotEnoughCoins::Shortfall(int cost) const {
    return fmt::format("you need {} more coins", cost);
}

void MenuNotEnoughCoins::HideIn(NMenuManager& menus) { menus.HideNotEnoughCoinsMenu(); }
