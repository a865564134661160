#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace rig {

// One end of a two-way line between a test and its child process, carrying whole numbers.
class Channel final {
public:
    explicit Channel(int socket) : m_Socket(socket) {}
    void Send(int value);
    // The next number, or nothing once the other side has gone (exited, killed).
    std::optional<int> Receive();

private:
    int m_Socket;
};

// A forked copy of the test process that runs one function and exits with what it returns, for
// what only a second process can show: locks, kills, resource limits. Test assertions do not
// reach the parent from there, so the body returns 0 for success and a number per failed check.
// The child is killed and collected when this ends, if it has not been waited for.
class ChildProcess final {
public:
    explicit ChildProcess(const std::function<int(Channel& parent)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    Channel& ToChild() { return m_Channel; }
    // The exit code, or minus the signal that ended it.
    int Wait();
    void Kill();

private:
    pid_t m_Id = -1;
    int m_Socket = -1;
    Channel m_Channel{-1};
};

// Writes past this size now fail as on a full disk: the call returns an error instead of the
// process being stopped by the system.
void LimitFileSize(std::size_t bytes);
void LiftFileSizeLimit();

// Asks a child program to stop as a terminal would (SIGTERM), ends it when it has not within
// `patience`, and returns its exit code, or minus the signal that ended it.
int StopProgram(pid_t id, std::chrono::milliseconds patience);

// Runs a program with these arguments, no shell between, and returns its exit code. With an
// output file, what the program writes to standard error lands there.
int RunProgram(const std::vector<std::string>& arguments,
               const std::filesystem::path& errorOutput = {});

}  // namespace rig
