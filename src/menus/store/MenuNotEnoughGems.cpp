#include "menus/store/MenuNotEnoughGems.h"

#include <fmt/core.h>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "save/SaveData.h"
#include "services/ZQConsentForm.h"

void MenuNotEnoughGems::Start() {
    if (ButtonClose) ButtonClose->OnClick.Subscribe(*this, [this] { OnBackButtonPressed(); });
}

// A price the player can already pay still opens the pop-up when asked; it then names 0 or
// fewer gems.
void MenuNotEnoughGems::Show(int cost) {
    m_Cost = cost;
    IMenu::Show();
    if (needAmountTxt) {
        const int missing = cost - SaveData::Gems();
        needAmountTxt->SetText(
            cost != 0 ? fmt::format("you need {} more gem{}", missing, missing == 1 ? "" : "s")
                      : "");
    }
    GrowPopUp(ScaleParent.Get());
    if (contentPanel) contentPanel->SetActive(true);
}

void MenuNotEnoughGems::OnBackButtonPressed() {
    if (m_Animating || ZQConsentForm::showing) return;
    StopAllRoutines();
    GameAudioController::PlayMenuBack();
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideNotEnoughGemsMenu();
    m_Animating = false;
}

void MenuNotEnoughGems::Update() {
    if (!IsPanelShowing() || !EscapeDown()) return;
    Log::Info("KEY PRESS: ESCAPE");
    OnBackButtonPressed();
}
