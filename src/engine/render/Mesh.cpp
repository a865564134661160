/*
 * Works on CPU geometry: boxes around points, normals built from faces, and two ready-made shapes.
 * Both shapes fill a MeshData and pass it to the Mesh constructor, which goes through SetData, so
 * the box and the version follow the vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The box starts inside out, so the first corner sets both ends. All eight corners are needed
    // because a rotation can push a different one to each extreme; the result can be looser than a
    // box around the transformed vertices.
    Bounds result{Vec3{std::numeric_limits<float>::max()},
                  Vec3{std::numeric_limits<float>::lowest()}};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the sides: 5 is binary 101, so Max.x, Min.y, Max.z.
        const Vec3 point{corner & 1 ? Max.x : Min.x, corner & 2 ? Max.y : Min.y,
                         corner & 4 ? Max.z : Min.z};
        result.Encapsulate(Vec3{matrix * Vec4{point, 1}});
    }
    return result;
}

Bounds MeshData::ComputeBounds() const {
    // No positions give a zero box at the origin, as front() needs at least one.
    if (Positions.empty()) return {};
    Bounds bounds{Positions.front(), Positions.front()};
    for (const Vec3& position : Positions) bounds.Encapsulate(position);
    return bounds;
}

void MeshData::RecalculateNormals() {
    Normals.assign(Positions.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const std::uint32_t a = Indices[i], b = Indices[i + 1], c = Indices[i + 2];
        // Area-weighted: big faces steer the shading more than slivers do. Left-handed space
        // with clockwise front faces gives (b - a) x (c - a) pointing outwards.
        const Vec3 normal = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        Normals[a] += normal;
        Normals[b] += normal;
        Normals[c] += normal;
    }
    // A vertex that no triangle uses sums to zero, and normalizing that would give NaN, so it
    // points up instead.
    for (Vec3& normal : Normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::SetData(MeshData data) {
    m_Data = std::move(data);
    m_Bounds = m_Data.ComputeBounds();
    ++m_Version;
}

MeshData::Submesh Mesh::Submesh(std::size_t index) const {
    // Without a list, whatever the index, the answer is the whole index range; with one, an index
    // past the end gets the last submesh.
    if (m_Data.Submeshes.empty()) return {0, std::uint32_t(m_Data.Indices.size())};
    return m_Data.Submeshes[std::min(index, m_Data.Submeshes.size() - 1)];
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    const float x = width / 2, y = height / 2;
    MeshData data;
    data.Positions = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    data.Normals.assign(4, -kForward);
    data.TexCoords = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // texture rows run from the top
    data.Colors.assign(4, Vec4{1});
    data.Indices = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Cube(Vec3 size) {
    MeshData data;
    const Vec3 h = size * 0.5f;
    // Each face: its normal, and two axes across it chosen so the winding faces outwards.
    const std::array<std::array<Vec3, 3>, 6> faces{{
        {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 1, 0}},
        {Vec3{-1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 1, 0}},
        {Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}},
        {Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}},
        {Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}},
        {Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
    }};
    for (const auto& [normal, across, up] : faces) {
        const auto first = std::uint32_t(data.Positions.size());
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            // The sum is a corner of a cube reaching from -1 to 1, which h scales to size. With
            // size (2, 4, 6), the first corner of the +x face is (1, -1, -1) * (1, 2, 3) = (1, -2,
            // -3).
            data.Positions.push_back((normal + across * corner.x + up * corner.y) * h);
            data.Normals.push_back(normal);
            data.TexCoords.push_back({(corner.x + 1) / 2, (1 - corner.y) / 2});
            data.Colors.emplace_back(1);
        }
        for (const std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) data.Indices.push_back(first + i);
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace engine
