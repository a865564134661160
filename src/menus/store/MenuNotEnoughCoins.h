#pragma once

#include "menus/IMenu.h"

// The not-enough-coins pop-up, which the menu manager shows beside its stack.
class MenuNotEnoughCoins final : public IMenu {
public:
    using IMenu::Show;
    // Opens the pop-up; `cost` is the number of coins missing.
    void Show(int cost);
    int Cost() const { return m_Cost; }

private:
    int m_Cost = 0;
};
