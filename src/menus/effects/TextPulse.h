#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Text;
}

// Makes the score text throb in another colour, with its particles, while the score multiplier
// runs, and puts it back the frame it ends.
class TextPulse final : public engine::Component {
public:
    // The text grows and shrinks by this share of its size.
    static constexpr float kPulseScale = 0.2f;

    engine::Handle<engine::ui::Text> textMesh;
    engine::Vec4 startColor{1};  // the text's own, taken when the scene starts
    engine::Vec4 pulseColor{1};
    float pulse = 0;  // seconds into the pulse
    engine::Handle<engine::GameObject> particles;

protected:
    void Start() override;
    void Update() override;
};
