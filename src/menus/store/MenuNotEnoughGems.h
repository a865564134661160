#pragma once

#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The pop-up that says how many gems are missing for a revive or the last-pet offer. The menu
// manager shows it over the current screen without stacking it; the revive offer waits while it
// shows, and the runner hides it after a paid revive.
class MenuNotEnoughGems final : public IMenu {
public:
    // Scene-set.
    engine::Handle<engine::GameObject> ScaleParent;  // grows in
    engine::Handle<engine::ui::Button> ButtonClose;
    engine::Handle<engine::ui::Text> needAmountTxt;
    engine::Handle<engine::GameObject> contentPanel;

    using IMenu::Show;
    // Opens the pop-up; `cost` is the full gem price, from which it works out the shortfall.
    void Show(int cost);
    int Cost() const { return m_Cost; }
    // Closing: the close button, the back key and a held Escape.
    void OnBackButtonPressed() override;

protected:
    void Start() override;
    void Update() override;

private:
    int m_Cost = 0;
};
