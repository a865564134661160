#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Sprite;
}

// Walks a set of sprites through a list of colours for the life of the object, blending into
// each next colour over `changeDuration` seconds of game time.
class ColorChange final : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::Sprite>> sprites;
    float changeDuration = 1;
    std::vector<engine::Vec4> allowedColours;
    int colourIndex = 0;  // of the colour blended into last; the first blend goes to the next
    engine::Vec4 startColour{1};
    engine::Vec4 currectColour{1};
    engine::Vec4 targetColour{1};

protected:
    void Start() override;

private:
    engine::Routine Cycle();
    void Paint() const;
};
