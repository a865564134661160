/*
 * Takes an exclusive system lock on a file in the given folder and keeps the descriptor open for
 * as long as the object lives. A failure throws nothing: it leaves m_File at -1 and a message in
 * m_Refusal.
 */
#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/DataFolder.h"

namespace platform {
namespace {

constexpr const char* kLockName = "instance.lock";

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockName;
    // Close-on-exec: a browser started from the game would otherwise inherit the lock and keep
    // holding it after the game has quit.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_Refusal = fmt::format("Scamperly cannot open its lock file {}: {}.", file.string(),
                                std::strerror(errno));
        return;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A signal interrupted the call before it could decide, so it is simply tried again.
        if (errno == EINTR) continue;
        m_Refusal =
            errno == EWOULDBLOCK
                ? fmt::format("Scamperly is already running on {}. Close it first.",
                              folder.string())
                : fmt::format("Scamperly cannot lock {}: {}.", file.string(), std::strerror(errno));
        // Closed after the message is built, since close may change errno.
        close(fd);
        return;
    }
    m_File = fd;
}

InstanceLock::InstanceLock() : InstanceLock(DataFolder::Root()) {}

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the lock; the file itself stays.
    if (m_File >= 0) close(m_File);
}

}  // namespace platform
