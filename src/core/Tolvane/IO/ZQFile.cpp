/*
 * Keeps text files in a process-wide map from path to contents, which all three operations share
 * through FakeFileIO.
 */
#include "core/Tolvane/IO/ZQFile.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Tolvane::IO {
namespace {

// The std::less<> comparator lets lookups take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& FakeFileIO() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

}  // namespace

void ZQFile::WriteAllText(std::string_view path, std::string_view contents) {
    FakeFileIO().insert_or_assign(std::string{path}, std::string{contents});
}

const std::string& ZQFile::ReadAllText(std::string_view path) {
    const auto file = FakeFileIO().find(path);
    if (file == FakeFileIO().end())
        throw std::out_of_range(fmt::format("ZQFile: no file \"{}\" was written", path));
    // The reference stays valid as other paths are written, but a new write to this path changes
    // its text.
    return file->second;
}

bool ZQFile::Exists(std::string_view path) { return FakeFileIO().contains(path); }

}  // namespace Tolvane::IO
