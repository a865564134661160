#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Why a coin goes back to the pool; the pool treats every reason alike.
enum class CoinDestroyReason : std::int32_t {
    DEFAULT = 0,
    RECYCLING_TILE = 1,
    PLAYER_PICKUP = 2,
    DELETE_ALL = 3,
};

// One pooled coin on the track. Gameplay reads and moves it through Position.
class Coin final : public engine::Component {
public:
    engine::Vec3 Position{0};  // where gameplay sees it; kept equal to the transform's
    bool IsActive = false;     // out on the track
    std::int32_t MonetaryValue = 1;
    bool FromCurve = false;  // laid on a coin arc: its pickup sound climbs
    bool isShiny = false;    // a special coin
};
