#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A sphere in the world inside which the runner may not jump.
class NoJumpZone final : public engine::Component {
public:
    float Radius = 1;

    // Whether the position lies inside any active zone of the loaded scene.
    static bool IsInNoJumpZone(engine::Vec3 position);
};
