#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <sys/types.h>

namespace rig {

// An X server of the test's own with no screen behind it, on a display number that the server
// picks for itself, so no two tests, and no player, ever share one. It ends with the object.
class VirtualDisplay final {
public:
    explicit VirtualDisplay(glm::ivec2 size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when no server could be started here; Failure() then says why.
    bool Started() const { return !m_Name.empty(); }
    const std::string& Failure() const { return m_Failure; }
    // The value for DISPLAY, such as ":12".
    const std::string& Name() const { return m_Name; }

private:
    pid_t m_Server = -1;
    std::string m_Name;
    std::string m_Failure;
};

// Runs a program (looked up on the PATH) with DISPLAY set to the display, and returns what it
// wrote to standard output; its exit code lands in `exitCode` when asked for.
std::string RunOnDisplay(const VirtualDisplay& display, std::vector<std::string> arguments,
                         int* exitCode = nullptr);

// Asks the window of this title to close, as a window manager does when the player clicks its
// close button: the window is sent WM_DELETE_WINDOW. False when no such window shows.
bool AskWindowToClose(const VirtualDisplay& display, const std::string& title);

}  // namespace rig
