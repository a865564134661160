/*
 * Puts a block of bytes into a file, making missing folders and, when overwriting is not allowed,
 * first moving the target to a free copy name. The name is settled before the file is opened,
 * since opening for writing empties an existing file. Running out of names is logged and returned
 * as false, while disk trouble is thrown.
 */
#include "core/ZQUtils/IOUtilities.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "core/ZQUtils/EditorDebug.h"

namespace ZQUtils {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code{errno, std::generic_category()});
}

void WriteAll(const std::filesystem::path& path, std::span<const std::byte> data) {
    std::unique_ptr<std::FILE, FileCloser> file{std::fopen(path.c_str(), "wb")};
    if (!file) ThrowFileError("cannot create the file", path);
    if (std::fwrite(data.data(), 1, data.size(), file.get()) != data.size())
        ThrowFileError("cannot write the file", path);
    // Closing can flush buffered bytes and fail, so its result is checked; release() first keeps
    // FileCloser from closing the file twice.
    if (std::fclose(file.release()) != 0) ThrowFileError("cannot close the file", path);
}

}  // namespace

bool IOUtilities::CreateDataAtPath(std::filesystem::path path, std::span<const std::byte> data,
                                   bool overwrite) {
    if (!std::filesystem::exists(path) && path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    if (!overwrite && !GenerateOverwritePath(path)) {
        EditorDebug::LogError("FAILED - CreateDataAtPath\nfailed to create an overwrite path");
        return false;
    }
    WriteAll(path, data);
    return true;
}

bool IOUtilities::GenerateOverwritePath(std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return true;
    const std::filesystem::path folder = path.parent_path();
    const std::string name = path.stem().string();
    const std::string extension = path.extension().string();
    // Numbers start at 0: with map.tar.gz taken, the stem is map.tar and the first try is "map.tar
    // - Copy (0).gz". The limit ends the loop before the int could overflow.
    for (int copy = 0; copy < std::numeric_limits<int>::max(); ++copy) {
        std::filesystem::path candidate =
            folder / fmt::format("{} - Copy ({}){}", name, copy, extension);
        if (!std::filesystem::exists(candidate)) {
            path = std::move(candidate);
            return true;
        }
    }
    EditorDebug::LogError("Overflow error on files copied");
    return false;
}

}  // namespace ZQUtils
