#include "menus/store/MenuNotEnoughCoins.h"

void MenuNotEnoughCoins::Show(int cost) {
    m_Cost = cost;
    IMenu::Show();
}
