#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A text file loaded as a resource (.json, .txt, .xml).
struct TextAsset {
    std::string Text;
};

// Resources by path: "Env/Park/Tree" is the first file "Env/Park/Tree.<extension>" found in the
// search folders, in order (the player's data folder first, then the shipped assets). Each type
// registers the extensions it loads from. A loaded resource is shared; UnloadUnused lets go of
// those that nothing outside the cache holds any more.
class Resources final {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    static void SetSearchFolders(std::vector<std::filesystem::path> folders);
    static const std::vector<std::filesystem::path>& SearchFolders();

    template <class T>
    static void RegisterLoader(const std::vector<std::string>& extensions, Loader<T> load) {
        AddLoader(typeid(T), extensions,
                  [load = std::move(load)](const std::filesystem::path& file) {
                      return std::shared_ptr<void>(load(file));
                  });
    }

    // The resource, or nullptr (with a warning) when no file of the type's extensions exists or
    // it cannot be read.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAs(typeid(T), path));
    }

    // The file a resource would load from, trying the extensions in order.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     const std::vector<std::string>& extensions);
    static bool Exists(std::string_view path);

    // Loads a resource of whatever registered type its file is, and keeps it in the cache.
    static void Preload(std::string_view path);
    // Releases cached resources that nothing else holds; returns how many went.
    static std::size_t UnloadUnused();
    static std::size_t CachedCount();
    // Every resource of the type that the cache holds now.
    template <class T>
    static std::vector<std::shared_ptr<T>> Cached() {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<void>& any : CachedAs(typeid(T)))
            found.push_back(std::static_pointer_cast<T>(any));
        return found;
    }

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static void AddLoader(std::type_index type, std::vector<std::string> extensions,
                          AnyLoader load);
    static std::shared_ptr<void> LoadAs(std::type_index type, std::string_view path);
    static std::vector<std::shared_ptr<void>> CachedAs(std::type_index type);
};

}  // namespace engine
