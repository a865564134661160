#pragma once

#include "menus/BannerLift.h"
#include "menus/store/NotEnoughPopUp.h"

// The pop-up that says how many coins are missing for what the player tried to buy (a mission
// skip); `cost` is the number of coins missing. It hands the top bar back to the screen beneath
// when it closes, and lifts its advert marker over the bottom banner.
class MenuNotEnoughCoins final : public NotEnoughPopUp {
protected:
    void Start() override;
    void Update() override;
    std::string Shortfall(int cost) const override;
    void HideIn(NMenuManager& menus) override;

private:
    BannerLift m_Lift;
};
