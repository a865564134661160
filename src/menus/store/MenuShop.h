#pragma once

#include "menus/IMenu.h"

// The shop of power-up upgrades and consumables.
class MenuShop final : public IMenu {};
