#pragma once

#include "menus/IMenu.h"

// The new-best screen, shown before the end-of-run screen after a run that beat the best score.
class MenuHighScore final : public IMenu {};
