#include "track/SmashObstacle.h"

#include "engine/core/Random.h"

namespace {

// The flip of a smashed obstacle: a little sideways and up, and a tenth of a turn.
constexpr float kFlipSideways = 0.03f;
constexpr float kFlipUp = 0.01f;
constexpr float kFlipTurn = 10;

}  // namespace

void SmashObstacle::OnHit(bool smash) {
    beenHit = true;
    for (std::size_t i = 0; i < boxColliders.size(); ++i)
        if (std::int32_t(i) != Ignore)
            if (engine::BoxCollider* box = boxColliders[i].Get()) box->SetEnabled(false);
    if (!smash || !ShouldFlip) return;
    // Two flips in three go to the left.
    const int draw = int(engine::Random::Value() * 3);
    const float side = draw < 2 ? 1.0f : -1.0f;
    hitDirection = engine::Vec3{-1, 0, 0} * kFlipSideways * side + engine::kUp * kFlipUp;
    hitRotationDirection = kFlipTurn * side;
}

void SmashObstacle::Restore() {
    beenHit = false;
    for (const auto& box : boxColliders)
        if (engine::BoxCollider* collider = box.Get()) collider->SetEnabled(true);
}
