/*
 * Applies ZQSmartMaterial's counted load and unload to whole lists, passing over entries that have
 * no material.
 */
#include "track/SpokeResourceManager.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"

SpokeResourceManager* SpokeResourceManager::Instance() {
    if (!m_Instance) m_Instance = engine::FindObjectOfType<SpokeResourceManager>();
    return m_Instance.Get();
}

void SpokeResourceManager::LoadTextureList(std::vector<ZQSmartMaterial>& materials) {
    for (ZQSmartMaterial& material : materials)
        if (material.Mat) material.Load();
}

void SpokeResourceManager::UnloadTextureList(std::vector<ZQSmartMaterial>& materials) {
    // Unload logs an error for an entry without a material, so such entries are skipped here.
    for (ZQSmartMaterial& material : materials)
        if (material.Mat) material.Unload();
    engine::Resources::UnloadUnused();
}
