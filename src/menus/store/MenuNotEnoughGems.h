#pragma once

#include "menus/IMenu.h"

// The not-enough-gems pop-up, which the menu manager shows beside its stack.
class MenuNotEnoughGems final : public IMenu {
public:
    using IMenu::Show;
    // Opens the pop-up; `cost` is the full gem price, from which it works out the shortfall.
    void Show(int cost);
    int Cost() const { return m_Cost; }

private:
    int m_Cost = 0;
};
