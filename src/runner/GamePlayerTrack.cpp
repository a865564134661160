// The runner's place on the track: a cell, a fraction of the way through it, a lane and a
// height, turned into the model's pose once a step; the move from cell to cell; and what is tied
// to the pose (the camera's lean, the ground shadow, the far backdrop).
#include <algorithm>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "runner/GamePlayer.h"
#include "runner/camera/GameCamera.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/motion/TrailEmitter.h"
#include "save/TempData.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

constexpr float kHalfCell = GamePlayer::kCellLength / 2;
// The title's pet stands here; a run starts behind this line and waits on it.
constexpr float kStartLineZ = -5.89f;
// While a super boost has more than this left, the pet rides on the ground line.
constexpr float kGroundLineBoostFrom = 2;
// The camera leans after the pet's lane, a little less far.
constexpr float kLeanShare = 0.9f;
constexpr float kLeanRate = 8;
// The ground shadow: found from just above the feet, grown with the height above the ground.
constexpr float kShadowRayLift = 0.55f;
constexpr float kShadowRayLength = 100;
constexpr float kShadowLift = 0.01f;
constexpr float kShadowGrowth = 0.45f;
// The ground ray's distance that still counts as standing.
constexpr float kOnGround = 0.56f;
constexpr float kOnSlideSurface = 0.75f;
constexpr float kOnGroundAutopilot = 1.25f;
constexpr float kBackdropAhead = 130;

// The yaw of a compass heading; the other headings keep the last yaw.
std::optional<float> HeadingYaw(enCellDir direction) {
    switch (direction) {
        case enCellDir::North:
            return 0.0f;
        case enCellDir::East:
            return 90.0f;
        case enCellDir::West:
            return 270.0f;
        case enCellDir::South:
            return 180.0f;
        default:
            return std::nullopt;
    }
}

bool IsCompass(enCellDir direction) { return HeadingYaw(direction).has_value(); }

}  // namespace

engine::Vec3 GamePlayer::Vec3Forward() const { return ForwardOf(m_PlayerDirection); }
engine::Vec3 GamePlayer::Vec3Left() const {
    const engine::Vec3 forward = Vec3Forward();  // a quarter turn to the left of it
    return {-forward.z, 0, forward.x};
}
engine::Vec3 GamePlayer::Vec3Right() const { return -Vec3Left(); }

void GamePlayer::UpdatePosition(float step) {
    if (m_PlayerDirection != newDirection) {
        if (const auto yaw = HeadingYaw(m_PlayerDirection)) yRotation = *yaw;
        newDirection = m_PlayerDirection;
    }
    const stCell* cell = TempData::PlayerCurrentCell.get();
    if (!cell) return;
    Position = cell->CellPosition;
    const float along = TempData::PlayerTimer * kCellLength - kHalfCell;
    switch (m_PlayerDirection) {
        case enCellDir::North:
            Position.z += along;
            break;
        case enCellDir::East:
            Position.x += along;
            break;
        case enCellDir::West:
            Position.x -= along;
            break;
        case enCellDir::South:
            Position.z -= along;
            break;
        default:
            break;
    }
    Position.z = std::max(Position.z, kStartLineZ);
    const engine::Quat rotation = engine::Euler(playerMovement->GetXRot(), yRotation, 0);

    Position.y = 0;
    engine::Transform& model = m_PlayerObject->GetTransform();
    playerMovement->UpdatePlayerMovement(step, *this, *playerAnim,
                                         m_PlayerObject->GetComponent<engine::Animation>());
    if (TempData::SuperBoostTime > kGroundLineBoostFrom) Position.y = 0;
    model.SetPosition(Position);
    model.SetRotation(rotation);

    Position.x = 0;
    gameCamera->UpdatePosition(Position, rotation, IsOnGround(), step, m_CameraSmoothFollow.Get());
    UpdateLeanCamera(step);
    StartSuperBoostIfAsked();
}

void GamePlayer::UpdateLeanCamera(float step) {
    const float tilt = playerMovement->m_tilt;
    lerpCameraX += (tilt * kLeanShare - lerpCameraX) * std::clamp(step * kLeanRate, 0.0f, 1.0f);
    gameCamera->Translate(engine::kRight * lerpCameraX * kLeanShare);

    const engine::Vec3 at = m_PlayerObject->GetTransform().Position();
    if (checkSides) m_MovingLeft ? CheckLeft(at) : CheckRight(at);

    engine::GameObject* shadow = m_PlayerShadow.Get();
    if (!shadow) return;
    engine::Transform& place = shadow->GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(at + engine::Vec3{0, kShadowRayLift, 0}, -engine::kUp,
                                  kShadowRayLength, m_ShadowCollisionMask, hit)) {
        place.SetPosition({at.x, 0, at.z});
        return;
    }
    place.SetPosition(hit.Point + engine::Vec3{0, kShadowLift, 0});
    place.SetLocalScale(shadowScale * (hit.Distance + kShadowGrowth));
    place.SetRotation(engine::Quat{engine::kUp, glm::normalize(hit.Normal)});
}

void GamePlayer::UpdateDistance() {
    if (TempData::PlayerTimer >= 1) {
        TempData::AddDistanceToRun(kCellMetres);
        TempData::PlayerTimer = 0;  // what lay beyond the cell's end is dropped
        const std::shared_ptr<stCell> left = TempData::PlayerCurrentCell;
        if (left && left->RezUsedOnCell) {
            ++TempData::ResurrectionsThisRun;
            TempData::ResurrectionTimeLeft = 0;
            TempData::IsResurrectionActive = false;
            TempData::IsSuperResurrectionActive = false;
        }
        if (left && IsCompass(left->CellDirection))
            TempData::PlayerCurrentCell = left->GetNextCell();
    }
    if (!TempData::PlayerCurrentCell) {
        csVelloway* velloway = m_Velloway.Get();
        if (velloway && !velloway->m_cells.empty())
            TempData::PlayerCurrentCell = velloway->m_cells.front();
        m_PlayerDirection = enCellDir::North;
    }
    if (stCell* cell = TempData::PlayerCurrentCell.get()) cell->Visited = true;
}

bool GamePlayer::ShouldInstaDrop() {
    const engine::GameObject* ground =
        playerMovement ? playerMovement->m_GroundRayCast.HitObject() : nullptr;
    onSlide = ground && ground->CompareTag("Slide");
    return onSlide;
}

void GamePlayer::EndActiveTrail() {
    if (Trails::TrailEmitter* emitter = trailEmmiter.Get(); emitter && emitter->Active())
        emitter->EndTrail();
}

bool GamePlayer::IsOnGround() {
    if (!playerMovement) return true;
    const bool slideSurface = ShouldInstaDrop();
    const float limit = isAI ? kOnGroundAutopilot : slideSurface ? kOnSlideSurface : kOnGround;
    // A ground ray that met nothing reads as distance 0: standing.
    const bool grounded = playerMovement->m_GroundRayCast.Distance <= limit;
    if (!grounded) EndActiveTrail();
    return grounded;
}

void GamePlayer::UpdateBackPlanePosition() {
    engine::GameObject* backdrop = backPlane.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!backdrop || !camera) return;
    backdrop->GetTransform().SetPosition(camera->GetTransform().Position() +
                                         engine::kForward * kBackdropAhead);
}
