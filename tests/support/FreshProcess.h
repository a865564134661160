#pragma once

#include <functional>

namespace rig {

// Runs `body` in a child process, as a fresh start of the game: the game's statics live for the
// process, so a restart on the same data folder is a new process. GoogleTest failures inside the
// child, an exception or a crash make it exit non-zero; the result is true when it exited 0.
bool InFreshProcess(const std::function<void()>& body);

}  // namespace rig
