/*
 * Runs the services program as a child process and takes its address from the first line it
 * prints. The constructor spawns it with standard output on a pipe, registers an exit hook that
 * kills it, and waits for that line. Stop and Kill both cancel the hook, end the child and reset
 * m_Id, so a later call, the destructor's included, finds nothing to do.
 */
#include "support/ServicesProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Program.h"
#include "support/ChildProcess.h"
#include "support/FreshProcess.h"

extern char** environ;

namespace rig {
namespace {

// Far beyond any start or stop on this machine.
constexpr int kStartTimeoutMs = 20'000;
constexpr int kStopTimeoutMs = 10'000;

// A timeout, end of file or error gives an empty string, even after part of a line. The timeout
// applies to each byte, not to the whole line.
std::string ReadLine(int from) {
    std::string line;
    char c = 0;
    for (;;) {
        pollfd ready{.fd = from, .events = POLLIN};
        if (poll(&ready, 1, kStartTimeoutMs) <= 0) return {};
        if (read(from, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

std::string ServicesProcess::ProgramPath() {
    return (platform::Program::ExecutableFolder() / "scamperly-services").string();
}

ServicesProcess::ServicesProcess(const std::string& dataFolder, std::vector<std::string> extra) {
    std::vector<std::string> arguments{ProgramPath(), "--port", "0", "--data", dataFolder};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int error = posix_spawn(&m_Id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the writing end left open, a child that died without a word would never
    // bring end of file, and ReadLine would wait out its timeout.
    close(out[1]);
    if (error != 0) {
        m_Id = -1;
        close(out[0]);
        return;
    }
    // A fresh process leaves without unwinding: its services end with it all the same.
    m_Finisher = fresh::AtExit([id = m_Id] {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    });
    m_Address = ReadLine(out[0]);
    close(out[0]);
}

ServicesProcess::~ServicesProcess() { Stop(); }

void ServicesProcess::Kill() {
    if (m_Id <= 0) return;
    // Cancelled before the child is reaped: its number may then pass to another process, which the
    // hook would kill.
    fresh::CancelAtExit(m_Finisher);
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
    m_Id = -1;
}

int ServicesProcess::Stop() {
    if (m_Id <= 0) return -1;
    fresh::CancelAtExit(m_Finisher);
    // A program that does not stop when asked is ended, so a test never waits for ever.
    const int code = StopProgram(m_Id, std::chrono::milliseconds{kStopTimeoutMs});
    m_Id = -1;
    return code;
}

}  // namespace rig
