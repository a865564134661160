/*
 * Checks that a listener receives formatted log lines while it is in scope and nothing once it has
 * been destroyed.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Log.h"

TEST(Log, AListenerHearsLinesOnlyWhileItLives) {
    std::vector<std::string> lines;
    {
        const Log::Listener listener{
            [&](Log::Level, std::string_view line) { lines.emplace_back(line); }};
        Log::Warning("{} coins", 3);
    }
    Log::Info("unheard");
    EXPECT_THAT(lines, testing::ElementsAre("3 coins"));
}
