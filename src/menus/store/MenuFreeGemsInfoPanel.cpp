/*
 * Pays out the gems on a tap, records that in the preference store and the save, and closes the
 * pop-up through the menu manager.
 */
#include "menus/store/MenuFreeGemsInfoPanel.h"

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "menus/NMenuManager.h"
#include "menus/buttons/ButtonEventHandler.h"
#include "platform/Analytics.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"

void MenuFreeGemsInfoPanel::Start() {
    if (ButtonGetFreeGems)
        ButtonGetFreeGems->onTouchUpInside.Subscribe(
            *this, [this](ButtonEventHandler& sender) { ButtonGetFreeGemsOnClick(sender); });
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Free_Gems_Info", "MenuFreeGemsInfoPanel");
    GrowPopUp(ScaleParent.Get(), kGrowTime);
}

void MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick(ButtonEventHandler& /*sender*/) {
    auto& store = platform::PreferenceStore::Shared();
    // The stored flag outlives a restart, so a later session pays nothing more; a player with 12
    // gems goes to 17 once.
    if (m_Animating || store.GetInt(kAwarded) != 0) return;
    store.SetInt(kAwarded, 1);
    SaveData::SetGems(SaveData::Gems() + kGems);
    SaveData::SaveAll();
    platform::Analytics::EarnCurrency("gems", std::to_string(kGems));
    GameAudioController::PlayMenuBack();
    // Raised around PopMenu so that a tap handled during that call is turned away by the check at
    // the top.
    m_Animating = true;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    m_Animating = false;
}
