#pragma once

#include <filesystem>

namespace rig {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// Inside a fresh process (InFreshProcess) it is the folder that the first process made in its
// place, which that process removes.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_Path / name;
    }

private:
    std::filesystem::path m_Path;
    bool m_Owned = true;
};

}  // namespace rig
