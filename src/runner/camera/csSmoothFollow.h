#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Sits on a camera: after every object's frame step it places the camera a damped distance
// behind its target, raised by `height`, and turns it to look at the target. It can also glide
// the camera to a fixed pose over one second, holding the run's speed ramp while it does. With
// no target (or one that was destroyed) the camera stays wherever something else puts it.
class csSmoothFollow final : public engine::Component {
public:
    static constexpr double kLerpSeconds = 1;

    float TargetDistance = 0.6f;  // where the distance settles, behind the target
    float height = 5;             // above the target
    float heightDamping = 2;      // for users of the component; the follow step ignores it
    float rotationDamping = 3;    // of the yaw, per second
    float distanceDamping = 5;    // per second
    float MaxDistance = 4;

    void SetNewTarget(engine::Transform* newTarget);
    // Glides from the camera's present pose to this one; a glide already running starts over.
    void SetLerp(engine::Vec3 position, engine::Vec3 eulerDegrees);

    bool Lerping() const { return lerping; }
    float Distance() const { return m_Distance; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // True while the glide holds the camera this frame.
    bool StepGlide(float dt);
    void Follow(engine::Transform& followed, float dt);

    engine::Handle<engine::GameObject> target;
    bool lerping = false;
    engine::Vec3 lerpPos{0};
    engine::Quat lerpRot = engine::Identity();
    engine::Vec3 startLerpPos{0};
    engine::Quat startLerpRot = engine::Identity();
    double lerpTime = 0;  // summed in double, so sixty frames of a sixtieth make a second
    float m_Distance = 0.6f;
};
