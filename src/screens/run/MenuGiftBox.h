#pragma once

#include "menus/IMenu.h"

// One gift box won in the run, opened after it; one such screen is stacked per box.
class MenuGiftBox final : public IMenu {};
