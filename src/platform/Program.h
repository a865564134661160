#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Facts about the running program. The programs run from any working directory: they find what
// they ship beside their own folder, bin/.
struct Program final {
    static std::filesystem::path ExecutableFolder();
    // The folders of shipped data, in search order: the game's assets, then the files that come
    // from system packages (fonts) copied at build time.
    static std::vector<std::filesystem::path> ShippedDataFolders();
    static std::string ProductName() { return "Scamperly"; }
    static std::string Version();
};

}  // namespace platform
