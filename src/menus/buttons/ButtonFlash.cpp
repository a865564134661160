/*
 * Works the blend out afresh from the clock each frame, so no phase is stored.
 */
#include "menus/buttons/ButtonFlash.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "menus/effects/PingPong.h"

void ButtonFlash::OnEnable() {
    if (!myImage) myImage = GetComponent<engine::ui::Sprite>();
    // Taken once, because on a later enable the sprite may still show a half-flashed colour.
    if (myImage && !originalColour) originalColour = myImage->Color();
}

void ButtonFlash::Update() {
    if (!myImage || !originalColour) return;
    // At a speed of 2.5 the blend reaches 1 after 0.4 seconds and is back at 0 after 0.8.
    const float blend = PingPong(float(engine::Time::UnscaledTime()) * flashSpeed, 1);
    myImage->SetColor(glm::mix(*originalColour, flashColour, blend));
}
