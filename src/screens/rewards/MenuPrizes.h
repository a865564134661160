#pragma once

#include "engine/core/Object.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"

namespace engine::ui {
class Button;
}

// The panel that tells what gift boxes and the wheel can give, and how likely each prize is. It
// has a variant for players in Germany, where the boxes give other things.
class MenuPrizes final : public IMenu {
public:
    // Scene-set.
    engine::Handle<engine::ui::Button> Back;
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> isGermany, notGermany;
    engine::Handle<engine::GameObject> Tokens, NoTokens;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }
    void BackButtonOnClick();

protected:
    void Start() override;
};
