#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "track/ZQSmartMaterial.h"

// Loads and unloads lists of smart materials for the scene. Nothing in the game asks it to.
class SpokeResourceManager final : public engine::Component {
public:
    std::vector<ZQSmartMaterial> NewYorkMaterials;  // scene-set

    // The published manager, or the one found in the loaded scenes when none is published.
    static SpokeResourceManager* Instance();

    static void LoadTextureList(std::vector<ZQSmartMaterial>& materials);
    // Then lets go of the textures nothing else holds.
    static void UnloadTextureList(std::vector<ZQSmartMaterial>& materials);
    static constexpr bool IsInEditor() { return false; }

protected:
    void Awake() override { m_Instance = this; }

private:
    static inline engine::Handle<SpokeResourceManager> m_Instance;
};
