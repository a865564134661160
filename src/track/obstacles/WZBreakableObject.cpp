/*
 * Flies a part off its model one frame at a time, until ResetPosition raises IsActive, the flag
 * the flight loop watches.
 */
#include "track/obstacles/WZBreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::Vec3 WZBreakableObject::Position() const { return GetTransform().Position(); }

void WZBreakableObject::ResetPosition() {
    engine::Transform& transform = GetTransform();
    // Captured once: a later call may find the part displaced by a flight, and that pose must not
    // become the resting one.
    if (!m_HasRestingPose) {
        m_InitialPosition = transform.LocalPosition();
        m_InitialRotation = transform.LocalEulerAngles();
        m_HasRestingPose = true;
    }
    transform.SetLocalPosition(m_InitialPosition);
    transform.SetLocalEulerAngles(m_InitialRotation);
    IsActive = true;
}

void WZBreakableObject::BreakWithVelocity(engine::Vec3 velocity, engine::Vec3 rotVelocity) {
    IsActive = false;
    StartRoutine(Break(velocity, rotVelocity));
}

engine::Routine WZBreakableObject::Break(engine::Vec3 velocity, engine::Vec3 rotVelocity) {
    while (!IsActive) {
        const float dt = engine::Time::DeltaTime();
        GetTransform().Translate(velocity * dt);
        GetTransform().Rotate(rotVelocity * dt);
        // Applied after the move, so it counts from the next frame; 0.02 s takes about 0.148 off
        // the upward speed.
        velocity.y += kGravity * dt;
        AWAIT(engine::EndOfFrame());
    }
}
