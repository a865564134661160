#pragma once

#include <string>

#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class NMenuManager;

// What the two not-enough pop-ups share: a card that names how much of a currency is missing,
// grown in when the menu manager shows it over the current screen (never stacked), and closed by
// its close button, the back key or a held Escape. Each pop-up words the shortfall and asks the
// manager to hide it.
class NotEnoughPopUp : public IMenu {
public:
    // Scene-set.
    engine::Handle<engine::GameObject> ScaleParent;  // grows in
    engine::Handle<engine::ui::Button> ButtonClose;
    engine::Handle<engine::ui::Text> needAmountTxt;
    engine::Handle<engine::GameObject> contentPanel;

    using IMenu::Show;
    // Opens the pop-up; what `cost` counts is the pop-up's own. A cost of 0 names nothing.
    void Show(int cost);
    int Cost() const { return m_Cost; }
    // Closing: the close button, the back key and a held Escape.
    void OnBackButtonPressed() override;

protected:
    void Start() override;
    void Update() override;

    // The text for a non-zero cost.
    virtual std::string Shortfall(int cost) const = 0;
    virtual void HideIn(NMenuManager& menus) = 0;
    // A held Escape, seen while the pop-up shows.
    virtual void OnEscapeHeld() { OnBackButtonPressed(); }

private:
    int m_Cost = 0;
};
