#pragma once

#include "runner/input/Swipe.h"
#include "support/GameRig.h"

namespace runnertest {

// A quick swipe from the middle of the screen, as a player's finger makes it: it is taken in the
// second of the drag's four frames.
void SwipeOnScreen(rig::GameRig& game, Swipe::SwipeDirection direction);

}  // namespace runnertest
