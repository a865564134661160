#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The heads-up display's bar of how much of a power-up is left: one icon for the kind, and
// segments lit from the first in proportion to the time left.
class PowerBar final : public engine::Component {
public:
    enum class PowerType : std::int32_t { Magnet = 0, Shield = 1, DoubleJump = 2, X2 = 3 };

    std::vector<engine::Handle<engine::GameObject>> bars;
    engine::Handle<engine::GameObject> Magnet, Shield, DoubleJump, X2;

    // Shows the kind's icon and `value` (0 to 1) of the bar; hides the bar at 0 or below.
    void SetValues(PowerType type, float value);
};
