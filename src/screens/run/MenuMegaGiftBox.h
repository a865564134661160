#pragma once

#include "menus/IMenu.h"

// The mega gift box, stacked above the gift boxes when one waits.
class MenuMegaGiftBox final : public IMenu {};
