#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One box a designer marks on a cell model: where along the cell and how far to the side it
// lies, and whether the runner may jump over it or duck under it. The game itself never reads
// the areas; they are notes for the people who lay out cells.
struct CellCollisionArea {
    float LengthStart = 0;  // share of the cell's length: 0 at local z +19.995, 1 at -19.995
    float LengthEnd = 0;
    float LeanStart = 0;  // in lane units: the lanes lie at -1.5, 0 and 1.5
    float LeanEnd = 0;
    engine::Vec4 color{1, 1, 0, 1};  // of its outline
    bool Jumpable = false;
    bool Duckable = false;
};

// The collision areas marked on a cell model.
class CellCollisionManager final : public engine::Component {
public:
    static constexpr float kLaneReach = 1.5f;
    static constexpr float kOutlineHeight = 0.6f;

    std::vector<CellCollisionArea> CollisionAreas;  // scene-set

    // Keeps every area on the cell and within the outer lanes.
    void ForceConstraints();
    static engine::Vec3 RotateAroundPoint(engine::Vec3 point, engine::Vec3 pivot,
                                          engine::Quat rotation) {
        return pivot + rotation * (point - pivot);
    }
    // The two opposite corners of an area's outline in the world, turned with the model.
    std::array<engine::Vec3, 2> OutlineCorners(const CellCollisionArea& area) const;
};
