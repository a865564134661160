#pragma once

#include "menus/IMenu.h"

// The end-of-run screen with the run's tallies and the ways on.
class MenuDeath final : public IMenu {};
