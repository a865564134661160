#include "support/FreshProcess.h"

#include <cstdio>
#include <exception>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rig {

bool InFreshProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        int status = 0;
        try {
            body();
            status = testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fresh process failed: %s\n", e.what());
            status = 2;
        }
        std::fflush(nullptr);
        _exit(status);  // no static destructors, no second report of the parent's test
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rig
