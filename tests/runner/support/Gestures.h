#pragma once

#include <functional>
#include <string>

#include "runner/input/Swipe.h"
#include "support/GameRig.h"

namespace runnertest {

// A quick swipe from the middle of the screen, as a player's finger makes it: it is taken in the
// second of the drag's four frames.
void SwipeOnScreen(rig::GameRig& game, Swipe::SwipeDirection direction);

// Plays the same run in two fresh processes and answers what each wrote of its end, so that a
// test can see they agree.
std::pair<std::string, std::string> PlayTwice(const std::function<std::string()>& play);

}  // namespace runnertest
