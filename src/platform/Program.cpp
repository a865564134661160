/*
 * Finds the program's folders through the /proc/self/exe link, falling back on the working
 * directory when that cannot be read.
 */
#include "platform/Program.h"

#include <system_error>

namespace platform {

std::filesystem::path Program::ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::vector<std::filesystem::path> Program::ShippedDataFolders() {
    // A program at /opt/game/bin/run gives the root /opt/game.
    const std::filesystem::path root = ExecutableFolder().parent_path();
    return {root / "assets", root / "packaged"};
}

std::string Program::Version() { return SCAMPERLY_VERSION; }

}  // namespace platform
