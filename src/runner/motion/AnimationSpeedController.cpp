/*
 * Compares the game's pause state and speed with what was last applied and passes changes on to
 * the registered objects. The branches are tried in order and at most one runs per frame, so a
 * speed change made during a pause is applied in the frame after the resume.
 */
#include "runner/motion/AnimationSpeedController.h"

#include "runner/motion/AnimationSpeed.h"
#include "save/SaveData.h"
#include "save/TempData.h"

template <class Fn>
void AnimationSpeedController::ForEachRegistered(Fn fn) {
    for (const engine::Handle<AnimationSpeed>& entry : AnimationPauseList)
        if (AnimationSpeed* registered = entry.Get()) fn(*registered);
}

void AnimationSpeedController::Update() {
    if (TempData::GameState == GameState::Pause) {
        if (paused) return;
        paused = true;
        ForEachRegistered([](AnimationSpeed& object) { object.PauseAnimations(); });
    } else if (paused) {
        paused = false;
        ForEachRegistered([](AnimationSpeed& object) { object.ResumeAnimations(); });
    } else if (currentSpeed != TempData::UpdateTimeMultiplier) {
        currentSpeed = TempData::UpdateTimeMultiplier;
        ForEachRegistered([](AnimationSpeed& object) { object.SlowMoAnimations(); });
    } else if (!SaveData::CompletedTutorial()) {
        // Repeated in each frame that reaches this branch, not just when the slow-down changes.
        const bool slowed = TempData::TutorialSpeed != 1;
        ForEachRegistered([slowed](AnimationSpeed& object) {
            slowed ? object.UpdateTutorialSpeed() : object.UpdateNormalSpeed();
        });
    }
}
