#pragma once

// Inside the physics module only: the collision library's side of a collider.

#include <cstdint>
#include <limits>
#include <vector>

#include <ode/ode.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

class Collider;

struct ColliderGeom {
    ColliderGeom() = default;
    ColliderGeom(const ColliderGeom&) = delete;
    ColliderGeom& operator=(const ColliderGeom&) = delete;
    ~ColliderGeom();

    // What the collider follows; a component never changes owner.
    const GameObject* Owner = nullptr;
    const Transform* Pose = nullptr;

    dGeomID Geom = nullptr;
    bool Enabled = false;
    int Layer = -1;
    std::uint64_t PoseVersion = std::numeric_limits<std::uint64_t>::max();

    // Mesh colliders: the library keeps pointers into these arrays rather than copies. Vertices
    // carry the object's rotation and scale; the geom itself only moves.
    dTriMeshDataID MeshData = nullptr;
    std::vector<float> Vertices;  // x, y, z per vertex
    std::vector<dTriIndex> Indices;
    glm::mat3 BakedLinear{0};
    const Mesh* Shape = nullptr;
    std::uint64_t MeshVersion = 0;

    // Triggers: what overlapped at the last trigger update.
    std::vector<Handle<Collider>> Touching;

    void Destroy();
};

// Bit n of a geom's category is layer n; a query's collide bits are its layer mask. Colliders
// collide with nothing themselves, and queries belong to no category, or the library would let
// either side of the test pass a pair that the mask leaves out.
inline unsigned long CategoryOfLayer(int layer) { return 1ul << layer; }
inline unsigned long CollideBitsOfMask(int layerMask) {
    return static_cast<std::uint32_t>(layerMask);
}

inline Vec3 ToVec3(const dReal* v) { return Vec3{float(v[0]), float(v[1]), float(v[2])}; }

}  // namespace engine
