#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

// The rainbow that sweeps across the track when a coin sprint starts. The run controller shows
// it in front of the runner; half a second later it clears the obstacles, coins and power-ups
// beyond it, and after three seconds it goes away.
class RainbowWall final : public engine::Component {
public:
    static constexpr float kSweepDegrees = 180;
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr float kClearAfter = 0.5f;  // seconds from the start to the clearing
    static constexpr float kHideAfter = 2.5f;   // seconds from the clearing to the end

    engine::Handle<engine::GameObject> rainbow;        // scene-set: the arc that is swept
    engine::Handle<engine::ParticleSystem> particles;  // scene-set: sparkles while it is fresh

    // Starts the sweep and the clearing; showing it again starts both afresh.
    void StartRainbow();

private:
    engine::Routine Sweep();
    engine::Routine Hide();
};
