#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "track/LevelTypes.h"
#include "track/ZQManagedObject.h"

// A pedestrian that walks towards the runner along its cell and, when smashed, flies off ahead
// of the runner and shrinks away. Pedestrians are complete but nothing in the game places
// them.
class Chav final : public engine::Component {
public:
    static constexpr float Speed = 1;               // units a second, towards the runner
    static constexpr float SmashSpeed = 7;          // added to the run speed, away from it
    static constexpr float InitialSmashYSpeed = 2;  // upwards, at the smash
    static constexpr float SmashYGravity = 2;
    static constexpr float kGoneScale = 0.1f;  // shrunk this far, it is gone

    bool ChavActive = false;
    bool Smashed = false;
    bool AttackAnimationApplied = false;
    int index = 0;  // of its template
    enCellDir Direction = enCellDir::North;
    float RandomSmashDirection = 0;  // sideways drift of a smashed pedestrian
    float SmashYSpeed = InitialSmashYSpeed;
    engine::Template ShadowTemplate;  // handed over by the manager

    engine::Vec3 Position() const { return m_Position; }
    // Also moves the pedestrian there.
    void SetPosition(engine::Vec3 position);

    // Starts walking on a cell at `cellPosition` heading `direction`, in slot 0 to 4 along it.
    void OnStart(engine::Vec3 cellPosition, enCellDir direction, int slot);
    void OnUpdate(float /*dt*/) {}
    void UpdateWalkingPosition(float dt);
    void UpdateSmashedPosition(float dt);
    void UpdateSmashedSize(float dt);
    void SetInactiveAfterSmash();
    void SetShadowOffscreen();
    void SetShadowAtChavPosition();
    void SetObjectActive();
    void SetObjectInactive();
    float CurrentScale() const { return m_SmashScale; }

private:
    engine::Vec3 Forward() const;  // the running direction of its cell
    engine::MeshRenderer* Renderer() const;

    engine::Vec3 m_Position{0};
    float m_SmashTime = 0;
    float m_SmashScale = 1;
    std::shared_ptr<ZQManagedObject> m_ShadowObject;
};
