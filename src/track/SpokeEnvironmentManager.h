#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "track/LevelTypes.h"

// One cell model of the environment: its theme, the resource path of its template, and the
// template while its theme is loaded.
class SpokeEnvironmentAssetData final {
public:
    // A new entry, listed in the registry.
    static std::shared_ptr<SpokeEnvironmentAssetData> Make(enCellTheme theme, std::string path);

    SpokeEnvironmentAssetData(enCellTheme theme, std::string path)
        : Theme(theme), Path(std::move(path)) {}

    const enCellTheme Theme;
    const std::string Path;

    // The loaded template; empty, with an error in the log, while none is loaded.
    engine::Template ObjectData() const;
    bool IsLoaded() const { return bool(m_ObjectData); }
    // Takes the template registered under Path; an error in the log when there is none.
    void Load();
    void Unload() { m_ObjectData = {}; }

private:
    engine::Template m_ObjectData;
};

// The registry of the environment's cell models: every entry of the five area sets, and the
// loading and unloading of a theme's models. One for the process, made on first use. The menu
// manager builds the sets when the game scene wakes; the run controller loads the theme before
// it lays a start track and unloads it when a run ends.
class SpokeEnvironmentManager final {
public:
    static SpokeEnvironmentManager& Instance();

    // Builds the sets City1, Park1, City2, Park2 and Tutorial, once; later calls do nothing.
    void Initialise();
    bool IsInitialised() const { return m_HasInitialised; }
    // Loads every entry of the theme; the theme already loaded again does nothing.
    void LoadEnvironment(enCellTheme theme);
    // Every entry of the theme forgets its template, and assets nothing holds are let go.
    void UnloadEnvironment(enCellTheme theme);

    // Every entry, in the order the sets made them.
    std::vector<std::shared_ptr<SpokeEnvironmentAssetData>> AssetData;

private:
    bool m_HasLoadedTheme = false;
    bool m_HasInitialised = false;
    enCellTheme m_CurrentTheme = enCellTheme::NewYork;
};
