#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Keeps a second copy of the game off the same data folder: two of them would each keep their
// own working copy of the preferences and overwrite each other's progress. The lock is the
// system's, on a file in the folder, so it goes with the process however that ends.
class InstanceLock final {
public:
    // Tries to take the lock of the folder (the data folder by default). The caller checks
    // Held() and, when it is false, shows Refusal() and stops.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return m_File >= 0; }
    // Why the lock was not taken, in words for the player; empty while it is held.
    const std::string& Refusal() const { return m_Refusal; }

private:
    int m_File = -1;
    std::string m_Refusal;
};

}  // namespace platform
