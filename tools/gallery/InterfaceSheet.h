#pragma once

#include <vector>

#include "gallery/ContactSheet.h"

namespace tools {

// Every interface sprite by its name, page by page, on the game's own renderer at the smallest
// screen the game runs on.
std::vector<Shot> InterfaceSpriteShots();
// The sprites put together as the screens will use them: the title, the shop, a run, the revive
// offer, the prize wheel and a message box.
std::vector<Shot> InterfaceScreenShots();
// Two of them on the biggest screen the game runs on, to see that the art stays crisp.
std::vector<Shot> InterfaceLargeShots();

}  // namespace tools
