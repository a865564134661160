#pragma once

#include "engine/core/Component.h"

// The level editor, one component of the editor's scene.
class REMain : public engine::Component {
public:
    // Set while the game scene plays a level handed over from the editor: the level loaders then
    // read the editor's in-memory files instead of the shipped level data. Leaving a run for the
    // editor clears it.
    static inline bool IsInTestingMode = false;
};
