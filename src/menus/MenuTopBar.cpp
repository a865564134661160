#include "menus/MenuTopBar.h"

#include <string>

#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "save/SaveData.h"

void MenuTopBar::SetShouldShow(bool showTopBar, bool showPlusBtns) {
    if (panel) panel->SetActive(showTopBar);
    for (const auto& plus : plusBtns)
        if (plus) plus->SetActive(showPlusBtns);
}

void MenuTopBar::GemClick() {
    if (IMenu* menu = m_Menu.Get()) menu->GemClick();
}

void MenuTopBar::CoinClick() {
    if (IMenu* menu = m_Menu.Get()) menu->CoinClick();
}

void MenuTopBar::Start() {
    if (GemBtn) GemBtn->OnClick.Subscribe(*this, [this] { GemClick(); });
    if (CoinBtn) CoinBtn->OnClick.Subscribe(*this, [this] { CoinClick(); });
}

void MenuTopBar::Update() {
    const int coins = SaveData::Coins();
    if (coinsTxt) {
        coinsTxt->SetText(std::to_string(coins));
        const float scale = coins > kLargeCoinCount ? kLargeCoinScale : 1;
        coinsTxt->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (gemsTxt) gemsTxt->SetText(std::to_string(SaveData::Gems()));
}
