/*
 * Reads the multiplier's remaining time each frame and sets particles, colour and scale from it.
 */
#include "menus/effects/TextPulse.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "save/TempData.h"

void TextPulse::Start() {
    if (textMesh) startColor = textMesh->Color();
}

void TextPulse::Update() {
    const bool multiplying = TempData::ScoreMultiplierTimeRemaining > 0;
    if (particles) particles->SetActive(multiplying);
    if (multiplying) {
        pulse += engine::Time::DeltaTime();
    } else {
        // Cleared so that the next pulse starts at normal size, sin(0) being 0.
        pulse = 0;
    }
    if (!textMesh) return;
    // Swings between 0.8 and 1.2; a full swing takes 2 pi, about 6.3 seconds.
    const float scale = multiplying ? 1 + kPulseScale * std::sin(pulse) : 1;
    textMesh->SetColor(multiplying ? pulseColor : startColor);
    textMesh->GetTransform().SetLocalScale({scale, scale, 1});
}
