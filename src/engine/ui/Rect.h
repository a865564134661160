#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle in the x-y plane, in whatever space its owner says: y up.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    // The point at normalised place (0, 0) bottom left to (1, 1) top right.
    Vec2 At(Vec2 normalised) const { return Min + Size() * normalised; }
    Rect Intersect(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    Rect Grown(Vec2 minimumSize) const {
        return FromCenter(Center(), glm::max(Size(), minimumSize));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
