/*
 * Takes the device name from a file's first line, trimmed at both ends.
 */
#include "platform/Screen.h"

#include <fstream>

namespace platform {

std::string ReadDeviceModel(const std::filesystem::path& productName) {
    std::ifstream file{productName};
    std::string name;
    std::getline(file, name);
    const auto first = name.find_first_not_of(" \t\r");
    // A file that cannot be opened leaves the name empty, so it ends here too.
    if (first == std::string::npos) return "Linux desktop";
    return name.substr(first, name.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace platform
