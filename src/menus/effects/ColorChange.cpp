/*
 * Runs one endless routine that blends from the colour last reached to the next in the list,
 * painting the sprites each frame.
 */
#include "menus/effects/ColorChange.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

void ColorChange::Start() {
    if (!allowedColours.empty()) StartRoutine(Cycle());
}

engine::Routine ColorChange::Cycle() {
    for (;;) {
        // With three colours the index runs 1, 2, 0, 1; with one it stays at 0.
        if (++colourIndex >= int(allowedColours.size())) colourIndex = 0;
        targetColour = allowedColours[std::size_t(colourIndex)];
        float elapsed = 0;
        // At least one frame for each colour, so a zero duration cannot spin without waiting.
        do {
            const float blend = changeDuration > 0 ? elapsed / changeDuration : 1;
            currectColour = glm::mix(startColour, targetColour, blend);
            Paint();
            elapsed += engine::Time::DeltaTime();
            AWAIT(engine::NextFrame());
        } while (elapsed < changeDuration);
        // The last blend painted may fall short of 1. The next round opens at blend 0, which
        // paints this colour exactly.
        startColour = targetColour;
    }
}

void ColorChange::Paint() const {
    for (const auto& sprite : sprites)
        if (sprite) sprite->SetColor(currectColour);
}
