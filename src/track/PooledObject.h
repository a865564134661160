#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

// Remembers its object and every mesh renderer of its tree when it wakes, for code that would
// switch a pooled object's looks without searching it each time.
class PooledObject final : public engine::Component {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> Renderers;
    engine::Handle<engine::GameObject> objCached;
    engine::Transform* transformCached = nullptr;  // the cached object's own transform

protected:
    void Awake() override;
};
