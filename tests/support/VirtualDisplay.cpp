#include "support/VirtualDisplay.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ChildProcess.h"

// Last: its macros (None, Status, Bool) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace rig {
namespace {

// Far beyond any start or stop of the server on this machine, sanitizers and all.
constexpr int kStartTimeoutMs = 30'000;
constexpr std::chrono::milliseconds kStopTimeout{10'000};
// The descriptor on which the server tells its display number.
constexpr int kNumberDescriptor = 3;
// Far beyond the time any window takes to show.
constexpr std::chrono::seconds kWindowTimeout{10};

struct Arguments {
    std::vector<std::string> Texts;
    std::vector<char*> Pointers;

    explicit Arguments(std::vector<std::string> texts) : Texts(std::move(texts)) {
        for (std::string& text : Texts) Pointers.push_back(text.data());
        Pointers.push_back(nullptr);
    }
};

int Collect(pid_t id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ReadLine(int from, int timeoutMs) {
    std::string line;
    char c = 0;
    for (;;) {
        pollfd ready{.fd = from, .events = POLLIN};
        if (poll(&ready, 1, timeoutMs) <= 0 || read(from, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

VirtualDisplay::VirtualDisplay(glm::ivec2 size) {
    int number[2];
    if (pipe(number) != 0) {
        m_Failure = fmt::format("no pipe for Xvfb: {}", std::strerror(errno));
        return;
    }
    // Without -noreset the server resets each time its last client leaves, and drops a client
    // that connects meanwhile: a test's short xdotool calls then and again shut out the game
    // starting beside them, whose window system falls back to a driver with no display.
    Arguments arguments{{"Xvfb", "-displayfd", std::to_string(kNumberDescriptor), "-noreset",
                         "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-nolisten",
                         "tcp"}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The reading end goes first: it may hold the very number the server is told to write to.
    posix_spawn_file_actions_addclose(&actions, number[0]);
    posix_spawn_file_actions_adddup2(&actions, number[1], kNumberDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&m_Server, arguments.Pointers[0], &actions, nullptr,
                                   arguments.Pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(number[1]);
    if (error != 0) {
        m_Server = -1;
        m_Failure = fmt::format("Xvfb cannot be started here: {}", std::strerror(error));
        close(number[0]);
        return;
    }
    const std::string display = ReadLine(number[0], kStartTimeoutMs);
    close(number[0]);
    if (display.empty()) {
        m_Failure = "Xvfb started but never named its display";
        StopProgram(m_Server, kStopTimeout);
        m_Server = -1;
        return;
    }
    m_Name = ":" + display;
}

VirtualDisplay::~VirtualDisplay() { StopProgram(m_Server, kStopTimeout); }

std::string RunOnDisplay(const VirtualDisplay& display, std::vector<std::string> arguments,
                         int* exitCode) {
    Arguments program{std::move(arguments)};
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "DISPLAY=", 8) != 0) variables.emplace_back(*variable);
    variables.push_back("DISPLAY=" + display.Name());
    Arguments environment{std::move(variables)};

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t id = -1;
    const int error = posix_spawnp(&id, program.Pointers[0], &actions, nullptr,
                                   program.Pointers.data(), environment.Pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    if (error == 0) {
        char buffer[256];
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            said.append(buffer, std::size_t(got));
        }
    }
    close(out[0]);
    const int code = error == 0 ? Collect(id) : -1;
    if (exitCode) *exitCode = code;
    return said;
}

namespace {

// The window of this title among `parent` and everything under it, or 0.
::Window FindWindow(Display* x, ::Window parent, const std::string& title) {
    char* name = nullptr;
    const bool found = XFetchName(x, parent, &name) && name && title == name;
    if (name) XFree(name);
    if (found) return parent;
    ::Window root = 0;
    ::Window above = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &above, &children, &count)) return 0;
    ::Window window = 0;
    for (unsigned i = 0; i < count && !window; ++i) window = FindWindow(x, children[i], title);
    if (children) XFree(children);
    return window;
}

}  // namespace

bool AskWindowToClose(const VirtualDisplay& display, const std::string& title) {
    Display* x = XOpenDisplay(display.Name().c_str());
    if (!x) return false;
    const auto giveUp = std::chrono::steady_clock::now() + kWindowTimeout;
    ::Window window = 0;
    while (!(window = FindWindow(x, DefaultRootWindow(x), title)) &&
           std::chrono::steady_clock::now() < giveUp)
        usleep(10'000);
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
        XSync(x, False);
    }
    XCloseDisplay(x);
    return window != 0;
}

}  // namespace rig
