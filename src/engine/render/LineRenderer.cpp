/*
 * Turns a list of points into a camera-facing strip of triangles. BandFacing takes the points in
 * world space, puts two vertices at each, half a width to either side, and joins each pair to the
 * one before.
 */
#include "engine/render/LineRenderer.h"

#include <limits>

#include "engine/render/ColorSpace.h"

namespace engine {
namespace {

// One material shared by every line that has not been given its own, so a change made to it shows
// on all of them.
const std::shared_ptr<Material>& FlatLines() {
    static const auto material = [] {
        auto made = std::make_shared<Material>(Shader::Line);
        made->SetBlend(BlendMode::Alpha);
        made->SetDoubleSided(true);
        return made;
    }();
    return material;
}

}  // namespace

LineRenderer::LineRenderer() : m_Material(FlatLines()) {}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (m_WorldSpace) return m_Points;
    std::vector<Vec3> world;
    world.reserve(m_Points.size());
    for (const Vec3& point : m_Points) world.push_back(GetTransform().TransformPoint(point));
    return world;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec3> points = WorldPoints();
    if (points.empty()) return Bounds{GetTransform().Position(), GetTransform().Position()};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    // The band can turn any way to face a camera, so the box grows by half the width on every
    // axis.
    const Vec3 halfWidth{m_Width / 2};
    return Bounds{bounds.Min - halfWidth, bounds.Max + halfWidth};
}

const std::shared_ptr<Mesh>& LineRenderer::BandFacing(Vec3 eye) {
    const std::vector<Vec3> points = WorldPoints();
    MeshData band;
    const std::size_t count = points.size();
    const Vec4 color = SrgbToLinear(m_Color);  // vertex colours are linear
    for (std::size_t i = 0; count >= 2 && i < count; ++i) {
        // Inner points take their direction from both neighbours, which smooths the corners; the
        // two ends use their single segment.
        const Vec3 along = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 toEye = eye - points[i];
        Vec3 side = glm::cross(along, toEye);
        const float length = glm::length(side);
        // Looking straight along the line, or with coinciding points, the cross product vanishes
        // and has no direction to give.
        side = length > std::numeric_limits<float>::epsilon() ? side / length : kUp;
        for (const float edge : {-0.5f, 0.5f}) {
            band.Positions.push_back(points[i] - eye + side * (edge * m_Width));
            band.Normals.push_back(glm::length(toEye) > 0 ? glm::normalize(toEye) : kUp);
            band.Colors.push_back(color);
            band.TexCoords.push_back({float(i) / float(count - 1), edge + 0.5f});
        }
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 1, 2 and 1, 3, 2.
        const auto first = std::uint32_t(2 * (i - 1));
        for (const std::uint32_t corner : {0u, 1u, 2u, 1u, 3u, 2u})
            band.Indices.push_back(first + corner);
    }
    // The same mesh is refilled each time, so a band must be used before the next call replaces
    // it.
    m_Band->SetData(std::move(band));
    return m_Band;
}

}  // namespace engine
