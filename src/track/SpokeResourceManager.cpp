#include "track/SpokeResourceManager.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"

SpokeResourceManager* SpokeResourceManager::Instance() {
    if (!_Instance) _Instance = engine::FindObjectOfType<SpokeResourceManager>();
    return _Instance.Get();
}

void SpokeResourceManager::LoadTextureList(std::vector<ZQSmartMaterial>& materials) {
    for (ZQSmartMaterial& material : materials)
        if (material.Mat) material.Load();
}

void SpokeResourceManager::UnloadTextureList(std::vector<ZQSmartMaterial>& materials) {
    for (ZQSmartMaterial& material : materials)
        if (material.Mat) material.Unload();
    engine::Resources::UnloadUnused();
}
