#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "track/ZQTile.h"

// Sits on the root of an obstacle model. It tells the autopilot what kind of obstruction the
// model is, and carries the death animation and the hit and idle sounds that a crash into the
// model uses: each a default authored on the model and a current value that the obstacle built
// from the level data sets every time the pool hands the model out.
class ObstacleOverride final : public engine::Component {
public:
    // LARGE blocks its lane; DUCK is passed by sliding, JUMP by jumping, DUCKORJUMP by either; the
    // RAMP kinds mark a ramp and its parts.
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
    using AnimationType = WZObstacleDefinition::AnimationType;
    using HitSound = WZObstacleDefinition::HitSound;
    using IdleSound = WZObstacleDefinition::IdleSound;

    ObstacleType Type = ObstacleType::LARGE;  // scene-set
    AnimationType animationToPlay = AnimationType::DEFAULT;
    AnimationType DefaultAnimationToPlay = AnimationType::DEFAULT;  // scene-set
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    HitSound DefaultHitSoundToPlay = HitSound::DEFAULT;  // scene-set
    // Nothing reads the current idle sound: the obstacle's loop follows its definition.
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
    IdleSound DefaultIdleSoundToPlay = IdleSound::DEFAULT;  // scene-set

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }
};
