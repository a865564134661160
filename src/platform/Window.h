#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace platform {

// What happens to the application as a whole. Quit comes from SIGINT or SIGTERM, when the system
// wants the game gone and must not be kept waiting; the store is flushed and the game leaves.
// CloseRequested is the player closing the window, which the game may answer by asking first.
enum class AppEvent {
    FocusLost,
    FocusGained,
    Paused,  // minimised or hidden: the game is suspended until Resumed
    Resumed,
    Resized,  // read the new DrawableSize
    Quit,
    CloseRequested,
};

// The window could not open; what() is a sentence for the player, to print before leaving.
class WindowError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's one window, portrait and resizable, with an OpenGL ES 3.0 context current on the
// thread that made it, and the source of the device's events. It refuses to open without a real
// display: the system would otherwise draw into memory and the player would see nothing.
class Window final {
public:
    // Throws WindowError when there is no display or no OpenGL ES 3.0.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every event since the previous call: the device's input goes to `input`, and what
    // happened to the application is returned. While Suspended, it first waits for an event, so a
    // minimised game draws no frames and takes no processor time.
    std::vector<AppEvent> PollEvents(Input& input);
    bool Suspended() const;

    void SwapBuffers();
    // Asks for a drawable of this many pixels, within the display's usable area; the change
    // arrives as Resized.
    void SetSize(glm::ivec2 pixels);
    // What GL draws into, in pixels; more than the window's size on a high-density display.
    glm::ivec2 DrawableSize() const;
    // Frames per second of the display the window is on; 60 when it does not say.
    double RefreshRate() const;
    platform::Screen Screen() const;

    // 540 by 960, or the largest 9:16 size inside a smaller usable area.
    static glm::ivec2 PortraitSize(glm::ivec2 usableArea);

private:
    struct Device;
    std::unique_ptr<Device> m_Device;
};

}  // namespace platform
