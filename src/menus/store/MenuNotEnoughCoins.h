#pragma once

#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The pop-up that says how many coins are missing for what the player tried to buy (a mission
// skip). The menu manager shows it over the current screen without stacking it, and it hands the
// top bar back to that screen when it closes.
class MenuNotEnoughCoins final : public IMenu {
public:
    // Scene-set.
    engine::Handle<engine::GameObject> ScaleParent;  // grows in
    engine::Handle<engine::ui::Button> ButtonClose;
    engine::Handle<engine::ui::Text> needAmountTxt;
    engine::Handle<engine::GameObject> contentPanel;

    using IMenu::Show;
    // Opens the pop-up; `cost` is the number of coins missing.
    void Show(int cost);
    int Cost() const { return m_Cost; }
    // Closing: the close button, the back key and a held Escape.
    void OnBackButtonPressed() override;

protected:
    void Start() override;
    void Update() override;

private:
    BannerLift m_Lift;
    int m_Cost = 0;
};
