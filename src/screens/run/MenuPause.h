#pragma once

#include "menus/IMenu.h"

// The pause screen, pushed over the heads-up display when the player pauses or the game loses
// focus.
class MenuPause final : public IMenu {};
