#pragma once

#include "menus/IMenu.h"

// The twelve-day event calendar.
class Menu12Days final : public IMenu {};
