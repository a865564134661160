#pragma once

#include "engine/core/Component.h"

// On an obstacle model: a hit switches off its colliders so the runner passes through the wreck.
class SmashObstacle final : public engine::Component {
public:
    void OnHit(bool smash);
};
