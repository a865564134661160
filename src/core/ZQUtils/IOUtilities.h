#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace ZQUtils {

// Writing downloaded bytes to the disk.
class IOUtilities final {
public:
    IOUtilities() = delete;

    // Writes the bytes to the path, making its folders. Without `overwrite` an existing file is
    // kept and the bytes go to the first free "name - Copy (n).ext" beside it. False only when
    // no copy name is free; a failing disk throws std::filesystem::filesystem_error.
    static bool CreateDataAtPath(std::filesystem::path path, std::span<const std::byte> data,
                                 bool overwrite);
    // Leaves a free path as it is, or changes it to the first free copy name beside it. False
    // when every copy number is taken.
    static bool GenerateOverwritePath(std::filesystem::path& path);
};

}  // namespace ZQUtils
