#pragma once

#include "menus/IMenu.h"

// The missions screen, with the daily word.
class MenuMissions final : public IMenu {};
