#pragma once

#include <filesystem>
#include <string_view>

namespace support {

// A new, empty folder under the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder final {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace support
