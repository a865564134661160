/*
 * Keeps a speed record for each clip state of one object and switches the clips between stopped,
 * slowed and normal when the controller asks. All the operations share prevSpeed: pausing saves
 * into it, resuming and the tutorial updates read it, and slow motion overwrites it.
 */
#include "runner/motion/AnimationSpeed.h"

#include "engine/anim/Animation.h"
#include "runner/motion/AnimationSpeedController.h"
#include "save/TempData.h"

engine::Animation* AnimationSpeed::Animation() {
    // A missing component is remembered too, so one added after the first call is not found.
    if (!m_LookedUp) {
        m_Animation = GetComponent<engine::Animation>();
        m_LookedUp = true;
    }
    return m_Animation;
}

void AnimationSpeed::Start() {
    if (engine::Animation* clips = Animation())
        for (const auto& state : clips->States()) animationStates.push_back({.state = state.get()});
    AnimationSpeedController::AnimationPauseList.emplace_back(this);
}

void AnimationSpeed::OnDestroy() {
    std::erase_if(AnimationSpeedController::AnimationPauseList,
                  [this](const engine::Handle<AnimationSpeed>& entry) {
                      return !entry || entry.Get() == this;
                  });
}

void AnimationSpeed::PauseAnimations() {
    for (InternalAnimationStates& record : animationStates) {
        // Pausing a second time would save 0 as the speed to return to.
        if (record.animationPaused) continue;
        record.animationPaused = true;
        // A pause during the tutorial's slow-down keeps the untutored speed to return to.
        if (TempData::TutorialSpeed == 1) record.prevSpeed = record.state->Speed();
        record.state->SetSpeed(0);
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& record : animationStates) {
        if (!record.animationPaused) continue;
        record.animationPaused = false;
        record.state->SetSpeed(record.prevSpeed);
    }
}

void AnimationSpeed::SlowMoAnimations() {
    for (InternalAnimationStates& record : animationStates) {
        // A paused clip takes the new speed when it resumes, and a clip standing at 0 is not
        // started here.
        record.prevSpeed = TempData::UpdateTimeMultiplier;
        if (!record.animationPaused && record.state->Speed() != 0)
            record.state->SetSpeed(record.prevSpeed);
    }
}

void AnimationSpeed::UpdateTutorialSpeed() {
    // Multiplies the saved speed, not the current one, so repeated calls do not add up: 1.2 at a
    // slow-down of 0.5 stays at 0.6.
    for (InternalAnimationStates& record : animationStates)
        record.state->SetSpeed(record.prevSpeed * TempData::TutorialSpeed);
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& record : animationStates) {
        // 0 means that nothing is saved yet: the speed is then taken from the clip, and later
        // calls put it back.
        if (record.prevSpeed != 0) {
            record.state->SetSpeed(record.prevSpeed);
        } else {
            record.prevSpeed = record.state->Speed();
        }
    }
}
