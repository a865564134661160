#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Sits on a part of a cell model that can fly off. It remembers its resting pose the first time
// the model is given to a cell, so a reused model is put back together.
class WZBreakableObject final : public engine::Component {
public:
    // Gravity of a flying part, in units per second squared: the float just short of -7.38,
    // which is the value the parts' flights were tuned with.
    static constexpr float kGravity = -7.3799996f;

    bool IsActive = true;  // false while broken and flying

    engine::Vec3 Position() const;
    // The first call keeps the present local pose as the resting one; every call puts the part
    // back there and ends a flight.
    void ResetPosition();
    void BreakWithVelocity(engine::Vec3 velocity) { BreakWithVelocity(velocity, engine::Vec3{0}); }
    // Flies off under gravity, turning by rotVelocity degrees a second about its own axes.
    void BreakWithVelocity(engine::Vec3 velocity, engine::Vec3 rotVelocity);

private:
    engine::Routine Break(engine::Vec3 velocity, engine::Vec3 rotVelocity);

    engine::Vec3 m_InitialPosition{0};
    engine::Vec3 m_InitialRotation{0};
    bool m_HasRestingPose = false;
};
