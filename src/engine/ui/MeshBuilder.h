#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A corner of a flat interface shape: where it is in the graphic's space and where it samples.
struct Vertex {
    Vec2 Position{0};
    Vec2 Uv{0};
};

// Collects the flat shapes of one graphic, cut to a clipping rectangle, into a mesh that faces
// the interface camera. Texture coordinates are cut along with the shapes, so a clipped sprite
// shows the same picture, only less of it.
class MeshBuilder final {
public:
    explicit MeshBuilder(std::optional<Rect> clip = std::nullopt) : m_Clip(clip) {}

    // Cuts everything added from now on to this rectangle too.
    void ClipTo(const Rect& rect) { m_Clip = m_Clip ? m_Clip->Intersect(rect) : rect; }
    // A rectangle whose corner at position.Min samples uv.Min and at position.Max samples uv.Max.
    void AddQuad(const Rect& position, const Rect& uv);
    // A convex polygon, either way round.
    void AddPolygon(std::span<const Vertex> corners);

    bool Empty() const { return m_Data.Indices.empty(); }
    MeshData Finish() &&;

private:
    std::optional<Rect> m_Clip;
    MeshData m_Data;
};

}  // namespace engine::ui
