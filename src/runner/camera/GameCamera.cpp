#include "runner/camera/GameCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "runner/GamePlayer.h"
#include "runner/camera/csSmoothFollow.h"
#include "save/TempData.h"
#include "track/PoolingManager.h"

namespace {

const engine::Vec3 kTargetStart{0, 0.25f, -0.1f};  // from the runner, before the first step
// The look-at point rides this far above and ahead of the smoothed ground height.
const engine::Vec3 kLookAbove{0, 1, 0.4f};
constexpr float kHeightRate = 3.6f;  // per second toward the height aimed for
constexpr float kFallRate = 6;       // when the runner drops below its last ground: keep up
// A super boost pushes the look-at point forward, and eases it back over its last half second.
constexpr float kBoostPush = 0.8f;
constexpr float kBoostFullFrom = 2;
constexpr float kBoostEaseFrom = 1.5f;
constexpr float kFollowHeight = 0.89f;  // of the camera above the look-at point
// The camera keeps its height through an ordinary jump (its top is 1.06 up), but a ramp's or a
// spring's throw would carry the pet off the top of the picture: the camera rises with the pet
// once the feet stand higher than this above the height it aims for.
constexpr float kJumpRoom = 1.1f;
// Coins nearer the lens than the pet, less its reach for them (a coin is taken within 1 along
// the track), are not drawn: missed ones would pass between the camera and the pet and fill the
// picture.
constexpr float kPickupReach = 1;
constexpr std::uint32_t kPickupLayers = 1u << GamePlayer::COIN_LAYER;

float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

engine::Vec3 BoostPush(float superBoostTime) {
    if (superBoostTime > kBoostFullFrom) return {0, 0, kBoostPush};
    if (superBoostTime > kBoostEaseFrom)
        return {0, 0, (superBoostTime - kBoostEaseFrom) * 2 * kBoostPush};
    return engine::Vec3{0};
}

}  // namespace

void GameCamera::CreateNewCameraTarget(const engine::Transform& runner) {
    engine::GameObject& lookAt = engine::GameObject::Create("Camera Lookat");
    cameraTarget = std::make_shared<ZQManagedObject>(lookAt);
    lookAt.GetTransform().SetPosition(runner.Position() + kTargetStart);
}

void GameCamera::UpdatePosition(engine::Vec3 targetPosition, engine::Quat rotation, bool onGround,
                                float dt, csSmoothFollow* follow) {
    engine::Transform* target = CameraTarget();
    if (!target) return;
    target->SetRotation(rotation);
    camHeight = 0;

    float aimed = prevGround;
    float rate = kHeightRate;
    if (jumpUp) {
        aimed = playerHeight;
        jumpUp = false;
    } else if (onGround) {
        prevGround = playerHeight = aimed = targetPosition.y;
    } else if (targetPosition.y < prevGround) {
        playerHeight = aimed = targetPosition.y;
        rate = kFallRate;
    } else {
        playerHeight = aimed = prevGround;
    }
    m_CurrentCameraHeight =
        std::max(Lerp(m_CurrentCameraHeight, aimed, rate * dt), targetPosition.y - kJumpRoom);

    target->SetPosition({targetPosition.x, m_CurrentCameraHeight, targetPosition.z});
    m_BoostMod = BoostPush(TempData::SuperBoostTime);
    Translate(m_BoostMod);
    Translate(kLookAbove);

    currentFOV = Lerp(currentFOV, runningFOV, dt);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->SetFieldOfView(currentFOV);
        // Only once the camera trails the pet: from the title's pose the pet is no measure.
        const engine::Transform& eye = camera->GetTransform();
        const float petDepth = glm::dot(targetPosition - eye.Position(), eye.Forward());
        if (follow && !follow->Lerping())
            camera->SetNearCull(kPickupLayers, petDepth - kPickupReach);
        else
            camera->SetNearCull(0, 0);
    }
    if (follow) follow->height = camHeight + kFollowHeight;
}

void GameCamera::Translate(engine::Vec3 offset) {
    if (engine::Transform* target = CameraTarget())
        target->Translate(target->TransformDirection(offset));
}

void GameCamera::Cleanup() {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetNearCull(0, 0);
    if (!cameraTarget) return;
    PoolingManager::Recycle(cameraTarget->SceneObject());
    cameraTarget.reset();
}
