#pragma once

#include "menus/IMenu.h"

// The last-pet offer, a pop-up the menu manager shows beside its stack.
class MenuLastChar final : public IMenu {};
