#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The player's own folder: preferences, the instance lock, analytics, cached feeds and pictures,
// and resources/ for files that replace shipped assets. It is $XDG_DATA_HOME/scamperly, or
// ~/.local/share/scamperly, made on first use. Tests point it at a folder of their own.
//
// The file helpers take paths relative to the folder ("HouseAds/advertCache.xml"). Names in
// cached feeds come from the network, so a path that is absolute or climbs out with ".." is
// refused with a log line rather than followed.
class DataFolder final {
public:
    static const std::filesystem::path& Root();
    // Where Root() would be without an override, from the environment as it is now.
    static std::filesystem::path DefaultRoot();
    // From now on Root() is this folder (made when missing). For the test rig.
    static void UseRoot(std::filesystem::path root);

    // Root()/resources, searched before the shipped assets.
    static std::filesystem::path ResourcesFolder();

    // Root()/relative, or nothing when the path would leave the folder.
    static std::optional<std::filesystem::path> PathOf(std::string_view relative);

    static bool Exists(std::string_view relative);
    // The whole file, bytes as they are; nothing when it is missing or unreadable.
    static std::optional<std::string> ReadFile(std::string_view relative);
    // Replaces the file as a whole: readers see the old contents or the new, never a part.
    // False (with a log line) when it could not be written; the old file is then untouched.
    static bool WriteFile(std::string_view relative, std::string_view contents);
    // Makes the folder and any missing parents; true when it exists afterwards.
    static bool CreateFolder(std::string_view relative);
};

// Writes the file through a temporary beside it and a rename, flushed to the disk before the
// rename so that a crash leaves either file whole. The folder must exist.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
