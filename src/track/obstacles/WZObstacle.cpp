/*
 * Runs one obstacle from placement to recycling: the constructor poses a model on its cell,
 * OnUpdate shows it and moves it along the definition's nodes, and Release gives the model back to
 * the pool. The step methods change just m_AnimationPosition, an offset from the cell already
 * turned to its heading, and m_AnimationRotation; OnUpdate then writes both to the transform. The
 * definition and the cell are kept by address, so they must stay alive until Release.
 */
#include "track/obstacles/WZObstacle.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtx/norm.hpp>

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "save/TempData.h"
#include "track/ObstacleOverride.h"
#include "track/PoolingManager.h"
#include "track/SmashObstacle.h"
#include "track/stCell.h"

namespace {

// Harmful obstacle colliders stand on the default layer.
constexpr int kObstacleLayer = 0;

// Each setting is either assigned or reset, never skipped, because a pooled model may still carry
// the choices of its last obstacle.
void ApplyOverride(ObstacleOverride& marker, const WZObstacleDefinition& definition) {
    using Definition = WZObstacleDefinition;
    if (definition.animationToPlay == Definition::AnimationType::DEFAULT)
        marker.ResetAnimationToDefault();
    else
        marker.animationToPlay = definition.animationToPlay;
    if (definition.idleSoundToPlay != Definition::IdleSound::DEFAULT)
        marker.idleSoundToPlay = definition.idleSoundToPlay;
    else
        marker.ResetIdleSoundToDefault();
    if (definition.hitSoundToPlay != Definition::HitSound::DEFAULT)
        marker.hitSoundToPlay = definition.hitSoundToPlay;
    else
        marker.ResetHitSoundToDefault();
}

}  // namespace

// Throws when there is no scene object or no position node, since node 0 is the resting place. The
// finished obstacle is inactive until OnUpdate finds the runner near.
WZObstacle::WZObstacle(std::shared_ptr<ZQManagedObject> model,
                       const WZObstacleDefinition& definition, stCell& cell)
    : ObstacleDefinition(&definition), ObjectMesh(std::move(model)), m_ParentCell(&cell) {
    engine::GameObject* object = ObjectMesh ? ObjectMesh->SceneObject() : nullptr;
    if (!object) throw std::invalid_argument("Obstacle was created without any mesh data!");
    if (definition.PositionNodes.empty())
        throw std::invalid_argument(
            fmt::format("Obstacle ({}) has no rest position to stand on", object->Name()));
    // A path of this obstacle's own replaces whatever tween the model came with.
    if (auto* tween = object->GetComponent<engine::TweenPosition>())
        engine::GameObject::Destroy(tween);

    engine::Transform& transform = object->GetTransform();
    // PositionForNode reads the definition and the parent cell, so both must be set before this
    // call.
    m_AnimationPosition = PositionForNode(0);
    transform.SetPosition(cell.CellPosition + m_AnimationPosition);
    // Without rotation nodes the model still has to turn with its cell, so a zero rotation goes
    // through the same heading step.
    m_AnimationRotation =
        definition.RotationNodes.empty() ? RotReOrient(engine::Vec3{0}) : RotationForNode(0);
    transform.SetRotation(engine::Euler(m_AnimationRotation));

    if (auto* marker = object->GetComponent<ObstacleOverride>()) ApplyOverride(*marker, definition);
    // A model smashed on an earlier cell comes back whole.
    if (auto* smash = object->GetComponent<SmashObstacle>()) smash->Restore();

    m_AudioSource = object->GetComponentInChildren<engine::AudioSource>(true);
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        const bool idles = definition.idleSoundToPlay != WZObstacleDefinition::IdleSound::DEFAULT;
        source->SetEnabled(idles);
        if (idles) {
            source->SetLoop(true);
            source->Play();
        }
    }
    m_ObjectCollider = object->GetComponentInChildren<engine::BoxCollider>(true);

    object->SetActive(false);
    canMove = true;
    // Both cases set the volume, because a reused model's source may still be at 0 from an earlier
    // muting.
    if (AudioManager::SFXMuted)
        Mute();
    else
        UnMute();
}

engine::Vec3 WZObstacle::ReOrient(engine::Vec3 offset) const {
    return ReOrient(offset, m_ParentCell->CellDirection);
}

engine::Vec3 WZObstacle::RotReOrient(engine::Vec3 euler) const {
    return RotReOrient(euler, m_ParentCell->CellDirection);
}

// Turns an offset by quarter turns about y, swapping and negating x and z, which adds no rounding.
// {1.5, 0, 10} becomes {10, 0, -1.5} for East, {-1.5, 0, -10} for South and {-10, 0, 1.5} for
// West.
engine::Vec3 WZObstacle::ReOrient(engine::Vec3 offset, enCellDir heading) {
    switch (heading) {
        case enCellDir::East:
            return {offset.z, offset.y, -offset.x};
        case enCellDir::South:
            return {-offset.x, offset.y, -offset.z};
        case enCellDir::West:
            return {-offset.z, offset.y, offset.x};
        default:
            return offset;
    }
}

// The yaw is not wrapped at 360. Every node of an obstacle gets the same yaw, so the differences
// between nodes stay as defined.
engine::Vec3 WZObstacle::RotReOrient(engine::Vec3 euler, enCellDir heading) {
    return euler + engine::Vec3{0, YawDegrees(heading), 0};
}

engine::Vec3 WZObstacle::PositionForNode(std::size_t i) const {
    return ReOrient(ObstacleDefinition->PositionNodes.at(i));
}

engine::Vec3 WZObstacle::RotationForNode(std::size_t i) const {
    return RotReOrient(ObstacleDefinition->RotationNodes.at(i));
}

// Compares world z alone and drops the sign: with the runner at 100, obstacles at 70 and 130 are
// both 30 away.
float WZObstacle::DistanceToRunner() const {
    return std::abs(TempData::PlayerPosition.z - ObjectMesh->Transform()->Position().z);
}

void WZObstacle::FailWrapMode() const {
    throw std::runtime_error(
        fmt::format("Wrap mode not set correctly for obstacle ({})", ObjectMesh->Name()));
}

void WZObstacle::OnUpdate() {
    if (!ObjectMesh) throw std::runtime_error("Obstacle was created without any mesh data!");
    engine::Transform* transform = ObjectMesh->Transform();
    if (!transform) return;
    // This only ever shows the model; moving out of range again does not hide it.
    if (DistanceToRunner() < kShowDistance) transform->Owner().SetActive(true);

    const WZObstacleDefinition& definition = *ObstacleDefinition;
    const float dt = engine::Time::DeltaTime();
    // A single node is just the resting place, so movement needs two. The step methods rely on
    // this check.
    if (definition.MovementActivationDistance > DistanceToRunner() && canMove &&
        definition.PositionNodes.size() >= 2) {
        switch (definition.NodeWrapMode) {
            case ObstacleWrapMode::PingPong:
                PingPongStep(dt);
                break;
            case ObstacleWrapMode::Loop:
                LoopStep(dt);
                break;
            case ObstacleWrapMode::Once:
                OnceStep(dt);
                break;
            default:
                FailWrapMode();
        }
        transform->SetPosition(m_ParentCell->CellPosition + m_AnimationPosition);
    }
    // The distance is measured afresh, so it includes any movement made just above.
    if (definition.RotationActivationDistance > DistanceToRunner() && canMove) {
        if (definition.RotationNodes.size() >= 2) {
            // Two or more rotation nodes are stepped one way, so inside this distance any mode but
            // Once throws.
            if (definition.NodeWrapMode != ObstacleWrapMode::Once) FailWrapMode();
            OneWayRotationStep(dt);
        }
        transform->SetRotation(engine::Euler(m_AnimationRotation));
    }
}

bool WZObstacle::StepTowards(engine::Vec3& at, engine::Vec3 target, float speed, float dt) const {
    const engine::Vec3 toTarget = target - at;
    const float distance2 = glm::length2(toTarget);
    // The guard avoids dividing by zero when already on the target; the zero step then counts as
    // an arrival.
    const engine::Vec3 step =
        distance2 > 0 ? toTarget / std::sqrt(distance2) * speed * dt : engine::Vec3{0};
    if (glm::length2(step) >= distance2) {
        at = target;
        return true;
    }
    at += step;
    return false;
}

// The index stops at the node count, which marks the path as finished. Speed scales with the
// runner's, so 0.5 at a run speed of 12 gives 6 units a second.
void WZObstacle::OnceStep(float dt) {
    const auto& nodes = ObstacleDefinition->PositionNodes;
    if (m_CurrentMovementNode >= int(nodes.size())) return;
    const float speed = ObstacleDefinition->MovementSpeed * TempData::PlayerRunSpeed;
    if (StepTowards(m_AnimationPosition, PositionForNode(std::size_t(m_CurrentMovementNode)), speed,
                    dt))
        ++m_CurrentMovementNode;
}

// There may be fewer rotation nodes than position nodes; a position node without a partner leaves
// the rotation as it is.
void WZObstacle::ArriveAt(std::size_t node) {
    if (node < ObstacleDefinition->RotationNodes.size())
        m_AnimationRotation = RotationForNode(node);
}

void WZObstacle::BlendRotationTowards(std::size_t node, float dt) {
    if (node >= ObstacleDefinition->RotationNodes.size()) return;
    // Covers a share of what remains, so the turn slows as it nears the node: speed 5 and dt 0.02
    // give a tenth per frame. The clamp keeps a long frame from overshooting, and ArriveAt sets
    // the exact rotation at the end.
    const float blend = std::clamp(dt * ObstacleDefinition->RotationSpeed, 0.0f, 1.0f);
    m_AnimationRotation = glm::mix(m_AnimationRotation, RotationForNode(node), blend);
}

// The step shared by Loop and PingPong; unlike OnceStep it ignores the run speed. The caller
// chooses the next node when this returns true.
bool WZObstacle::LoopArrival(float dt) {
    const auto node = std::size_t(m_CurrentMovementNode);
    if (!StepTowards(m_AnimationPosition, PositionForNode(node), ObstacleDefinition->MovementSpeed,
                     dt)) {
        BlendRotationTowards(node, dt);
        return false;
    }
    ArriveAt(node);
    return true;
}

void WZObstacle::LoopStep(float dt) {
    if (!LoopArrival(dt)) return;
    // After the last node the obstacle heads straight back to node 0.
    if (++m_CurrentMovementNode >= int(ObstacleDefinition->PositionNodes.size()))
        m_CurrentMovementNode = 0;
}

void WZObstacle::PingPongStep(float dt) {
    if (!LoopArrival(dt)) return;
    const int count = int(ObstacleDefinition->PositionNodes.size());
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
    // The index has gone one past the end, so stepping back two aims at the neighbour of the node
    // just reached. With three nodes the targets run 0, 1, 2, 1, 0, 1; a single node would give -1
    // here.
    if (m_CurrentMovementNode >= count) {
        m_CurrentMovementNode -= 2;
        m_PingPong = !m_PingPong;
    } else if (m_CurrentMovementNode < 0) {
        m_CurrentMovementNode += 2;
        m_PingPong = !m_PingPong;
    }
}

// Treats the Euler angles as a point moving in a straight line, so the speed is in degrees a
// second: 10 at a run speed of 12 turns 180 degrees in 1.5 seconds.
void WZObstacle::OneWayRotationStep(float dt) {
    if (m_CurrentRotationNode >= int(ObstacleDefinition->RotationNodes.size())) return;
    const float speed = ObstacleDefinition->RotationSpeed * TempData::PlayerRunSpeed;
    if (StepTowards(m_AnimationRotation, RotationForNode(std::size_t(m_CurrentRotationNode)), speed,
                    dt))
        ++m_CurrentRotationNode;
}

engine::Transform* WZObstacle::CheckIfCollides(engine::Vec3 point) const {
    engine::BoxCollider* collider = m_ObjectCollider.Get();
    // A collider on another layer never counts as a hit, even when it holds the point.
    if (!collider || collider->Owner().Layer() != kObstacleLayer) return nullptr;
    return collider->WorldBounds().Contains(point) ? &collider->GetTransform() : nullptr;
}

void WZObstacle::Mute() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(0);
}

void WZObstacle::UnMute() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(1);
}

void WZObstacle::Pause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Pause();
}

void WZObstacle::UnPause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->UnPause();
}

// Nothing here undoes this for the current obstacle; the constructor enables the source again when
// the model is reused with an idle sound.
void WZObstacle::StopIdleSounds() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetEnabled(false);
}

// The model goes to the pool before the pointer is dropped. The audio and collider handles are
// cleared because another obstacle may take the model next; afterwards the sound calls do nothing,
// CheckIfCollides returns null and OnUpdate throws.
void WZObstacle::Release() {
    PoolingManager::Recycle(ObjectMesh);
    ObjectMesh.reset();
    ObstacleDefinition = nullptr;
    m_ParentCell = nullptr;
    m_AudioSource = nullptr;
    m_ObjectCollider = nullptr;
}
