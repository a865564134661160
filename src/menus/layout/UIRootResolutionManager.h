#pragma once

#include "engine/core/Component.h"

// Switches on the interface root on its object and lays it out for a screen 1133 units high,
// scaled to the real height.
class UIRootResolutionManager final : public engine::Component {
public:
    static constexpr float kManualHeight = 1133;

protected:
    void Awake() override;
};
