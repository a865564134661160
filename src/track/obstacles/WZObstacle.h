#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "track/ZQManagedObject.h"
#include "track/ZQTile.h"

class stCell;

// One obstacle on one placed cell: the pooled model of its kind, placed and turned to the cell's
// heading, moving along its path of nodes and turning through its rotations while the runner is
// near, with an optional looping idle sound. The cell owns it, updates it while a run plays, and
// releases it when the cell goes; the definition belongs to the cell's tile.
//
// The model is hidden until the runner is within kShowDistance along the track, so the pool's
// models far ahead cost nothing to draw.
class WZObstacle final {
public:
    // The runner comes into sight of an obstacle this far away along z.
    static constexpr float kShowDistance = 200;

    // Fails with std::invalid_argument for a definition without a rest position.
    WZObstacle(std::shared_ptr<ZQManagedObject> model, const WZObstacleDefinition& definition,
               stCell& cell);

    // One frame of movement and turning. An obstacle without a model, or whose wrap mode cannot
    // run its nodes, fails with std::runtime_error; the cell reports it and goes on.
    void OnUpdate();
    // The transform of the obstacle's box collider when that stands on layer 0 and its world box
    // holds the point; null otherwise.
    engine::Transform* CheckIfCollides(engine::Vec3 point) const;

    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    // For good: the obstacles freeze while the runner dies.
    void StopMovement() { canMove = false; }
    // The model goes back to the pool; the obstacle is never updated again.
    void Release();

    engine::Vec3 PositionForNode(std::size_t i) const;
    engine::Vec3 RotationForNode(std::size_t i) const;
    // A tile offset, or Euler degrees, turned to the cell's heading.
    engine::Vec3 ReOrient(engine::Vec3 offset) const;
    engine::Vec3 RotReOrient(engine::Vec3 euler) const;
    // The same turns for any heading: tiles are authored facing North.
    static engine::Vec3 ReOrient(engine::Vec3 offset, enCellDir heading);
    static engine::Vec3 RotReOrient(engine::Vec3 euler, enCellDir heading);

    const WZObstacleDefinition* ObstacleDefinition;  // null once released
    std::shared_ptr<ZQManagedObject> ObjectMesh;     // null once released
    bool canMove = true;

    engine::Vec3 AnimationPosition() const { return m_AnimationPosition; }
    engine::Vec3 AnimationRotation() const { return m_AnimationRotation; }

private:
    void PingPongStep(float dt);
    void LoopStep(float dt);
    void OnceStep(float dt);
    void OneWayRotationStep(float dt);
    // Moves towards the node; true on arrival.
    bool StepTowards(engine::Vec3& at, engine::Vec3 target, float speed, float dt) const;
    // The rotation of a looping path follows its position nodes.
    void BlendRotationTowards(std::size_t node, float dt);
    // One step of a looping or to-and-fro path towards its node; true on arrival.
    bool LoopArrival(float dt);
    void ArriveAt(std::size_t node);
    [[noreturn]] void FailWrapMode() const;
    float DistanceToRunner() const;

    stCell* m_ParentCell;
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::BoxCollider> m_ObjectCollider;
    engine::Vec3 m_AnimationPosition{0};  // offset from the cell, in world axes
    engine::Vec3 m_AnimationRotation{0};  // Euler degrees, in world axes
    int m_CurrentMovementNode = 1;
    int m_CurrentRotationNode = 1;
    bool m_PingPong = false;
};
