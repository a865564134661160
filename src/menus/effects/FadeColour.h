#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Sprite;
}

// Breathes a sprite's alpha between half and full while the sprite's object is active.
class FadeColour final : public engine::Component {
public:
    engine::Handle<engine::ui::Sprite> spriteToFade;
    float fadeSpeed = 2.5f;

protected:
    void OnEnable() override;

private:
    engine::Routine Fade();

    engine::RoutineHandle m_Fading;
};
