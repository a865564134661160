#pragma once

#include "menus/IMenu.h"

// The prize wheel.
class MenuWheelSpin final : public IMenu {};
