/*
 * Places the camera once per frame in one of two ways: a one-second glide to a fixed pose, or a
 * damped trail behind the target. Both write the same transform, so LateUpdate steps the glide
 * first and follows only when the glide does not hold the camera. TempData::InCutscene is raised
 * when a glide starts and lowered when it completes.
 */
#include "runner/camera/csSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "save/TempData.h"

namespace {

// Moves an angle toward another the short way round, by a fraction of the gap.
float LerpAngle(float from, float to, float fraction) {
    // The remainder folds the gap into -180 to 180: from 350 to 10 the raw gap of -340 becomes 20.
    const float gap = std::remainder(to - from, 360.0f);
    return from + gap * std::clamp(fraction, 0.0f, 1.0f);
}

float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

// The normalised blend of two rotations, taking the short way.
engine::Quat Nlerp(engine::Quat from, engine::Quat to, float fraction) {
    // A quaternion and its negative are the same rotation, but blending across opposite signs
    // would turn the long way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

}  // namespace

void csSmoothFollow::Start() { m_Distance = TargetDistance; }

void csSmoothFollow::SetNewTarget(engine::Transform* newTarget) {
    target = newTarget ? &newTarget->Owner() : nullptr;
}

void csSmoothFollow::SetLerp(engine::Vec3 position, engine::Vec3 eulerDegrees) {
    lerping = true;
    lerpTime = 0;
    lerpPos = position;
    lerpRot = engine::Euler(eulerDegrees);
    startLerpPos = GetTransform().Position();
    startLerpRot = GetTransform().Rotation();
    TempData::InCutscene = true;
}

void csSmoothFollow::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (StepGlide(dt)) return;
    if (engine::GameObject* followed = target.Get()) Follow(followed->GetTransform(), dt);
}

bool csSmoothFollow::StepGlide(float dt) {
    if (!lerping) return false;
    lerpTime += dt;
    const float fraction = float(std::min(lerpTime / kLerpSeconds, 1.0));
    GetTransform().SetPosition(glm::mix(startLerpPos, lerpPos, fraction));
    GetTransform().SetRotation(Nlerp(startLerpRot, lerpRot, fraction));
    if (lerpTime < kLerpSeconds) return true;
    lerping = false;
    TempData::InCutscene = false;
    // The finishing frame returns false too, so with a target the follow step replaces the end
    // pose at once.
    return false;
}

void csSmoothFollow::Follow(engine::Transform& followed, float dt) {
    engine::Transform& self = GetTransform();
    // Damping starts from the camera's own present yaw, so whatever turned the camera last is
    // where the trail resumes.
    const float yaw =
        LerpAngle(self.EulerAnglesWorld().y, followed.EulerAnglesWorld().y, rotationDamping * dt);
    m_Distance = std::min(Lerp(m_Distance, TargetDistance, distanceDamping * dt), MaxDistance);
    const engine::Vec3 behind = engine::Euler(0, yaw, 0) * engine::kForward * m_Distance;
    self.SetPosition(followed.Position() - behind + engine::kUp * height);
    self.LookAt(followed.Position());
}
