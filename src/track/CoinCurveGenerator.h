#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class GameCoinManager;
class stCell;

// Lays the coin arcs that tiles ask for: a row of normal coins along a cubic Bezier curve that
// follows the runner's path over a jump, a spring or a ramp. The faster the run, the more coins
// an arc holds, within the tile's minimum and maximum. Every coin goes into the cell's coin list
// at once, so the cell hands it back and the runner can pick it up.
class CoinCurveGenerator final {
public:
    // The shape of an arc; the level files name one in every coin curve.
    enum class JumpType : std::int32_t {
        STANDARD = 0,
        SPRING = 1,
        RAMP = 2,
    };

    // The share of the curve left bare at each end, set from the jump type by every call.
    static inline float curveStartOffset = 0;
    static inline float curveEndOffset = 0;

    static void GenerateCurve(engine::Vec3 start, float length, stCell& cell, GameCoinManager& pool,
                              int minCoins, int maxCoins, JumpType type, bool fromCenter,
                              float boostMult);

    // How many coins an arc holds at the run speed, within its minimum and maximum.
    static int CoinCount(int minCoins, int maxCoins, float runSpeed, float boostMult);
};
