#pragma once

#include <cstdint>

// Lays the coin arcs that tiles ask for. For now it holds the shape of an arc, which the level
// files name in every coin curve.
class CoinCurveGenerator final {
public:
    enum class JumpType : std::int32_t {
        STANDARD = 0,
        SPRING = 1,
        RAMP = 2,
    };
};
