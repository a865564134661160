#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "track/ZQManagedObject.h"

class csSmoothFollow;

// The runner's half of the camera rig: an invisible look-at object on the track's centre line,
// at a smoothed ground height a little above and ahead of the runner, turned the way it runs.
// The main camera's csSmoothFollow trails it. The runner owns one per run, drives it every step
// and cleans it up with the run's other objects.
class GameCamera final {
public:
    static constexpr float runningFOV = 45;  // the run always shows this lens

    // A fresh look-at object, "Camera Lookat", a little above and behind the runner.
    void CreateNewCameraTarget(const engine::Transform& runner);
    // One runner step: the look-at object follows the target (the runner with its lean taken
    // out), and the main camera gets the run's lens and the follow camera its height.
    void UpdatePosition(engine::Vec3 targetPosition, engine::Quat rotation, bool onGround, float dt,
                        csSmoothFollow* follow);
    // Moves the look-at object by an offset in its own axes.
    void Translate(engine::Vec3 offset);
    void SetJumpUp(bool up) { jumpUp = up; }
    // Destroys the look-at object; from then on the follow camera has nothing to follow.
    void Cleanup();

    engine::Transform* CameraTarget() const {
        return cameraTarget ? cameraTarget->Transform() : nullptr;
    }
    engine::Vec3 BoostMod() const { return m_BoostMod; }

    bool jumpUp = false;  // raised when a jump starts, taken by the next step

private:
    std::shared_ptr<ZQManagedObject> cameraTarget;
    float playerHeight = 0;
    float m_CurrentCameraHeight = 0;
    engine::Vec3 m_BoostMod{0};
    float currentFOV = runningFOV;
    float camHeight = 0;
    float prevGround = 0;
};
