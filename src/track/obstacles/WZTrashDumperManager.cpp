/*
 * Lays out a truck's path from a start cell, waits for the runner to reach that cell, then drives
 * the truck from node to node while trash arcs off behind it. Starting fills the position and
 * rotation nodes, which share the index m_CurrentNode; the update then moves the truck, starts
 * throws and flies the pieces, in that order. m_AnimationPosition holds where the truck is: it is
 * copied to the model, and throws start from it. Past the last node, or on Release, the models go
 * back to the pool and the state is reset for the next start.
 */
#include "track/obstacles/WZTrashDumperManager.h"

#include <span>

#include <glm/gtx/norm.hpp>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "save/TempData.h"
#include "track/PoolingManager.h"
#include "track/obstacles/WZObstacle.h"
#include "track/stCell.h"

namespace {

// The truck's path: four cells on, pulled back a little before the turn, then off to the side.
constexpr int kCellsDriven = 4;
constexpr float kTurnStart = 5.7128572f;
constexpr float kTurnAcross = 3.999f;
constexpr float kOffSide = 39.99f;
// It sways a few degrees about its forward axis while it drives, and turns off in two steps.
constexpr int kSwayDegrees = 5;
constexpr float kFirstTurn = 60;
constexpr float kSecondTurn = 120;
constexpr float kTurnBlend = 15;  // per second and per unit of run speed
constexpr float kArrived = 0.00001f;

// A piece of trash flies up a little and lands just behind and beside the truck.
constexpr float kLiftMin = 0.2f, kLiftMax = 0.8f;
constexpr float kSideStep = 0.24f;
constexpr float kBackMin = 0.25f, kBackMax = 1;
// Arc progress per second, so a flight from 0 to 1 takes between a third and half a second.
constexpr float kPieceSpeedMin = 2, kPieceSpeedMax = 3;
constexpr float kScaleMin = 0.75f, kScaleMax = 1.5f;
// The negative x mirrors the model.
constexpr engine::Vec3 kPieceScale{-5, 5, 5};
constexpr float kPieceTilt = -90;
constexpr float kThrowGapMin = 0.25f, kThrowGapMax = 1;

}  // namespace

// The static entry points do nothing while no manager is registered in m_Instance.
void WZTrashDumperManager::OnUpdate() {
    if (WZTrashDumperManager* manager = m_Instance.Get()) manager->UpdateDumper();
}

void WZTrashDumperManager::CreateDumper(const std::shared_ptr<stCell>& cell) {
    if (WZTrashDumperManager* manager = m_Instance.Get()) manager->StartDumper(cell);
}

void WZTrashDumperManager::Release() {
    if (WZTrashDumperManager* manager = m_Instance.Get()) manager->ReleaseDumper();
}

engine::Vec3 WZTrashDumperManager::Turned(engine::Vec3 offset) const {
    return WZObstacle::ReOrient(offset, m_Heading);
}

engine::Vec3 WZTrashDumperManager::TurnedEuler(engine::Vec3 euler) const {
    return WZObstacle::RotReOrient(euler, m_Heading);
}

// Expects the state ReleaseDumper leaves: m_CurrentNode and m_CanSpawnObstacle are not reset here.
void WZTrashDumperManager::StartDumper(const std::shared_ptr<stCell>& cell) {
    m_HasHitPlayerCell = false;
    m_DumperObject = PoolingManager::Create(DumperTemplate, cell->CellPosition);
    if (const engine::Transform* truck = m_DumperObject ? m_DumperObject->Transform() : nullptr) {
        m_AnimationPosition = truck->Position();
        m_AnimationRotation = truck->EulerAnglesWorld();
    }
    m_StartCell = cell;
    // Turned and TurnedEuler read m_Heading, so it must be set before the nodes are built.
    m_Heading = cell->CellDirection;

    PositionNodes.assign(1, cell->CellPosition);
    for (int i = 0; i < kCellsDriven; ++i)
        PositionNodes.push_back(PositionNodes.back() + Turned({0, 0, stCell::kLength}));
    // The fifth node is pulled back and the sixth makes up the distance. With cell length L and a
    // North heading, (x, z) from the start runs (0, 0), (0, L), (0, 2L), (0, 3L), (0, 4L - 5.71),
    // (4.0, 4L), (43.99, 4L).
    PositionNodes.back() -= Turned({0, 0, kTurnStart});
    PositionNodes.push_back(PositionNodes.back() + Turned({kTurnAcross, 0, kTurnStart}));
    PositionNodes.push_back(PositionNodes.back() + Turned({kOffSide, 0, 0}));

    RotationNodes.clear();
    // Five sways and two turns give seven rotations, one for each position node.
    for (int i = 0; i <= kCellsDriven; ++i)
        RotationNodes.push_back(
            TurnedEuler({0, 0, float(engine::Random::Range(-kSwayDegrees, kSwayDegrees))}));
    RotationNodes.push_back(TurnedEuler({0, kFirstTurn, 0}));
    RotationNodes.push_back(TurnedEuler({0, kSecondTurn, 0}));
    m_ObstacleObjects.clear();
}

void WZTrashDumperManager::UpdateDumper() {
    if (!m_DumperObject) return;
    // The flag latches: once the runner has reached the start cell, the truck drives on even after
    // that cell is gone.
    if (!m_HasHitPlayerCell) {
        const std::shared_ptr<stCell> start = m_StartCell.lock();
        if (!start || TempData::PlayerCurrentCell != start) return;
        m_HasHitPlayerCell = true;
    }
    const float dt = engine::Time::DeltaTime();
    if (m_CurrentNode >= int(PositionNodes.size())) {
        // Releasing empties the node lists, so the update must return before DriveStep indexes
        // them. Pieces still in flight go back with the truck.
        ReleaseDumper();
        return;
    }
    DriveStep(dt);
    // A throw adds to m_ObstacleObjects, so it is started before the loop, which holds references
    // into that vector.
    if (m_CanSpawnObstacle) StartRoutine(Throw());
    for (TrashObstacle& piece : m_ObstacleObjects) UpdatePiece(piece, dt);
}

void WZTrashDumperManager::DriveStep(float dt) {
    const auto node = std::size_t(m_CurrentNode);
    const engine::Vec3 target = PositionNodes[node];
    const engine::Vec3 toNode = target - m_AnimationPosition;
    const float distance2 = glm::length2(toNode);
    // A zero vector cannot be normalized, so a truck already on its node gets a zero step and
    // counts as arrived below.
    const engine::Vec3 step = distance2 > 0
                                  ? glm::normalize(toNode) * TempData::PlayerRunSpeed * Speed * dt
                                  : engine::Vec3{0};
    // Squared lengths compare the same way without roots. A step that would reach or pass the node
    // lands on it, and the rest of the step is dropped, so at most one node is reached per frame.
    if (glm::length2(step) >= distance2 || distance2 < kArrived * kArrived) {
        m_AnimationPosition = target;
        if (node < RotationNodes.size()) m_AnimationRotation = RotationNodes[node];
        ++m_CurrentNode;
    } else {
        m_AnimationPosition += step;
        if (node < RotationNodes.size()) {
            // At run speed 2 and dt 1/60 the blend is 2 * 15 / 60 = 0.5, half the remaining turn
            // in one frame. The clamp keeps a long frame from overshooting.
            const float blend = std::clamp(TempData::PlayerRunSpeed * kTurnBlend * dt, 0.0f, 1.0f);
            m_AnimationRotation = glm::mix(m_AnimationRotation, RotationNodes[node], blend);
        }
    }
    if (engine::Transform* truck = m_DumperObject->Transform()) {
        truck->SetPosition(m_AnimationPosition);
        truck->SetEulerAngles(m_AnimationRotation);
    }
}

engine::Routine WZTrashDumperManager::Throw() {
    // Held false until the wait below ends, so the update does not start another throw in between.
    m_CanSpawnObstacle = false;
    TrashObstacle piece{.ObstacleMesh = PoolingManager::CreateRandom(TrashItemTemplates)};
    const float lift = engine::Random::Range(kLiftMin, kLiftMax);
    const int side = engine::Random::Range(-1, 2);
    const float back = engine::Random::Range(kBackMin, kBackMax);
    piece.Speed = engine::Random::Range(kPieceSpeedMin, kPieceSpeedMax);
    const int yaw = engine::Random::Range(0, 360);
    const float scale = engine::Random::Range(kScaleMin, kScaleMax);
    piece.BezierControlPoints = {m_AnimationPosition,
                                 m_AnimationPosition + engine::Vec3{0, lift, 0},
                                 m_AnimationPosition - Turned({float(side) * kSideStep, 0, back})};
    if (engine::Transform* model = piece.ObstacleMesh ? piece.ObstacleMesh->Transform() : nullptr) {
        model->SetEulerAngles({kPieceTilt, float(yaw), 0});
        model->SetLocalScale(kPieceScale * scale);
    }
    m_ObstacleObjects.push_back(std::move(piece));
    AWAIT(engine::Wait(engine::Random::Range(kThrowGapMin, kThrowGapMax)));
    m_CanSpawnObstacle = true;
}

void WZTrashDumperManager::UpdatePiece(TrashObstacle& piece, float dt) {
    // A landed piece stays in the list, and its model where it fell, until ReleaseDumper; this
    // test keeps its dust from rising again.
    if (piece.time > 1) return;
    engine::Transform* model = piece.ObstacleMesh ? piece.ObstacleMesh->Transform() : nullptr;
    if (model) model->SetPosition(ZQUtility::Bezier(piece.BezierControlPoints, piece.time));
    // Time advances after the model is placed, so the dust rises at the last place shown, just
    // short of the arc's end. With speed 2 and dt 0.3 the piece is shown at 0 and 0.6, then lands
    // as time reaches 1.2.
    piece.time += piece.Speed * dt;
    if (piece.time <= 1 || !model) return;
    if (engine::ParticleSystem* dust = DustParticles.Get()) {
        dust->GetTransform().SetPosition(model->Position());
        dust->Owner().SetActive(false);
        dust->Owner().SetActive(true);
        dust->Emit(kDustParticles);
    }
}

void WZTrashDumperManager::ReleaseDumper() {
    PoolingManager::Recycle(m_DumperObject);
    for (TrashObstacle& piece : m_ObstacleObjects) PoolingManager::Recycle(piece.ObstacleMesh);
    m_ObstacleObjects.clear();
    m_DumperObject.reset();
    m_StartCell.reset();
    PositionNodes.clear();
    RotationNodes.clear();
    // Node 0 is where the truck starts, so the first node to drive to is 1.
    m_CurrentNode = 1;
    m_AnimationPosition = m_AnimationRotation = engine::Vec3{0};
    m_CanSpawnObstacle = true;
    m_HasHitPlayerCell = false;
}
