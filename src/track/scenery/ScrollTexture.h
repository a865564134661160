#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

// Scrolls a renderer's own copy of its material along v, for running water and moving belts.
class ScrollTexture final : public engine::Component {
public:
    float scrollSpeed = 50;  // texture lengths a second; only the share past a whole one shows
    float offset = 0;        // 0 to 1
    engine::Handle<engine::MeshRenderer> meshRenderer;  // scene-set

protected:
    void Update() override;
};
