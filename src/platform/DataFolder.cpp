/*
 * Finds the player's data folder and reads and writes files inside it. The root is settled on
 * first use, or replaced by UseRoot, under a mutex. The helpers that take a relative path pass it
 * through PathOf first, which refuses it or joins it to the root. Writes then go to a temporary
 * file that is flushed and renamed over the target, with the folder flushed last.
 */
#include "platform/DataFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "scamperly";
constexpr std::string_view kResourcesName = "resources";

struct Folder {
    std::mutex Mutex;
    fs::path Root;  // empty until first use
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

fs::path HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

void MakeFolder(const fs::path& folder) {
    // The error_code overload reports failure without throwing. Callers get no result, so one that
    // needs to know has to check the folder itself.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("could not make the folder {}: {}", folder.string(), error.message());
}

// Keeps a temporary's name apart from any other writer's, in this process or another.
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter = 0;
    // The temporary sits in the target's own folder because rename can't cross file systems. For
    // "feed.xml" in process 42 the first name is ".feed.xml.42-0.tmp".
    return file.parent_path() /
           fmt::format(".{}.{}-{}.tmp", file.filename().string(), getpid(), counter++);
}

bool WriteAll(int fd, std::string_view contents) {
    // One write may take only part of the data: if 4 of 10 bytes go out, the loop comes round with
    // the other 6. An interrupted call is simply repeated.
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno. Callers return errno as the result and read 0 as
        // success, so a definite error is put there.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

// A rename is only lasting once the folder that holds the name is on the disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the rename has taken effect, so a failure here doesn't turn the write into a failed
    // one.
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// 0, or the errno of the step that failed.
int WriteThenRename(const fs::path& temporary, const fs::path& file, std::string_view contents) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    // The errno is saved before close, which could overwrite it. The flush comes before the
    // rename, or a crash could leave the new name on incomplete contents.
    const int error = WriteAll(fd, contents) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) return errno;
    if (error != 0) return error;
    return std::rename(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
}

}  // namespace

const fs::path& DataFolder::Root() {
    Folder& folder = TheFolder();
    const std::scoped_lock lock{folder.Mutex};
    if (folder.Root.empty()) {
        // DefaultRoot runs with the mutex held, and the mutex isn't recursive, so it must not call
        // Root().
        folder.Root = DefaultRoot();
        MakeFolder(folder.Root);
    }
    return folder.Root;
}

fs::path DataFolder::DefaultRoot() {
    // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kFolderName;
    return HomeFolder() / ".local" / "share" / kFolderName;
}

void DataFolder::UseRoot(fs::path root) {
    // Root() makes a folder only when it picks the default, so an override has to be made here.
    MakeFolder(root);
    Folder& folder = TheFolder();
    const std::scoped_lock lock{folder.Mutex};
    folder.Root = std::move(root);
}

fs::path DataFolder::ResourcesFolder() {
    fs::path resources = Root() / kResourcesName;
    MakeFolder(resources);
    return resources;
}

std::optional<fs::path> DataFolder::PathOf(std::string_view relative) {
    const fs::path path{relative};
    bool climbs = path.empty() || path.has_root_path();
    // Compares whole parts, so "a..b" passes, while "a/../b" is refused even though it would end
    // up inside the folder.
    for (const fs::path& part : path) climbs = climbs || part == "..";
    if (climbs) {
        Log::Warning("refused the data path \"{}\": it names no place inside the data folder",
                     relative);
        return std::nullopt;
    }
    return Root() / path;
}

bool DataFolder::Exists(std::string_view relative) {
    const std::optional<fs::path> path = PathOf(relative);
    std::error_code error;
    return path && fs::exists(*path, error);
}

std::optional<std::string> DataFolder::ReadFile(std::string_view relative) {
    const std::optional<fs::path> path = PathOf(relative);
    if (!path) return std::nullopt;
    std::ifstream in{*path, std::ios::binary};
    if (!in) return std::nullopt;
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return contents;
}

bool DataFolder::WriteFile(std::string_view relative, std::string_view contents) {
    const std::optional<fs::path> path = PathOf(relative);
    return path && WriteFileAtomically(*path, contents);
}

bool DataFolder::CreateFolder(std::string_view relative) {
    const std::optional<fs::path> path = PathOf(relative);
    if (!path) return false;
    MakeFolder(*path);
    std::error_code error;
    // Checks the outcome rather than the attempt: a folder that was already there gives true, a
    // plain file of that name gives false.
    return fs::is_directory(*path, error);
}

bool WriteFileAtomically(const fs::path& file, std::string_view contents) {
    const fs::path temporary = TemporaryBeside(file);
    const int error = WriteThenRename(temporary, file, contents);
    if (error == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    // The target hasn't been replaced at this point, so only the temporary needs removing. The
    // error is held in a local, which unlink can't change.
    unlink(temporary.c_str());
    Log::Error("could not write {}: {}", file.string(), std::strerror(error));
    return false;
}

}  // namespace platform
