#pragma once

#include <string>
#include <vector>

#include "support/GameRig.h"

namespace rig {

// The drop-down notifications the game sent through the menu manager, in order, each as
// "title: message".
std::vector<std::string> Notifications(const GameRig& game);

}  // namespace rig
