#pragma once

#include "menus/IMenu.h"

// The free coins and gems screen.
class MenuFreeCoinGem final : public IMenu {};
