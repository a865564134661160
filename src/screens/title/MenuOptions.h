#pragma once

#include "menus/IMenu.h"

// The options screen.
class MenuOptions final : public IMenu {};
