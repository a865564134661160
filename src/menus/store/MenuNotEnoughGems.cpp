#include "menus/store/MenuNotEnoughGems.h"

#include <fmt/core.h>

#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "save/SaveData.h"

// A price the player can already pay still opens the pop-up when asked; it then names 0 or
// fewer gems.
std::string MenuNotEnoughGems::Shortfall(int cost) const {
    const int missing = cost - SaveData::Gems();
    return fmt::format("you need {} more gem{}", missing, missing == 1 ? "" : "s");
}

void MenuNotEnoughGems::HideIn(NMenuManager& menus) { menus.HideNotEnoughGemsMenu(); }

void MenuNotEnoughGems::OnEscapeHeld() {
    Log::Info("KEY PRESS: ESCAPE");
    NotEnoughPopUp::OnEscapeHeld();
}
