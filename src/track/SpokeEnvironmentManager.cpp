/*
 * Keeps a process-wide list of cell model entries and loads or drops their templates by theme.
 * Making an entry through Make also lists it; Initialise fills the list by building the area sets,
 * and LoadEnvironment then loads the entries of one theme, giving up the previous theme first.
 */
#include "track/SpokeEnvironmentManager.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "platform/Log.h"
#include "track/SpokeEnvironmentSet.h"

std::shared_ptr<SpokeEnvironmentAssetData> SpokeEnvironmentAssetData::Make(enCellTheme theme,
                                                                           std::string path) {
    auto entry = std::make_shared<SpokeEnvironmentAssetData>(theme, std::move(path));
    SpokeEnvironmentManager::Instance().AssetData.push_back(entry);
    return entry;
}

engine::Template SpokeEnvironmentAssetData::ObjectData() const {
    if (!m_ObjectData)
        Log::Error(
            "TrellumEnvironmentAssetData.ObjectData_get(): Returning a GameObject that hasn't yet "
            "been loaded! [{}]",
            Path);
    return m_ObjectData;
}

void SpokeEnvironmentAssetData::Load() {
    if (!engine::Template::Exists(Path)) {
        Log::Error("TrellumEnvironmentAssetData.Load: Issue loading GameObject from path: {}",
                   Path);
        return;
    }
    m_ObjectData = engine::Template::Find(Path);
}

SpokeEnvironmentManager& SpokeEnvironmentManager::Instance() {
    static SpokeEnvironmentManager registry;
    return registry;
}

void SpokeEnvironmentManager::Initialise() {
    if (m_HasInitialised) return;
    m_HasInitialised = true;
    SpokeEnvironmentSet::InitializeAll();
}

void SpokeEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme) {
        if (theme == m_CurrentTheme) return;
        UnloadEnvironment(m_CurrentTheme);
    }
    m_CurrentTheme = theme;
    // The theme counts as loaded even if the list was empty or an entry failed, and asking for it
    // again returns early. So Initialise must run first, and a retry needs an unload in between.
    m_HasLoadedTheme = true;
    for (const auto& entry : AssetData)
        if (entry->Theme == theme) entry->Load();
}

void SpokeEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (const auto& entry : AssetData)
        if (entry->Theme == theme) entry->Unload();
    // Comes after the entries have dropped their templates, since assets still held would stay.
    engine::Resources::UnloadUnused();
}
