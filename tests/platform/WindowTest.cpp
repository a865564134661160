#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/Window.h"
#include "support/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using platform::AppEvent;
using platform::Window;
using platform::WindowError;

namespace {

// The window system's OpenGL driver is loaded and unloaded at run time, and what it keeps until
// the end is reported against a library that is gone by then, so no suppression can name it:
// what a real window allocates is left out of the leak check. The game's own code is checked for
// leaks by every headless test.
struct RealWindowLeaksUnchecked {
#if defined(__SANITIZE_ADDRESS__)
    RealWindowLeaksUnchecked() { __lsan_disable(); }
    ~RealWindowLeaksUnchecked() { __lsan_enable(); }
#endif
};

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

// Every application event up to and with the first of `awaited`; the wait gives up far beyond the
// time the display takes to deliver anything.
std::vector<AppEvent> EventsUntil(Window& window, AppEvent awaited) {
    platform::Input input;
    std::vector<AppEvent> seen;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::ranges::find(seen, awaited) == seen.end() &&
           std::chrono::steady_clock::now() < giveUp) {
        std::ranges::copy(window.PollEvents(input), std::back_inserter(seen));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return seen;
}

// Closing the window is the player's, which the game may answer by asking first; a signal is
// the system's, which must not be kept waiting.
TEST(Window, ClosingItIsARequestAndASignalIsAQuit) {
    [[maybe_unused]] const RealWindowLeaksUnchecked unchecked;
    const rig::VirtualDisplay display({540, 960});
    if (!display.Started()) GTEST_SKIP() << "no X server: " << display.Failure();
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    Window window;

    ASSERT_TRUE(rig::AskWindowToClose(display, "Scamperly"));
    const std::vector<AppEvent> closed = EventsUntil(window, AppEvent::CloseRequested);
    EXPECT_THAT(closed, testing::Contains(AppEvent::CloseRequested));
    EXPECT_THAT(closed, testing::Not(testing::Contains(AppEvent::Quit)));

    for (const int signal : {SIGTERM, SIGINT}) {
        std::raise(signal);
        const std::vector<AppEvent> ended = EventsUntil(window, AppEvent::Quit);
        EXPECT_THAT(ended, testing::Contains(AppEvent::Quit)) << signal;
        EXPECT_THAT(ended, testing::Not(testing::Contains(AppEvent::CloseRequested))) << signal;
    }
}

}  // namespace
