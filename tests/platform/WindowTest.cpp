#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Window.h"

using platform::Window;
using platform::WindowError;

namespace {

std::string OpeningError() {
    try {
        Window window;
    } catch (const WindowError& error) {
        return error.what();
    }
    return "opened";
}

TEST(Window, RefusesToOpenWithoutADisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_THAT(OpeningError(), testing::HasSubstr("neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

// Without a reachable display the system quietly draws into memory instead; the player would
// stare at nothing.
TEST(Window, RefusesToDrawIntoMemory) {
    for (const char* driver : {"offscreen", "dummy"}) {
        setenv("DISPLAY", ":0", 1);
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT(OpeningError(), testing::HasSubstr(driver));
    }
}

TEST(Window, IsTheDesignSizeOrTheLargestPortraitThatFits) {
    for (const auto& [usable, size] : {
             std::pair{glm::ivec2(1920, 1050), glm::ivec2(540, 960)},
             std::pair{glm::ivec2(1366, 728), glm::ivec2(405, 720)},
             std::pair{glm::ivec2(400, 900), glm::ivec2(396, 704)},
             std::pair{glm::ivec2(1080, 1920), glm::ivec2(540, 960)},
         }) {
        const glm::ivec2 fitted = Window::PortraitSize(usable);
        EXPECT_EQ(fitted, size) << usable.x << "x" << usable.y;
        EXPECT_EQ(fitted.x * 16, fitted.y * 9);
    }
}

}  // namespace
