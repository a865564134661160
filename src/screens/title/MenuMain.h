#pragma once

#include "menus/IMenu.h"

// The older title menu, kept in the scene; the menu manager never opens it.
class MenuMain final : public IMenu {};
