/*
 * Turns convex shapes into triangles for one mesh. A quad is passed on as a polygon; each polygon
 * is cut against the four sides of the clip in turn, dropped if nothing is left, wound to face the
 * camera and split into a fan. Finishing then fills in the remaining vertex data.
 */
#include "engine/ui/MeshBuilder.h"

namespace engine::ui {
namespace {

// Keeps the part of a convex polygon on the inner side of one edge of the clip: where
// `Inside(v)` is at least 0.
template <class Side>
std::vector<Vertex> CutAlong(const std::vector<Vertex>& polygon, Side inside) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = inside(a.Position), db = inside(b.Position);
        if (da >= 0) kept.push_back(a);
        // The edge crosses the clip line, so a corner is added there. With a 2 inside and b 1
        // outside, t = 2 / (2 + 1), two thirds of the way to b. The signs differ, so the divisor
        // is never zero.
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            kept.push_back({glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t)});
        }
    }
    return kept;
}

// Positive when the corners run anticlockwise with y up, negative when clockwise, and zero for an
// empty polygon.
float SignedArea(const std::vector<Vertex>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].Position, b = polygon[(i + 1) % polygon.size()].Position;
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

}  // namespace

void MeshBuilder::AddQuad(const Rect& position, const Rect& uv) {
    const Vertex corners[] = {
        {position.Min, uv.Min},
        {{position.Max.x, position.Min.y}, {uv.Max.x, uv.Min.y}},
        {position.Max, uv.Max},
        {{position.Min.x, position.Max.y}, {uv.Min.x, uv.Max.y}},
    };
    AddPolygon(corners);
}

void MeshBuilder::AddPolygon(std::span<const Vertex> corners) {
    std::vector<Vertex> polygon{corners.begin(), corners.end()};
    if (m_Clip) {
        const Rect clip = *m_Clip;
        polygon = CutAlong(polygon, [&](Vec2 p) { return p.x - clip.Min.x; });
        polygon = CutAlong(polygon, [&](Vec2 p) { return clip.Max.x - p.x; });
        polygon = CutAlong(polygon, [&](Vec2 p) { return p.y - clip.Min.y; });
        polygon = CutAlong(polygon, [&](Vec2 p) { return clip.Max.y - p.y; });
    }
    const float area = SignedArea(polygon);
    if (polygon.size() < 3 || std::abs(area) < 1e-9f) return;
    // The camera looks along +z with y up, and front faces wind clockwise as it sees them.
    if (area > 0) std::reverse(polygon.begin(), polygon.end());
    // Indices count from the vertices already collected, so this must be read before the new
    // corners are added.
    const auto first = std::uint32_t(m_Data.Positions.size());
    for (const Vertex& corner : polygon) {
        m_Data.Positions.emplace_back(corner.Position, 0);
        m_Data.TexCoords.push_back(corner.Uv);
    }
    // A fan around the first corner, which covers the shape because it is convex: four corners
    // give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        m_Data.Indices.insert(m_Data.Indices.end(), {first, first + i, first + i + 1});
}

// Normals and colours are sized by the positions, so this comes after the last shape. It moves the
// data out, leaving the builder spent.
MeshData MeshBuilder::Finish() && {
    m_Data.Normals.assign(m_Data.Positions.size(), -kForward);
    m_Data.Colors.assign(m_Data.Positions.size(), Vec4{1});
    return std::move(m_Data);
}

}  // namespace engine::ui
