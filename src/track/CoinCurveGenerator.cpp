#include "track/CoinCurveGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ZQUtility.h"
#include "save/TempData.h"
#include "track/GameCoinManager.h"
#include "track/stCell.h"

namespace {

// The two inner control points stand a third of the way in from each end, at the arc's height.
constexpr float kFirstInner = 0.33f;
constexpr float kSecondInner = 0.66f;

// From the slowest run speed to the fastest, the count climbs through the whole range.
constexpr float kSlowestSpeed = 0.3f;
constexpr float kPerSpeed = 3.3333333f;  // 1 / (0.6 - 0.3)
constexpr float kCountLift = 0.1f;

// No jump is long enough for more coins than this; a count a level file makes larger would stop
// the game placing coins one by one until it ran out of memory.
constexpr double kMostCoins = 100;

}  // namespace

// A spring throws the runner high and far; a ramp a little further than a jump.
CoinCurveGenerator::ArcShape CoinCurveGenerator::ShapeOf(JumpType type) {
    switch (type) {
        case JumpType::SPRING:
            return {0.2f, 5.3f, 2.5f};
        case JumpType::RAMP:
            return {0.1f, 1.95f, 1.6f};
        default:
            return {0, 1.25f, 1};
    }
}

std::array<engine::Vec3, 4> CoinCurveGenerator::Arch(engine::Vec3 start, engine::Vec3 end,
                                                     engine::Vec3 lift, engine::Vec3 secondLift) {
    return {start, glm::mix(start, end, kFirstInner) + lift,
            glm::mix(start, end, kSecondInner) + lift + secondLift, end};
}

float CoinCurveGenerator::CoinParameter(int i, int count, float first, float span) {
    if (count <= 1) return first + span / 2;
    return first + span / float(count - 1) * float(i);
}

int CoinCurveGenerator::CoinCount(int minCoins, int maxCoins, float runSpeed, float boostMult) {
    const float climb = (runSpeed / boostMult - kSlowestSpeed) * kPerSpeed + kCountLift;
    // The range is taken in floats, so counts from the far ends of the whole numbers cannot
    // overflow; within any arc a level holds the sum is the same as in whole numbers.
    const double count =
        double(minCoins) + std::trunc(double(climb * (float(maxCoins) - float(minCoins))));
    if (!(count > 0)) return 0;
    return int(std::min(count, kMostCoins));
}

void CoinCurveGenerator::GenerateCurve(engine::Vec3 start, float length, stCell& cell,
                                       GameCoinManager& pool, int minCoins, int maxCoins,
                                       JumpType type, bool fromCenter, float boostMult) {
    if (TempData::CoinSprintEnabled) return;
    const ArcShape shape = ShapeOf(type);
    curveStartOffset = curveEndOffset = shape.EndOffset;
    length *= shape.LengthScale;
    if (fromCenter) start -= engine::kForward * (length / 2);

    const int count = CoinCount(minCoins, maxCoins, TempData::PlayerRunSpeed, boostMult);
    if (count <= 0) return;
    const auto points =
        Arch(start, start + engine::Vec3{0, 0, length}, engine::Vec3{0, shape.Height, 0});
    const float span = 1 - (curveStartOffset + curveEndOffset);
    for (int i = 0; i < count; ++i) {
        const float t = CoinParameter(i, count, curveStartOffset, span);
        Coin* coin = pool.SpawnCoin(ZQUtility::Bezier(points, t));
        cell.m_Coins.emplace_back(coin);
        coin->FromCurve = true;
    }
}
