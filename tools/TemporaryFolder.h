#pragma once

#include <filesystem>
#include <string_view>

namespace tools {

// Makes a new, empty folder of the commands' own under the system's temporary folder, named
// "scamperly-<purpose>-" and six free characters, for a data folder that no player's save and no
// other run shares. The command removes it when it is done. Throws when none can be made.
std::filesystem::path MakeTemporaryFolder(std::string_view purpose);

}  // namespace tools
