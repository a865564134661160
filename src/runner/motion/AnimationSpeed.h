#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

// On an animated scene object that should freeze with a paused game and slow with the
// tutorial: it registers the clips of its animation component with the AnimationSpeedController,
// which applies the pause and the speeds to every registered object each frame.
class AnimationSpeed final : public engine::Component {
public:
    // The object's own animation component, looked up once; nullptr without one.
    engine::Animation* Animation();

    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations();
    void UpdateTutorialSpeed();
    void UpdateNormalSpeed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct InternalAnimationStates {
        bool animationPaused = false;
        engine::AnimationState* state = nullptr;  // lives as long as the animation component
        float prevSpeed = 0;                      // the speed to go back to after a pause
    };

    engine::Animation* m_Animation = nullptr;
    bool m_LookedUp = false;
    std::vector<InternalAnimationStates> animationStates;
};
