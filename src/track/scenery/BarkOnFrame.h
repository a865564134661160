#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A development aid: logs how far the model's take has played, every frame.
class BarkOnFrame final : public engine::Component {
public:
    static constexpr const char* kTake = "Take 001";

    std::vector<int> framesToBarkOn;         // scene-set; not acted on
    engine::Handle<engine::Animation> anim;  // scene-set

    void Bark() {}

protected:
    void Update() override;
};
