#pragma once

#include <functional>

namespace rig {

// Runs `body` in a child process, as a fresh start of the game: the game's statics live for the
// process, so a restart on the same data folder is a new process. GoogleTest failures inside the
// child, an exception or a crash make it exit non-zero; the result is true when it exited 0.
bool InFreshProcess(const std::function<void()>& body);

// A fork while other threads of the test run (a loopback server's) can catch the address
// sanitizer's allocator locked, and the child then waits for ever; such tests run in the plain
// build only until fresh processes are started by exec instead.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_FORK_BESIDE_THREADS_UNDER_SANITIZER() \
    GTEST_SKIP() << "forks beside live threads, which the address sanitizer cannot survive"
#else
#define SKIP_FORK_BESIDE_THREADS_UNDER_SANITIZER() static_cast<void>(0)
#endif

}  // namespace rig
