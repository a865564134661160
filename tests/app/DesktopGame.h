#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <sys/types.h>

#include "support/VirtualDisplay.h"

namespace app_test {

// The shipped program, build/bin/scamperly, in a window on a display of the test's own, with its
// data folder under `home` (XDG_DATA_HOME). It is played through the window system's own input
// (xdotool, which types and moves the pointer as a person does), and watched through its log,
// which it writes to its standard error, and its data folder. Waits give up after `patience`
// seconds, far beyond what any step takes, so that a broken step fails instead of hanging.
class DesktopGame final {
public:
    static constexpr double kPatience = 90;

    DesktopGame(const rig::VirtualDisplay& display, const std::filesystem::path& home);
    // Ends the program if it still runs.
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    bool Started() const { return m_Id > 0; }
    // Waits for a log line holding the fragment, among the lines after the one the last wait
    // found; false when the time runs out or the program ends first.
    bool WaitForLog(std::string_view fragment, double seconds = kPatience);
    // The same wait, giving what follows the fragment on its line.
    std::optional<std::string> WaitForLogLine(std::string_view fragment,
                                              double seconds = kPatience);
    // Waits for a line holding the fragment in the game's analytics file in its data folder,
    // among the lines after the one the last such wait found: the screens it showed
    // ("\"class\":\"MenuDeath\"") and the events it reported, as a player's game keeps them.
    bool WaitForReport(std::string_view fragment, double seconds = kPatience);
    // Waits for the window to show, and returns its size in pixels; zero when it never did.
    glm::ivec2 WaitForWindow(double seconds = kPatience);

    // Points are window pixels from the top left, as the window system counts them. A press
    // is held for a few frames, as a finger's is.
    void Click(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to);
    // Two quick presses in one place.
    void DoubleClick(glm::vec2 point);
    // A key by its X name: "Escape", "p", "Left".
    void PressKey(std::string_view key);
    // Takes the window off the screen and puts it back, as minimising it and coming back to it
    // do.
    void HideWindow();
    void ShowWindow();

    // Asks the program to quit, as the desktop does when its session ends, and returns its exit
    // code once it has gone.
    int Close();
    // Waits for the program to end on its own, as it does when the player quits, and returns
    // its exit code; -1 when it is still running after `seconds`.
    int WaitForExit(double seconds = kPatience);
    // Ends the program at once, as the system ends a game in the background that it needs the
    // memory of: nothing more reaches the disk.
    void Kill();
    // Everything the program has logged so far.
    std::string Log() const;

private:
    // The wait of WaitForLogLine in any file the game appends to, from `read` on.
    std::optional<std::string> WaitInFile(const std::filesystem::path& file, std::size_t& read,
                                          std::string_view fragment, double seconds);
    // True once the program has ended; its exit code is kept.
    bool Gone();
    void Input(std::vector<std::string> arguments) const;

    const rig::VirtualDisplay& m_Display;
    std::filesystem::path m_LogFile;
    pid_t m_Id = -1;
    std::optional<int> m_ExitCode;
    std::string m_Window;
    std::filesystem::path m_Reports;
    std::size_t m_LogRead = 0;  // the log up to here has been waited through
    std::size_t m_ReportsRead = 0;
};

}  // namespace app_test
