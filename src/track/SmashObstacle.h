#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

// Sits on an obstacle model that the runner can smash. A hit switches off the obstacle's box
// colliders, all but one, so the runner passes through the wreck; the pool hands the model out
// again whole (Restore).
class SmashObstacle final : public engine::Component {
public:
    std::vector<engine::Handle<engine::BoxCollider>> boxColliders;  // scene-set
    std::int32_t Ignore = -1;  // the one collider that stays on; -1 for none
    bool ShouldFlip = true;    // whether a smashing hit records a flip
    bool beenHit = false;
    // The flip a smashing hit records; nothing reads it.
    engine::Vec3 hitDirection{0};
    float hitRotationDirection = 0;

    void OnHit(bool smash);
    void OnStart(std::vector<engine::Handle<engine::BoxCollider>> boxes) {
        boxColliders = std::move(boxes);
    }
    // Every collider on again and no hit recorded, for a model the pool hands out anew.
    void Restore();
};
