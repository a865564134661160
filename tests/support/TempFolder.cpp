#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/FreshProcess.h"

namespace rig {

TempFolder::TempFolder() {
    if (auto inherited = fresh::InheritedFolder()) {
        m_Path = std::move(*inherited);
        // The first process may already have removed it, at the end of an earlier scope: then
        // this one makes it again and removes it as that one did.
        std::error_code error;
        m_Owned = std::filesystem::create_directories(m_Path, error);
        return;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "scamperly-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    m_Path = pattern;
    fresh::NoteFolder(m_Path);
}

TempFolder::~TempFolder() {
    if (!m_Owned) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace rig
