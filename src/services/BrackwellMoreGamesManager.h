#pragma once

#include "menus/IMenu.h"

// The list of the publisher's other games, pushed by the main menu.
class BrackwellMoreGamesManager final : public IMenu {};
