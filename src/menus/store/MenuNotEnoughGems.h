#pragma once

#include "menus/store/NotEnoughPopUp.h"

// The pop-up that says how many gems are missing for a revive or the last-pet offer; `cost` is
// the full gem price, from which it works out the shortfall. The revive offer waits while it
// shows, and the runner hides it after a paid revive.
class MenuNotEnoughGems final : public NotEnoughPopUp {
protected:
    std::string Shortfall(int cost) const override;
    void HideIn(NMenuManager& menus) override;
    void OnEscapeHeld() override;
};
