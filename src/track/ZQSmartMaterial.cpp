/*
 * Fills and empties a material's texture slots through one process-wide cache keyed by resource
 * path. Load takes a reference for each slot it has to fill, Unload gives one back per path, and
 * an entry leaves the cache when its count reaches zero.
 */
#include "track/ZQSmartMaterial.h"

#include "engine/core/Resources.h"
#include "platform/Log.h"

namespace {

constexpr std::string_view kLightMap = "_LightMap";

}  // namespace

void ZQSmartMaterial::Load() {
    if (!Mat) return;
    // A slot that already has a texture is left as it is and adds no reference.
    if (!Mat->MainTexture()) Mat->SetMainTexture(LoadTextureFromString(TexturePath));
    if (!LightmapTexturePath.empty() && !Mat->GetTexture(kLightMap) && UsingLightmaps)
        Mat->SetTexture(kLightMap, LoadTextureFromString(LightmapTexturePath));
}

void ZQSmartMaterial::Unload() {
    if (!Mat) {
        Log::Error("Problem Unloading texture: {}", TexturePath);
        return;
    }
    RemoveTextureByString(TexturePath);
    Mat->SetMainTexture(nullptr);
    if (!LightmapTexturePath.empty()) {
        Mat->SetTexture(kLightMap, nullptr);
        RemoveTextureByString(LightmapTexturePath);
    }
}

std::shared_ptr<engine::Texture> ZQSmartMaterial::LoadTextureFromString(
    const std::string& texName) {
    auto& cache = CachedTextures();
    auto found = cache.find(texName);
    // A new entry starts at 0 and the increment below makes it 1; a second user makes it 2, so the
    // entry then survives the first removal.
    if (found == cache.end()) found = cache.emplace(texName, LoadNewTextureFromRes(texName)).first;
    ++found->second.RefCount;
    return found->second.Tex;
}

void ZQSmartMaterial::RemoveTextureByString(const std::string& texName) {
    auto& cache = CachedTextures();
    const auto found = cache.find(texName);
    if (found == cache.end()) return;
    // Erasing drops only the cache's own pointer; the texture lasts while another shared pointer
    // holds it.
    if (--found->second.RefCount <= 0) cache.erase(found);
}

ZQSmartMaterial::SmartTexture ZQSmartMaterial::LoadNewTextureFromRes(const std::string& texName) {
    SmartTexture loaded{.Tex = engine::Resources::Load<engine::Texture>(texName)};
    if (!loaded.Tex) Log::Error("ZQSmartMaterial: Problem loading texture from path: {}", texName);
    return loaded;
}

std::map<std::string, ZQSmartMaterial::SmartTexture>& ZQSmartMaterial::CachedTextures() {
    static std::map<std::string, SmartTexture> cache;
    return cache;
}
