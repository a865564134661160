/*
 * Hides its own object first, then shows the banner if the flag and the player's consent state
 * both allow it.
 */
#include "menus/buttons/CloseBtn.h"

#include "engine/ui/items/Button.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"

void CloseBtn::Start() {
    if (close) close->OnClick.Subscribe(*this, [this] { OnClose(); });
}

void CloseBtn::OnClose() {
    Owner().SetActive(false);
    if (showBannerAfterClose && ZQConsentForm::AdvertsAllowed())
        PluginInterface::AdsInstance().Banner.Show(
            PluginInterface::BrackwellAdManager::AdPosition::Bottom);
}
