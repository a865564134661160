#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box, in whatever space its owner says.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, Min)) &&
               glm::all(glm::lessThanEqual(point, Max));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) &&
               glm::all(glm::greaterThanEqual(Max, other.Min));
    }
    void Encapsulate(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    // The box around this one after a transform.
    Bounds Transformed(const Mat4& matrix) const;
};

// Geometry on the CPU: what a model file, a generated quad or a text line is made of. Colours are
// linear. Skinned meshes carry four joints and weights per vertex. Each submesh is a range of
// indices drawn with one material of the renderer.
struct MeshData {
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Colors;
    std::vector<Vec2> TexCoords;
    std::vector<std::array<std::uint16_t, 4>> Joints;
    std::vector<Vec4> Weights;
    std::vector<std::uint32_t> Indices;  // triangles
    struct Submesh {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };
    std::vector<Submesh> Submeshes;  // empty: one submesh of every index

    Bounds ComputeBounds() const;
    void RecalculateNormals();
};

// A mesh as the game shares it: its data, its bounds, and a version that moves with every edit so
// the renderer knows when to upload it again. The GPU copy belongs to the renderer.
class Mesh final {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return m_Data; }
    void SetData(MeshData data);
    const Bounds& LocalBounds() const { return m_Bounds; }
    std::uint64_t Version() const { return m_Version; }
    std::size_t SubmeshCount() const {
        return m_Data.Submeshes.empty() ? 1 : m_Data.Submeshes.size();
    }
    MeshData::Submesh Submesh(std::size_t index) const;

    // Square in the x-y plane, facing -z (towards a camera that looks along +z), centred.
    static std::shared_ptr<Mesh> Quad(float width, float height);
    static std::shared_ptr<Mesh> Cube(Vec3 size);

private:
    MeshData m_Data;
    Bounds m_Bounds;
    std::uint64_t m_Version = 0;
};

}  // namespace engine
