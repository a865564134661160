/*
 * Runs code or programs in other processes for tests and reports how they ended. ChildProcess
 * forks, links both sides by a socket pair and runs the body in the child; the other functions
 * start or stop programs and set the file size limit. Results share one form: the exit code, or
 * the signal's number negated.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rig {
namespace {

// The code of a child whose body threw; a body should not return it itself.
constexpr int kBodyThrew = 125;

// A child ended by SIGKILL, signal 9, gives -9.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status); }

int Collect(pid_t id) {
    int status = 0;
    // A signal handled meanwhile interrupts the wait without the child having ended, so it is
    // tried again.
    while (waitpid(id, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    return ExitCodeOf(status);
}

}  // namespace

void Channel::Send(int value) {
    // Without MSG_NOSIGNAL, writing to a closed end would stop this process with SIGPIPE instead
    // of returning an error.
    if (send(m_Socket, &value, sizeof value, MSG_NOSIGNAL) != sizeof value)
        throw std::runtime_error("the other process has gone");
}

std::optional<int> Channel::Receive() {
    int value = 0;
    const ssize_t got = recv(m_Socket, &value, sizeof value, MSG_WAITALL);
    if (got != sizeof value) return std::nullopt;
    return value;
}

ChildProcess::ChildProcess(const std::function<int(Channel& parent)>& body) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw std::runtime_error("socketpair failed");
    std::fflush(nullptr);  // or the child would print what the parent had buffered, again
    m_Id = fork();
    if (m_Id < 0) throw std::runtime_error("fork failed");
    if (m_Id == 0) {
        // Each side closes the end it does not use; while a copy stayed open, Receive would never
        // notice that the other side had gone.
        close(sockets[0]);
        Channel parent{sockets[1]};
        int code = kBodyThrew;
        try {
            code = body(parent);
        } catch (...) {
        }
        // Skips exit handlers and static destructors, which belong to the parent's copy of the
        // program.
        _exit(code);
    }
    close(sockets[1]);
    m_Socket = sockets[0];
    m_Channel = Channel{m_Socket};
}

ChildProcess::~ChildProcess() {
    if (m_Id > 0) {
        Kill();
        waitpid(m_Id, nullptr, 0);
    }
    close(m_Socket);
}

int ChildProcess::Wait() {
    if (m_Id <= 0) throw std::logic_error("the child was already waited for");
    const int code = Collect(m_Id);
    // The system may reuse a collected id, so it is forgotten here and Kill and the destructor
    // leave it alone.
    m_Id = -1;
    return code;
}

void ChildProcess::Kill() {
    // Never with an id of -1 or 0: that would reach every process we may signal.
    if (m_Id > 0) kill(m_Id, SIGKILL);
}

void LimitFileSize(std::size_t bytes) {
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, as an unprivileged process could not raise the hard one
    // again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

int StopProgram(pid_t id, std::chrono::milliseconds patience) {
    if (id <= 0) return -1;
    kill(id, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // With WNOHANG, 0 means the child is still running.
    while (waitpid(id, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return ExitCodeOf(status);
}

int RunProgram(const std::vector<std::string>& arguments,
               const std::filesystem::path& errorOutput) {
    // The spawn call wants writable, null-terminated pointers, so the arguments are copied, and
    // the copies must outlive it.
    std::vector<std::string> copies = arguments;
    std::vector<char*> pointers;
    for (std::string& argument : copies) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorOutput.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorOutput.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t id = 0;
    const int spawned = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? Collect(id) : -1;
}

}  // namespace rig
