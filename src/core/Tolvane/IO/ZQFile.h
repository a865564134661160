#pragma once

#include <string>
#include <string_view>

namespace Tolvane::IO {

// Text files that live only in memory, for the life of the process: the level editor hands its
// working level to a trial run through them. Nothing reaches the disk.
class ZQFile final {
public:
    ZQFile() = delete;

    // Replaces whatever was stored under the path.
    static void WriteAllText(std::string_view path, std::string_view contents);
    // Throws std::out_of_range for a path never written: check Exists first.
    static const std::string& ReadAllText(std::string_view path);
    static bool Exists(std::string_view path);
};

}  // namespace Tolvane::IO
