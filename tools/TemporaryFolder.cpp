/*
 * Creates uniquely named folders through mkdtemp.
 */
#include "TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace tools {

std::filesystem::path MakeTemporaryFolder(std::string_view purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / fmt::format("scamperly-{}-XXXXXX", purpose))
            .string();
    // The final X characters are replaced in place, so the buffer must be writable and afterwards
    // holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(
            fmt::format("no temporary folder for the {}: {}", purpose, std::strerror(errno)));
    return pattern;
}

}  // namespace tools
