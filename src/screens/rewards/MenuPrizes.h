#pragma once

#include "menus/IMenu.h"

// The prizes panel, listing what gift boxes and the wheel can give.
class MenuPrizes final : public IMenu {};
