/*
 * Writes the coin and gem counts into the bar on every update and passes its button clicks to the
 * screen bound by SetMenu. The counts come live from SaveData, or from the snapshot while
 * HoldCounts is in force.
 */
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

void MenuTopBar::HoldCounts() {
    // A second hold keeps the first snapshot, so a balance changed in between stays hidden.
    if (m_Held) return;
    m_Held = true;
    m_HeldCoins = SaveData::Coins();
    m_HeldGems = SaveData::Gems();
}

void MenuTopBar::ReleaseCounts() { m_Held = false; }

void MenuTopBar::Update() {
    if (m_Held)
        ShowCounts(m_HeldCoins, m_HeldGems);
    else
        ShowCounts(SaveData::Coins(), SaveData::Gems());
}

void MenuTopBar::ShowCounts(int coins, int gems) {
    if (coinsTxt) {
        coinsTxt->SetText(std::to_string(coins));
        // Exactly 1,000,000 stays at full size; 1,000,001 is drawn at 0.9.
        const float scale = coins > kLargeCoinCount ? kLargeCoinScale : 1;
        coinsTxt->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (gemsTxt) gemsTxt->SetText(std::to_string(gems));
}
