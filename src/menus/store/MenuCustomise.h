#pragma once

#include "menus/IMenu.h"

// The customisation screen for tails, saddles and manes.
class MenuCustomise final : public IMenu {};
