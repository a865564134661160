#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace rig {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "scamperly-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace rig
