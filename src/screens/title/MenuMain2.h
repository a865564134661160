#pragma once

#include "menus/IMenu.h"

// The main menu: the title screen and the hub of the front end.
class MenuMain2 final : public IMenu {};
