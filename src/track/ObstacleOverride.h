#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "track/ZQTile.h"

// On an obstacle model: what kind of obstruction it is, and the death animation and hit sound a
// crash into it uses.
class ObstacleOverride final : public engine::Component {
public:
    enum class ObstacleType : std::int32_t {
        LARGE = 0,
        DUCK = 1,
        JUMP = 2,
        DUCKORJUMP = 3,
        RAMP = 4,
        RAMP_START = 5,
        RAMP_END = 6,
        RAMP_MIDDLE = 7,
        COIN = 8,
    };

    ObstacleType Type = ObstacleType::LARGE;
    WZObstacleDefinition::AnimationType animationToPlay =
        WZObstacleDefinition::AnimationType::DEFAULT;
    WZObstacleDefinition::HitSound hitSoundToPlay = WZObstacleDefinition::HitSound::DEFAULT;
};
