#include "support/FreshProcess.h"

#include <cstdio>
#include <exception>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"

namespace rig {

bool InFreshProcess(const std::function<void()>& body) {
    ChildProcess child{[&](Channel&) {
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fresh process failed: %s\n", e.what());
            return 2;
        }
        std::fflush(nullptr);
        return testing::Test::HasFailure() ? 1 : 0;
    }};
    return child.Wait() == 0;
}

}  // namespace rig
