/*
 * Shows the prize information panel, choosing between its two country variants each time it opens,
 * and pops itself once it has slid out.
 */
#include "screens/rewards/MenuPrizes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "services/ZQConsentForm.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void MenuPrizes::Start() {
    RecordRest({mainPanel.Get()});
    if (Back) Back->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
}

void MenuPrizes::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Prizes", "MenuPrizes");
    SlideIn({{mainPanel.Get(), RightOffset}});
    // Asked again at each showing, and used for both parts so that exactly one variant is set
    // visible.
    const bool germany = ZQConsentForm::RefreshIsGermany();
    SetShown(isGermany, germany);
    SetShown(notGermany, !germany);
    SetShown(Tokens, true);
    SetShown(NoTokens, false);
}

// Ignored during a slide or under the consent form, so one visit cannot pop two menus.
void MenuPrizes::BackButtonOnClick() {
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOut({{mainPanel.Get(), LeftOffset}}, [] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    });
}
