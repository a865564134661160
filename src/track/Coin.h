#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One pooled coin on the track. Gameplay reads and moves it through Position.
class Coin final : public engine::Component {
public:
    engine::Vec3 Position{0};  // where gameplay sees it; kept equal to the transform's
    bool IsActive = false;     // out on the track
    std::int32_t MonetaryValue = 1;
    bool FromCurve = false;  // laid on a coin arc: its pickup sound climbs
    bool isShiny = false;    // a special coin
};
