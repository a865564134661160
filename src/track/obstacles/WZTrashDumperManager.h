#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "track/LevelTypes.h"
#include "track/ZQManagedObject.h"

class stCell;

// A dumper truck that can drive down the track ahead of the runner: once the runner reaches its
// start cell it drives four cells along the track and turns off to the side, throwing pieces of
// trash behind it on short arcs that end in a puff of dust. The run controller updates it while
// a run plays and releases it with the cells. Nothing in the game starts a truck, so the
// update and the release find none.
class WZTrashDumperManager final : public engine::Component {
public:
    // One thrown piece, flying along its arc.
    struct TrashObstacle {
        std::shared_ptr<ZQManagedObject> ObstacleMesh;
        std::array<engine::Vec3, 3> BezierControlPoints{};
        float Speed = 1;  // progress along the arc per second
        float time = 0;   // progress along the arc, 0 to 1
    };

    static constexpr int kDustParticles = 20;  // in the puff where a piece lands

    engine::Template DumperTemplate;                       // scene-set
    std::vector<engine::Template> TrashItemTemplates;      // scene-set
    engine::Handle<engine::ParticleSystem> DustParticles;  // scene-set
    float Speed = 6.6f;

    static void OnUpdate();
    // Starts a truck on the cell.
    static void CreateDumper(const std::shared_ptr<stCell>& cell);
    static void Release();

    // What the truck is doing, for whoever watches it.
    const ZQManagedObject* Dumper() const { return m_DumperObject.get(); }
    const std::vector<TrashObstacle>& Pieces() const { return m_ObstacleObjects; }
    const std::vector<engine::Vec3>& Path() const { return PositionNodes; }
    bool HasHitPlayerCell() const { return m_HasHitPlayerCell; }

protected:
    void Awake() override { m_Instance = this; }

private:
    void StartDumper(const std::shared_ptr<stCell>& cell);
    void UpdateDumper();
    void DriveStep(float dt);
    void UpdatePiece(TrashObstacle& piece, float dt);
    void ReleaseDumper();
    engine::Routine Throw();
    engine::Vec3 Turned(engine::Vec3 offset) const;
    engine::Vec3 TurnedEuler(engine::Vec3 euler) const;

    static inline engine::Handle<WZTrashDumperManager> m_Instance;

    std::shared_ptr<ZQManagedObject> m_DumperObject;
    std::weak_ptr<stCell> m_StartCell;
    enCellDir m_Heading = enCellDir::North;  // of the start cell, which turns the path
    bool m_HasHitPlayerCell = false;
    std::vector<engine::Vec3> PositionNodes;
    std::vector<engine::Vec3> RotationNodes;
    int m_CurrentNode = 1;
    engine::Vec3 m_AnimationPosition{0};
    engine::Vec3 m_AnimationRotation{0};
    bool m_CanSpawnObstacle = true;
    std::vector<TrashObstacle> m_ObstacleObjects;
};
