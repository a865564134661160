/*
 * Sells one pet for gems in a panel that slides in on Show and out on the back button. The save's
 * unlocked flag decides what the panel says: Show picks the price or "Purchased" from it, and
 * Update keeps checking it while the panel is showing, so a purchase needs no redraw of its own.
 */
#include "menus/store/MenuLastChar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"
#include "save/SaveData.h"

void MenuLastChar::Start() {
    RecordRest({mainPanel.Get()});
    if (ButtonBuy) ButtonBuy->OnClick.Subscribe(*this, [this] { BuyOnClick(); });
    if (ButtonClose) ButtonClose->OnClick.Subscribe(*this, [this] { CloseOnClick(); });
}

// Sets fixed values whatever was there before, so Update can repeat it each frame.
void MenuLastChar::ShowPurchased() {
    if (costText) {
        costText->SetText("Purchased");
        StoreUi::PlaceAt(&costText->Owner(), kPurchasedPlace);
    }
    if (Gem) Gem->SetActive(false);
}

void MenuLastChar::Show() {
    IMenu::Show();
    if (SaveData::PetUnlocked(kSweetie)) {
        ShowPurchased();
    } else {
        if (costText) {
            costText->SetText(std::to_string(kPrice));
            StoreUi::PlaceAt(&costText->Owner(), kPricePlace);
        }
        if (Gem) {
            Gem->SetActive(true);
            StoreUi::PlaceAt(Gem.Get(), kGemPlace);
        }
    }
    SlideIn({{mainPanel.Get(), RightOffset}});
}

void MenuLastChar::BuyOnClick() {
    if (SaveData::PetUnlocked(kSweetie)) return;
    // The callback also makes the pet the current character, so a buyer need not equip it
    // separately.
    const bool bought = StorePurchase::BuyWithGems({kPrice, {}}, [] {
        SaveData::SetPetUnlocked(kSweetie, true);
        SaveData::SetCurrentCharacter(kSweetie);
    });
    if (bought) return;  // the price reads "Purchased" from the next frame
    // The not-enough-gems pop-up takes its place.
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideMenuLastChar();
}

void MenuLastChar::Update() {
    if (!IsPanelShowing()) return;
    if (SaveData::PetUnlocked(kSweetie)) ShowPurchased();
    if (EscapeDown()) OnBackButtonPressed();
}

void MenuLastChar::OnBackButtonPressed() {
    if (m_Animating) return;
    // The menu manager hides the panel from the slide's callback, not straight away, so that the
    // movement can be seen.
    SlideOut({{mainPanel.Get(), LeftOffset}}, [] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideMenuLastChar();
    });
}
