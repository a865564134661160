#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// A material whose textures are loaded by resource path when asked for, and shared with every
// other such material through a counted cache that outlives scenes. Unloading drops a reference;
// the last one out removes the cache entry.
struct ZQSmartMaterial {
    struct SmartTexture {
        std::shared_ptr<engine::Texture> Tex;  // nullptr when the resource did not load
        std::int32_t RefCount = 0;
    };

    // Whether light-map textures are loaded at all.
    static inline bool UsingLightmaps = true;

    std::shared_ptr<engine::Material> Mat;
    std::string TexturePath;
    std::string LightmapTexturePath;  // empty for none

    // Fills the textures the material lacks.
    void Load();
    // Empties them again, dropping this material's references.
    void Unload();

    // A shared texture, loaded on first use. A path that does not load is remembered without a
    // texture, so it is reported once.
    static std::shared_ptr<engine::Texture> LoadTextureFromString(const std::string& texName);
    static void RemoveTextureByString(const std::string& texName);
    static SmartTexture LoadNewTextureFromRes(const std::string& texName);

private:
    static std::map<std::string, SmartTexture>& CachedTextures();
};
