#pragma once

#include <array>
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

    // How an arc of each jump type runs: the share of the curve left bare at each end, how high
    // it rises and how much longer than a plain jump it is.
    struct ArcShape {
        float EndOffset;
        float Height;
        float LengthScale;
    };
    static ArcShape ShapeOf(JumpType type);

    // The four control points of an arch of coins from `start` to `end`: the inner two stand at
    // 0.33 and 0.66 of the way, raised by `lift`, and the second by `secondLift` more. The coin
    // sets the level editor lays use the same arch.
    static std::array<engine::Vec3, 4> Arch(engine::Vec3 start, engine::Vec3 end, engine::Vec3 lift,
                                            engine::Vec3 secondLift = {});

    // Where coin i of `count` stands on a curve, as the curve's parameter: spread evenly over
    // the share `span` that begins at `first`. One coin has no spacing to keep: it goes to the
    // middle, at the top of the jump.
    static float CoinParameter(int i, int count, float first = 0, float span = 1);
};
