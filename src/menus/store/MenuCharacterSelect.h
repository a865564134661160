#pragma once

#include "menus/IMenu.h"

// The pet selection screen.
class MenuCharacterSelect final : public IMenu {};
