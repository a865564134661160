/*
 * Turns a resource path without extension into a loaded object. LoadAs looks in the cache first,
 * then takes the loader registered for the type, has Find search the folders for a file with one
 * of its extensions, and caches what the loader makes. Folders, loaders and cache live in one
 * shared registry, and nothing is found until the folders are set. A failed load is logged,
 * returns null and is not cached, so a later call tries again.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Log.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::type_index Type;
    std::vector<std::string> Extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> Load;
};

struct Registry {
    std::vector<std::filesystem::path> Folders;
    std::vector<LoaderEntry> Loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> Cache;

    Registry() {
        Loaders.push_back({typeid(TextAsset),
                           {".json", ".txt", ".xml"},
                           [](const std::filesystem::path& file) -> std::shared_ptr<void> {
                               // Binary mode keeps the bytes as they are, line endings included.
                               // An empty file still gives an asset, with empty text.
                               std::ifstream in{file, std::ios::binary};
                               if (!in) return nullptr;
                               std::ostringstream text;
                               text << in.rdbuf();
                               return std::make_shared<TextAsset>(TextAsset{text.str()});
                           }});
    }

    const LoaderEntry* LoaderFor(std::type_index type) const {
        const auto it = std::find_if(Loaders.begin(), Loaders.end(),
                                     [&](const LoaderEntry& entry) { return entry.Type == type; });
        return it == Loaders.end() ? nullptr : &*it;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Two dots are refused anywhere in the path, so a name like a..b is refused too.
bool IsSafeResourcePath(std::string_view path) {
    // Resource paths come from level data and feeds too; none may climb out of the folders.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

}  // namespace

// What is already cached stays, even if it came from a folder no longer listed.
void Resources::SetSearchFolders(std::vector<std::filesystem::path> folders) {
    TheRegistry().Folders = std::move(folders);
}

const std::vector<std::filesystem::path>& Resources::SearchFolders() {
    return TheRegistry().Folders;
}

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions,
                          AnyLoader load) {
    Registry& registry = TheRegistry();
    // Keeps one loader per type. A replacement goes to the end of the list, which matters to the
    // order Preload tries them in.
    std::erase_if(registry.Loaders, [&](const LoaderEntry& entry) { return entry.Type == type; });
    registry.Loaders.push_back({type, std::move(extensions), std::move(load)});
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     const std::vector<std::string>& extensions) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    // Folder order wins over extension order: with folders A and B and extensions .json and .txt,
    // A/x.txt is found before B/x.json.
    for (const std::filesystem::path& folder : TheRegistry().Folders) {
        for (const std::string& extension : extensions) {
            std::filesystem::path file = folder / (std::string{path} + extension);
            // With an error code, a folder that cannot be read counts as a miss instead of
            // throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return std::any_of(
        TheRegistry().Loaders.begin(), TheRegistry().Loaders.end(),
        [&](const LoaderEntry& entry) { return Find(path, entry.Extensions).has_value(); });
}

std::shared_ptr<void> Resources::LoadAs(std::type_index type, std::string_view path) {
    Registry& registry = TheRegistry();
    const auto key = std::make_pair(type, std::string{path});
    if (const auto cached = registry.Cache.find(key); cached != registry.Cache.end())
        return cached->second;
    const LoaderEntry* loader = registry.LoaderFor(type);
    if (!loader) {
        Log::Error("Resources: nothing loads resources of type {}", type.name());
        return nullptr;
    }
    const auto file = Find(path, loader->Extensions);
    if (!file) {
        Log::Warning("Resources: no resource \"{}\"", path);
        return nullptr;
    }
    std::shared_ptr<void> loaded;
    try {
        loaded = loader->Load(*file);
    } catch (const std::exception& e) {
        Log::Warning("Resources: \"{}\" cannot be read: {}", path, e.what());
    }
    if (!loaded) {
        Log::Warning("Resources: \"{}\" cannot be read", path);
        return nullptr;
    }
    registry.Cache.emplace(key, loaded);
    return loaded;
}

// Loads only for the first loader, in list order, that finds a file. The result is not kept here,
// so UnloadUnused drops it again if nothing has taken it from the cache by then.
void Resources::Preload(std::string_view path) {
    for (const LoaderEntry& entry : TheRegistry().Loaders) {
        if (Find(path, entry.Extensions)) {
            LoadAs(entry.Type, path);
            return;
        }
    }
    Log::Warning("Resources: no resource \"{}\" to preload", path);
}

std::size_t Resources::UnloadUnused() {
    // A count of 1 is the cache's own share. A resource held only by another cached one may need a
    // second call.
    return std::erase_if(TheRegistry().Cache,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::CachedCount() { return TheRegistry().Cache.size(); }

// The returned pointers share ownership, so UnloadUnused spares these resources while the caller
// keeps them.
std::vector<std::shared_ptr<void>> Resources::CachedAs(std::type_index type) {
    std::vector<std::shared_ptr<void>> found;
    for (const auto& [key, resource] : TheRegistry().Cache)
        if (key.first == type) found.push_back(resource);
    return found;
}

}  // namespace engine
