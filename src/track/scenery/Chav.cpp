/*
 * Moves one pedestrian through its life: OnStart places it and resets what an earlier smash
 * changed, the walking step carries it against the cell's heading, and the smashed steps throw it
 * ahead while it shrinks. The steps move from m_Position and take their axis from Direction. Once
 * it has shrunk enough, ChavActive goes false, which is the manager's sign to put it aside for
 * reuse.
 */
#include "track/scenery/Chav.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "save/TempData.h"
#include "track/PoolingManager.h"
#include "track/stCell.h"

namespace {

constexpr float kLaneStep = 0.27f;       // across the cell, on one of three paths
constexpr float kSlotSpacing = 7.998f;   // five slots along the cell
constexpr float kSmashDrift = 0.5f;      // sideways, either way, at most
constexpr float kShadowHeight = 0.001f;  // just above the ground
constexpr engine::Vec3 kOffscreen{-10000, -10000, -10000};

}  // namespace

void Chav::SetPosition(engine::Vec3 position) {
    // The steps start from this copy, not from the transform, so a move made around SetPosition is
    // lost at the next step.
    m_Position = position;
    GetTransform().SetPosition(position);
}

engine::Vec3 Chav::Forward() const { return ForwardOf(Direction); }

engine::MeshRenderer* Chav::Renderer() const {
    return Owner().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

void Chav::OnStart(engine::Vec3 cellPosition, enCellDir direction, int slot) {
    const float lateral = float(engine::Random::Range(-1, 2)) * kLaneStep;
    // Slot 0 is half a cell below the centre on the world axis, and each slot adds 7.998,
    // whichever way along that axis the cell heads.
    const float along = float(slot) * kSlotSpacing - stCell::kLength / 2;
    GetTransform().SetEulerAngles({0, YawDegrees(direction), 0});
    const bool northSouth = direction == enCellDir::North || direction == enCellDir::South;
    SetPosition(cellPosition +
                (northSouth ? engine::Vec3{lateral, 0, along} : engine::Vec3{along, 0, lateral}));
    GetTransform().SetLocalScale(engine::Vec3{1});
    RandomSmashDirection = engine::Random::Range(-kSmashDrift, kSmashDrift);
    Smashed = AttackAnimationApplied = false;
    Direction = direction;
    SmashYSpeed = InitialSmashYSpeed;
    if (auto* animation = Owner().GetComponentInChildren<engine::Animation>())
        if (animation->State("run")) animation->Play("run");
    // The shadow waits out of sight until SetShadowAtChavPosition first places it.
    if (ShadowTemplate) m_ShadowObject = PoolingManager::Create(ShadowTemplate, kOffscreen);
    ChavActive = true;
    m_SmashTime = 0;
    m_SmashScale = 1;
}

void Chav::UpdateWalkingPosition(float dt) { SetPosition(m_Position - Forward() * Speed * dt); }

// The upward speed falls from 2 by 2 a second, so the rise ends after about one second. At run
// speed 10 the pedestrian flies ahead at 17, drawing away from the runner at 7.
void Chav::UpdateSmashedPosition(float dt) {
    SmashYSpeed -= SmashYGravity * dt;
    const engine::Vec3 sideways = glm::cross(engine::kUp, Forward());
    SetPosition(m_Position + Forward() * (TempData::PlayerRunSpeed + SmashSpeed) * dt +
                engine::kUp * SmashYSpeed * dt + sideways * RandomSmashDirection * dt);
}

void Chav::UpdateSmashedSize(float dt) {
    m_SmashTime += dt;
    // The scale is one minus the seconds since the smash, so it passes kGoneScale after about 0.9
    // s.
    m_SmashScale = glm::mix(1.0f, 0.0f, std::clamp(m_SmashTime, 0.0f, 1.0f));
    GetTransform().SetLocalScale(engine::Vec3{m_SmashScale});
    if (m_SmashScale <= kGoneScale) SetInactiveAfterSmash();
}

// The model's renderer stays on here; ChavManager::OnUpdate turns it off when it finds ChavActive
// false.
void Chav::SetInactiveAfterSmash() {
    ChavActive = false;
    SetShadowOffscreen();
}

void Chav::SetShadowOffscreen() {
    PoolingManager::Recycle(m_ShadowObject);
    m_ShadowObject.reset();
}

// Only x and z follow the pedestrian, so the shadow stays on the ground while a smashed one rises.
void Chav::SetShadowAtChavPosition() {
    if (engine::Transform* shadow = m_ShadowObject ? m_ShadowObject->Transform() : nullptr)
        shadow->SetPosition({m_Position.x, kShadowHeight, m_Position.z});
}

// Only shows the model; ChavActive stays false until OnStart.
void Chav::SetObjectActive() {
    if (engine::MeshRenderer* renderer = Renderer()) renderer->SetEnabled(true);
}

void Chav::SetObjectInactive() {
    ChavActive = false;
    if (engine::MeshRenderer* renderer = Renderer()) renderer->SetEnabled(false);
}
