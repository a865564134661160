#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// A flat band of one width and colour through a list of points, turned to face each camera that
// draws it: gizmos, aiming lines, trails.
class LineRenderer final : public Component {
public:
    LineRenderer();

    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points) { m_Points = std::move(points); }
    // Points in the world, or in this object's space (moving with it).
    bool UseWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool worldSpace) { m_WorldSpace = worldSpace; }
    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    Vec4 Color() const { return m_Color; }
    void SetColor(Vec4 color) { m_Color = color; }
    // Flat, two-sided and blended unless the game gives one of its own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    std::vector<Vec3> WorldPoints() const;
    Bounds WorldBounds() const;
    // The band as a camera at `eye` sees it, in the world less `eye` (drawing is relative to the
    // camera). Rebuilt on every call; empty with fewer than two points.
    const std::shared_ptr<Mesh>& BandFacing(Vec3 eye);

private:
    std::vector<Vec3> m_Points;
    bool m_WorldSpace = true;
    float m_Width = 0.1f;
    Vec4 m_Color{1};
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_Band = std::make_shared<Mesh>();
};

}  // namespace engine
