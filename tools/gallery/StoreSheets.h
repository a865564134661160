#pragma once

#include <vector>

#include "gallery/ContactSheet.h"

namespace tools {

// The store and reward screens as the game builds them, on a save of the sheet's own, at the
// smallest screen the game runs on.
std::vector<Shot> StoreScreenShots();
// Some of them on the biggest screen, to see that the art stays crisp.
std::vector<Shot> StoreLargeShots();

}  // namespace tools
