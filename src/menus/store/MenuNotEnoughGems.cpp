#include "menus/store/MenuNotEnoughGems.h"

void MenuNotEnoughGems::Show(int cost) {
    m_Cost = cost;
    IMenu::Show();
}
