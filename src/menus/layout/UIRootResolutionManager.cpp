/*
 * Needs the RootScaler on its own object; without one it does nothing.
 */
#include "menus/layout/UIRootResolutionManager.h"

#include "engine/ui/RootScaler.h"

void UIRootResolutionManager::Awake() {
    auto* root = GetComponent<engine::ui::RootScaler>();
    if (!root) return;
    root->SetEnabled(true);
    root->SetManualHeight(kManualHeight);
}
