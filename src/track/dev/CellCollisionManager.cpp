/*
 * Keeps the boxes designers mark on a cell model within the cell, and turns one box into two
 * opposite world corners. The corners are first laid out unrotated around the model's position,
 * then swung about it.
 */
#include "track/dev/CellCollisionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "track/stCell.h"

void CellCollisionManager::ForceConstraints() {
    for (CellCollisionArea& area : CollisionAreas) {
        area.LengthStart = std::clamp(area.LengthStart, 0.0f, 1.0f);
        area.LengthEnd = std::clamp(area.LengthEnd, 0.0f, 1.0f);
        area.LeanStart = std::clamp(area.LeanStart, -kLaneReach, kLaneReach);
        area.LeanEnd = std::clamp(area.LeanEnd, -kLaneReach, kLaneReach);
    }
}

std::array<engine::Vec3, 2> CellCollisionManager::OutlineCorners(
    const CellCollisionArea& area) const {
    const float half = stCell::kLength / 2;
    // Share 0 gives half and share 1 gives -half: with a length of 39.99, share 0.25 gives 19.995
    // - 9.9975 = 9.9975.
    const auto along = [half](float share) { return half - share * stCell::kLength; };
    const engine::Vec3 origin = GetTransform().Position();
    const engine::Quat turn = GetTransform().Rotation();
    // Lean is negated, so a positive lean lies towards negative local x.
    const engine::Vec3 a = origin + engine::Vec3{-area.LeanStart, 0, along(area.LengthStart)};
    const engine::Vec3 b =
        origin + engine::Vec3{-area.LeanEnd, kOutlineHeight, along(area.LengthEnd)};
    return {RotateAroundPoint(a, origin, turn), RotateAroundPoint(b, origin, turn)};
}
