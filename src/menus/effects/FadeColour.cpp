#include "menus/effects/FadeColour.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "menus/effects/PingPong.h"

namespace {

constexpr float kLowestAlpha = 0.5f;

}  // namespace

// Enabling starts the breathing, the first time included; one runs at a time.
void FadeColour::OnEnable() {
    if (!m_Fading.IsRunning()) m_Fading = StartRoutine(Fade());
}

engine::Routine FadeColour::Fade() {
    while (spriteToFade && spriteToFade->Owner().ActiveInHierarchy()) {
        const float time = float(engine::Time::GameTime());
        spriteToFade->SetAlpha(kLowestAlpha + PingPong(time * fadeSpeed, 1 - kLowestAlpha));
        AWAIT(engine::NextFrame());
    }
}
