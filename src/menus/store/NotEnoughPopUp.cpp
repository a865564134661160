#include "menus/store/NotEnoughPopUp.h"

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "services/ZQConsentForm.h"

void NotEnoughPopUp::Start() {
    if (ButtonClose) ButtonClose->OnClick.Subscribe(*this, [this] { OnBackButtonPressed(); });
}

void NotEnoughPopUp::Show(int cost) {
    m_Cost = cost;
    IMenu::Show();
    if (needAmountTxt) needAmountTxt->SetText(cost != 0 ? Shortfall(cost) : "");
    GrowPopUp(ScaleParent.Get());
    if (contentPanel) contentPanel->SetActive(true);
}

// The back sound plays twice, once for the close and once for the pop-up going: the sounds of
// the two steps the close always took.
void NotEnoughPopUp::OnBackButtonPressed() {
    if (m_Animating || ZQConsentForm::showing) return;
    StopAllRoutines();
    GameAudioController::PlayMenuBack();
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) HideIn(*menus);
    m_Animating = false;
}

// Only the open pop-up hears Escape; holding it closes the pop-up as soon as the pop-in is done.
void NotEnoughPopUp::Update() {
    if (IsPanelShowing() && EscapeDown()) OnEscapeHeld();
}
