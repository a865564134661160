#pragma once

#include "engine/core/Component.h"

// Gives its object another scale on screens squatter than `minRatio` (height over width), as
// tablets are.
class ScaleIfBelowScreenRatio final : public engine::Component {
public:
    float minRatio = 0;
    float XScale = 1;
    float yScale = 1;
    float zScale = 1;

    // Whether the screen is squatter than the ratio, and so the scale was set.
    bool CheckScale();

protected:
    void OnEnable() override { CheckScale(); }
};
