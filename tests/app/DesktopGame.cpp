/*
 * Runs the game as a child process on a virtual display and drives it from outside: xdotool finds
 * the window and sends the input, while the log and report files are polled for what the game
 * writes. WaitForWindow must have found the window before a click, drag, hide or show can name it.
 * Gone collects the finished process and stores its exit code; the other methods ask it first, so
 * that a process already collected is not signalled or waited for again.
 */
#include "app/DesktopGame.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Program.h"

extern char** environ;

namespace app_test {
namespace {

using Clock = std::chrono::steady_clock;

// How often the log and the window are looked at while waiting.
constexpr auto kLookEvery = std::chrono::milliseconds{20};
// A press held this long spans several frames even of a slow build.
constexpr const char* kHold = "0.15";
// The presses and the gap of a double tap: each spans a few frames, and both well inside the
// time that makes two taps one double tap.
constexpr const char* kQuickTap = "0.06";
// A drag moves in this many steps, each in a frame of its own.
constexpr int kDragSteps = 8;
constexpr const char* kDragStep = "0.04";

Clock::time_point Deadline(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{seconds});
}

// The pointers lead into the given strings, so those must outlive the result and stay unchanged.
// posix_spawn finds the end of both its lists by the closing null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string Coordinate(float value) { return std::to_string(std::lround(value)); }

// A file that does not exist yet reads as empty text, so a wait may begin before the game has
// created it.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in{file};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

DesktopGame::DesktopGame(const rig::VirtualDisplay& display, const std::filesystem::path& home)
    : m_Display(display),
      m_LogFile(home / "game.log"),
      m_Reports(home / "scamperly" / "analytics.jsonl") {
    std::vector<std::string> arguments{
        (platform::Program::ExecutableFolder() / "scamperly").string()};
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text{*variable};
        // The old values are left out so that the new ones below are not second entries under the
        // same name. WAYLAND_DISPLAY is not put back, which leaves the child with only the X
        // display named.
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
            !text.starts_with("XDG_DATA_HOME="))
            variables.emplace_back(text);
    }
    variables.push_back("DISPLAY=" + display.Name());
    variables.push_back("XDG_DATA_HOME=" + home.string());
#if defined(__SANITIZE_ADDRESS__)
    // The window system's OpenGL driver is loaded and unloaded at run time, and what it keeps
    // until the end is reported against a library that is gone by then, so no suppression can
    // name it. The game's own code is checked for leaks by every headless test; here the
    // sanitizer still ends the program on any fault of memory.
    const char* options = std::getenv("ASAN_OPTIONS");
    // `options` points into this process's own environment, not into the list, so it survives the
    // erase. A value of "verbosity=1" becomes "verbosity=1:detect_leaks=0", with the new setting
    // last so that it overrides an earlier one.
    std::erase_if(variables, [](const std::string& v) { return v.starts_with("ASAN_OPTIONS="); });
    variables.push_back(
        fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", options ? options : "", options ? ":" : ""));
#endif
    auto argv = Pointers(arguments);
    auto envp = Pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: stderr is opened on the log first, then stdout is made a copy of it.
    // Sharing one open file, they also share its write position and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_LogFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // An id of -1 marks a game that never started. Gone reports it as gone, so the waits end
    // without using up their time.
    if (posix_spawn(&m_Id, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_Id = -1;
    posix_spawn_file_actions_destroy(&actions);
}

DesktopGame::~DesktopGame() {
    // The id is checked first because kill takes -1 to mean every process it may signal.
    if (m_Id <= 0 || Gone()) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

std::string DesktopGame::Log() const { return ReadAll(m_LogFile); }

bool DesktopGame::WaitForLog(std::string_view fragment, double seconds) {
    return WaitForLogLine(fragment, seconds).has_value();
}

std::optional<std::string> DesktopGame::WaitForLogLine(std::string_view fragment, double seconds) {
    return WaitInFile(m_LogFile, m_LogRead, fragment, seconds);
}

bool DesktopGame::WaitForReport(std::string_view fragment, double seconds) {
    return WaitInFile(m_Reports, m_ReportsRead, fragment, seconds).has_value();
}

std::optional<std::string> DesktopGame::WaitInFile(const std::filesystem::path& file,
                                                   std::size_t& read, std::string_view fragment,
                                                   double seconds) {
    const auto deadline = Deadline(seconds);
    for (;;) {
        const std::string text = ReadAll(file);
        // The search starts after the line of the last match, so a line answers at most one wait,
        // and lines before a match are passed over for good. Wait for events in the order they are
        // written.
        if (const std::size_t found = text.find(fragment, read); found != std::string::npos) {
            const std::size_t end = text.find('\n', found);
            read = end == std::string::npos ? text.size() : end + 1;
            const std::size_t rest = found + fragment.size();
            // For the line "score 12" and the fragment "score ", this returns "12".
            return text.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
        }
        // Tested after the search, so even a wait of zero seconds, or one on a finished game,
        // looks through the file once.
        if (Clock::now() > deadline || Gone()) return std::nullopt;
        std::this_thread::sleep_for(kLookEvery);
    }
}

glm::ivec2 DesktopGame::WaitForWindow(double seconds) {
    const auto deadline = Deadline(seconds);
    // A window found earlier is kept, so a later call skips the search and only measures it again.
    while (m_Window.empty() && Clock::now() < deadline) {
        std::istringstream found{rig::RunOnDisplay(
            m_Display, {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_Id)})};
        // Takes the first id when several are listed; with no output the name stays empty and the
        // loop goes on.
        found >> m_Window;
        if (m_Window.empty()) std::this_thread::sleep_for(kLookEvery);
    }
    if (m_Window.empty()) return {0, 0};
    // "WIDTH=540" and "HEIGHT=960" among the lines.
    std::istringstream shell{
        rig::RunOnDisplay(m_Display, {"xdotool", "getwindowgeometry", "--shell", m_Window})};
    glm::ivec2 size{0, 0};
    for (std::string line; std::getline(shell, line);) {
        if (line.starts_with("WIDTH=")) size.x = std::stoi(line.substr(6));
        if (line.starts_with("HEIGHT=")) size.y = std::stoi(line.substr(7));
    }
    return size;
}

// A whole gesture goes into one xdotool call that does its own sleeping, so the time to start a
// process never falls between a press and its release. A failure is printed and the caller carries
// on.
void DesktopGame::Input(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    int code = 0;
    rig::RunOnDisplay(m_Display, std::move(arguments), &code);
    if (code != 0) fmt::print(stderr, "xdotool failed with {}\n", code);
}

void DesktopGame::Click(glm::vec2 point) {
    Input({"mousemove", "--window", m_Window, Coordinate(point.x), Coordinate(point.y), "sleep",
           kHold, "mousedown", "1", "sleep", kHold, "mouseup", "1"});
}

// Press, gap and second press last 0.06 s each, about 0.18 s from the first press to the last
// release.
void DesktopGame::DoubleClick(glm::vec2 point) {
    Input({"mousemove",
           "--window",
           m_Window,
           Coordinate(point.x),
           Coordinate(point.y),
           "sleep",
           kHold,
           "mousedown",
           "1",
           "sleep",
           kQuickTap,
           "mouseup",
           "1",
           "sleep",
           kQuickTap,
           "mousedown",
           "1",
           "sleep",
           kQuickTap,
           "mouseup",
           "1"});
}

void DesktopGame::Drag(glm::vec2 from, glm::vec2 to) {
    std::vector<std::string> steps{
        "mousemove", "--window",  m_Window, Coordinate(from.x), Coordinate(from.y), "sleep",
        kHold,       "mousedown", "1"};
    for (int i = 1; i <= kDragSteps; ++i) {
        // The count includes kDragSteps, so the last move lands on `to`: from x 100 to 180 it
        // visits 110, 120 and so on up to 180.
        const glm::vec2 at = from + (to - from) * (float(i) / kDragSteps);
        steps.insert(steps.end(), {"sleep", kDragStep, "mousemove", "--window", m_Window,
                                   Coordinate(at.x), Coordinate(at.y)});
    }
    steps.insert(steps.end(), {"sleep", kHold, "mouseup", "1"});
    Input(std::move(steps));
}

void DesktopGame::PressKey(std::string_view key) {
    // The key goes where the pointer is: there is no window manager to give out the focus.
    Input({"keydown", std::string{key}, "sleep", kHold, "keyup", std::string{key}});
}

void DesktopGame::HideWindow() { Input({"windowunmap", "--sync", m_Window}); }
void DesktopGame::ShowWindow() { Input({"windowmap", "--sync", m_Window}); }

void DesktopGame::Kill() {
    if (m_Id <= 0 || Gone()) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
    // Negative, as Gone stores any death by signal.
    m_ExitCode = -SIGKILL;
}

bool DesktopGame::Gone() {
    if (m_ExitCode) return true;
    int status = 0;
    // With WNOHANG, waitpid returns 0 at once while the game still runs, and the answer is then
    // false.
    if (m_Id <= 0 || waitpid(m_Id, &status, WNOHANG) != m_Id) return m_Id <= 0;
    // A normal exit keeps its code, 0 or above, and a signal is stored as its negative number:
    // SIGTERM gives -15.
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return true;
}

int DesktopGame::WaitForExit(double seconds) {
    const auto deadline = Deadline(seconds);
    while (!Gone() && Clock::now() < deadline) std::this_thread::sleep_for(kLookEvery);
    // -1 covers both a game still running at the deadline and one that never started.
    return m_ExitCode.value_or(-1);
}

int DesktopGame::Close() {
    if (m_Id <= 0) return -1;
    // SIGTERM lets the game shut down by itself; SIGKILL follows only if it is still there after
    // kPatience seconds. A game that had already ended just gives its stored code.
    if (!Gone()) kill(m_Id, SIGTERM);
    const auto deadline = Deadline(kPatience);
    while (!Gone() && Clock::now() < deadline) std::this_thread::sleep_for(kLookEvery);
    if (!m_ExitCode) {
        kill(m_Id, SIGKILL);
        waitpid(m_Id, nullptr, 0);
        m_ExitCode = -SIGKILL;
    }
    return *m_ExitCode;
}

}  // namespace app_test
