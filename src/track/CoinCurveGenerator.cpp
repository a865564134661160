#include "track/CoinCurveGenerator.h"

#include <array>

#include "core/ZQUtility.h"
#include "save/TempData.h"
#include "track/GameCoinManager.h"
#include "track/stCell.h"

namespace {

struct ArcShape {
    float EndOffset;  // the share of the curve left bare at each end
    float Height;
    float LengthScale;
};

// A spring throws the runner high and far; a ramp a little further than a jump.
ArcShape ShapeOf(CoinCurveGenerator::JumpType type) {
    switch (type) {
        case CoinCurveGenerator::JumpType::SPRING:
            return {0.2f, 5.3f, 2.5f};
        case CoinCurveGenerator::JumpType::RAMP:
            return {0.1f, 1.95f, 1.6f};
        default:
            return {0, 1.25f, 1};
    }
}

// The two inner control points stand a third of the way in from each end, at the arc's height.
constexpr float kFirstInner = 0.33f;
constexpr float kSecondInner = 0.66f;

// From the slowest run speed to the fastest, the count climbs through the whole range.
constexpr float kSlowestSpeed = 0.3f;
constexpr float kPerSpeed = 3.3333333f;  // 1 / (0.6 - 0.3)
constexpr float kCountLift = 0.1f;

}  // namespace

int CoinCurveGenerator::CoinCount(int minCoins, int maxCoins, float runSpeed, float boostMult) {
    const float climb = (runSpeed / boostMult - kSlowestSpeed) * kPerSpeed + kCountLift;
    return minCoins + int(climb * float(maxCoins - minCoins));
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
    const engine::Vec3 end = start + engine::Vec3{0, 0, length};
    const engine::Vec3 lift{0, shape.Height, 0};
    const std::array points{start, glm::mix(start, end, kFirstInner) + lift,
                            glm::mix(start, end, kSecondInner) + lift, end};
    const float span = 1 - (curveStartOffset + curveEndOffset);
    // One coin has no spacing to keep: it goes to the middle of the arc, at the top of the jump.
    const float step = count > 1 ? span / float(count - 1) : 0;
    const float first = count > 1 ? curveStartOffset : curveStartOffset + span / 2;
    for (int i = 0; i < count; ++i) {
        Coin* coin = pool.SpawnCoin(ZQUtility::Bezier(points, first + step * float(i)));
        cell.m_Coins.emplace_back(coin);
        coin->FromCurve = true;
    }
}
