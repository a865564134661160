#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AnimationSpeed;

// The game scene's one applier of pause and slow motion to every registered animated object:
// a pause freezes their clips, the first frame after it gives the speeds back, and during the
// tutorial each clip runs at its own speed times the tutorial's slow-down.
class AnimationSpeedController final : public engine::Component {
public:
    // Every registered object of the loaded scenes; they join when they start and leave when
    // they are destroyed.
    static inline std::vector<engine::Handle<AnimationSpeed>> AnimationPauseList;

    bool Paused() const { return paused; }
    float CurrentSpeed() const { return currentSpeed; }

protected:
    void Update() override;

private:
    template <class Fn>
    static void ForEachRegistered(Fn fn);

    bool paused = false;
    float currentSpeed = 1;
};
