/*
 * Keeps one library geom per collider in step with its object, and works out world bounds and
 * nearest points from the transform alone, without that geom. Sync is the gate before a query: it
 * returns at once when nothing changed, and otherwise Resync builds, enables, places and layers
 * the geom, in that order. Each shape supplies BuildGeom, which makes the geom, and PlaceGeom,
 * which gives it its world pose and scale. Version numbers kept in ColliderGeom tell which of
 * these steps are due.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ColliderGeom.h"
#include "engine/physics/PhysicsSpace.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Slivers this thin (in square units of doubled area) are left out of a mesh collider: a ray
// could only graze them, and their plane is too unsure to measure a distance from.
constexpr float kMinDoubledArea = 1e-12f;

// Takes over a new geom in a state that no query can hit: disabled and in no category. Resync then
// enables it, and layer -1, which matches no real layer, makes it set the category. The data
// pointer is how a query gets from a geom back to its collider.
void Adopt(ColliderGeom& geom, dGeomID created, Collider& owner) {
    geom.Geom = created;
    dGeomSetData(created, &owner);
    dGeomSetCategoryBits(created, 0);
    dGeomSetCollideBits(created, 0);
    dGeomDisable(created);
    geom.Enabled = false;
    geom.Layer = -1;
}

void SetPose(dGeomID geom, Vec3 position, Quat rotation) {
    dGeomSetPosition(geom, position.x, position.y, position.z);
    // The library wants w first.
    const dQuaternion q{rotation.w, rotation.x, rotation.y, rotation.z};
    dGeomSetQuaternion(geom, q);
}

// The columns' lengths are the scales along the object's own axes, parents included. Rotation does
// not change them, and a mirrored axis loses its sign: -2 gives 2.
Vec3 AxisScales(const Mat4& m) {
    return {glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})};
}

// The nearest point of triangle abc to p, by the region p falls in.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // With a (0,0,0), b (4,0,0), c (0,4,0) and p (2,-1,3): d1 = 8, d2 = -4, d3 = -8, d4 = -4, so
    // vc = -64. That puts p beyond edge ab, and the answer is a + ab * 8/16 = (2,0,0).
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1 / (va + vb + vc);
    // Inside the face, the three areas are the corners' weights. For p (1,1,5) over the same
    // triangle, va = 128 and vb = vc = 64, which gives (1,1,0).
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

ColliderGeom::~ColliderGeom() { Destroy(); }

// The geom goes before the mesh data it refers to. The pointers are cleared, so a second call does
// nothing and Resync can build afresh.
void ColliderGeom::Destroy() {
    if (Geom) dGeomDestroy(Geom);
    if (MeshData) dGeomTriMeshDataDestroy(MeshData);
    Geom = nullptr;
    MeshData = nullptr;
    Enabled = false;
    Touching.clear();
}

// ---- Collider

Collider::Collider() { PhysicsSpace::Instance().Colliders.push_back(this); }

Collider::~Collider() {
    // Scenes torn down at exit may outlive the list; the library's space itself stays.
    if (PhysicsSpace::IsOpen()) std::erase(PhysicsSpace::Instance().Colliders, this);
}

void Collider::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
    if (trigger) PhysicsSpace::Instance().HookTriggers();
}

Bounds Collider::WorldBounds() const { return ComputeWorldBounds(); }

Vec3 Collider::ClosestPoint(Vec3 point) const { return ComputeClosestPoint(point); }

bool Collider::Sync() {
    // Every query checks every collider, so the usual case (nothing changed) stays short.
    if (m_Geom && !m_ShapeChanged) {
        const ColliderGeom& geom = *m_Geom;
        const bool live = Enabled() && geom.Owner->ActiveInHierarchy();
        // While the collider is off, changes of pose, layer or mesh are not looked at; the stored
        // versions stay old, so they are caught once it is live again. The raw Shape pointer holds
        // because replacing the mesh sets m_ShapeChanged, which skips this test until BuildGeom
        // has stored the new one.
        if (live == geom.Enabled &&
            (!live ||
             (geom.Pose->Version() == geom.PoseVersion && geom.Owner->Layer() == geom.Layer &&
              (!geom.Shape || geom.Shape->Version() == geom.MeshVersion))))
            return live;
    }
    return Resync();
}

// A collider whose geom could not be built stays not enabled while its object is live, so each
// query comes back here and tries again.
bool Collider::Resync() {
    bool live = IsActiveAndEnabled();
    if (!m_Geom) {
        // A collider that has never been live costs no geom.
        if (!live) return false;
        m_Geom = std::make_unique<ColliderGeom>();
        m_Geom->Owner = &Owner();
        m_Geom->Pose = &GetTransform();
    }
    ColliderGeom& geom = *m_Geom;
    // Rebuilding waits until the collider is live; until then m_ShapeChanged stays set.
    if (live && (m_ShapeChanged || !geom.Geom || ShapeOutdated(geom))) {
        m_ShapeChanged = false;
        if (!BuildGeom(geom)) geom.Destroy();
        // No pose has this version, so PlaceGeom runs below even if the object has not moved.
        // Boxes and balls need that, since their new size is only applied there.
        geom.PoseVersion = std::numeric_limits<std::uint64_t>::max();
    }
    live = live && geom.Geom;
    if (live != geom.Enabled && geom.Geom) {
        live ? dGeomEnable(geom.Geom) : dGeomDisable(geom.Geom);
        geom.Enabled = live;
        // Forgetting the overlaps makes a trigger that was switched off and on report them again.
        geom.Touching.clear();
    }
    if (!live) return false;
    if (const std::uint64_t version = geom.Pose->Version(); version != geom.PoseVersion) {
        PlaceGeom(geom);
        geom.PoseVersion = version;
        // PlaceGeom may have destroyed the geom, so the layer must not be set on it.
        if (!geom.Geom) return false;  // a mesh squashed flat
    }
    if (const int layer = geom.Owner->Layer(); layer != geom.Layer) {
        dGeomSetCategoryBits(geom.Geom, CategoryOfLayer(layer));
        geom.Layer = layer;
    }
    return true;
}

// ---- BoxCollider

void BoxCollider::SetCenter(Vec3 center) {
    m_Center = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    m_Size = size;
    MarkShapeChanged();
}

bool BoxCollider::BuildGeom(ColliderGeom& geom) {
    // The unit size only fills the place until PlaceGeom sets the real one. An existing geom is
    // kept when the settings change.
    if (!geom.Geom) Adopt(geom, dCreateBox(PhysicsSpace::Instance().Space, 1, 1, 1), *this);
    return true;
}

void BoxCollider::PlaceGeom(ColliderGeom& geom) {
    const Transform& transform = GetTransform();
    // Lengths must not be negative: size (1,2,1) at scale (2,1,-3) gives (2,2,3).
    const Vec3 lengths = glm::abs(m_Size) * AxisScales(transform.LocalToWorld());
    dGeomBoxSetLengths(geom.Geom, lengths.x, lengths.y, lengths.z);
    SetPose(geom.Geom, transform.TransformPoint(m_Center), transform.Rotation());
}

Bounds BoxCollider::ComputeWorldBounds() const {
    const Vec3 half = glm::abs(m_Size) / 2.0f;
    return Bounds{m_Center - half, m_Center + half}.Transformed(GetTransform().LocalToWorld());
}

Vec3 BoxCollider::ComputeClosestPoint(Vec3 point) const {
    // Clamping along each of the box's own axes is exact for a scaled box, as long as its
    // parents do not skew it.
    const Transform& transform = GetTransform();
    // Without abs, a negative size would put the clamp's lower limit above its upper one.
    const Vec3 half = glm::abs(m_Size) / 2.0f;
    // With size 1 and x scale 4 at the origin, world x 3 is local 0.75, clamps to 0.5 and comes
    // back as 2.
    const Vec3 local = transform.InverseTransformPoint(point);
    return transform.TransformPoint(glm::clamp(local, m_Center - half, m_Center + half));
}

// ---- SphereCollider

void SphereCollider::SetCenter(Vec3 center) {
    m_Center = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkShapeChanged();
}

float SphereCollider::WorldRadius() const {
    const Vec3 scales = AxisScales(GetTransform().LocalToWorld());
    // Radius 0.5 at scales (1,3,2) gives 1.5.
    return std::abs(m_Radius) * std::max({scales.x, scales.y, scales.z});
}

bool SphereCollider::BuildGeom(ColliderGeom& geom) {
    if (!geom.Geom) Adopt(geom, dCreateSphere(PhysicsSpace::Instance().Space, 1), *this);
    return true;
}

void SphereCollider::PlaceGeom(ColliderGeom& geom) {
    dGeomSphereSetRadius(geom.Geom, WorldRadius());
    SetPose(geom.Geom, GetTransform().TransformPoint(m_Center), Identity());
}

Bounds SphereCollider::ComputeWorldBounds() const {
    const Vec3 center = GetTransform().TransformPoint(m_Center);
    return Bounds{center - WorldRadius(), center + WorldRadius()};
}

Vec3 SphereCollider::ComputeClosestPoint(Vec3 point) const {
    const Vec3 center = GetTransform().TransformPoint(m_Center);
    const float radius = WorldRadius();
    const Vec3 offset = point - center;
    const float distance = glm::length(offset);
    // The centre itself counts as inside, so the division never meets a zero distance. At radius
    // 2, a point 5 away is pulled in to 2/5 of its offset.
    return distance <= radius ? point : center + offset * (radius / distance);
}

// ---- MeshCollider

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    MarkShapeChanged();
}

bool MeshCollider::ShapeOutdated(const ColliderGeom& geom) const {
    return m_Mesh && m_Mesh->Version() != geom.MeshVersion;
}

bool MeshCollider::BuildGeom(ColliderGeom& geom) {
    // Stored even when null, so that Sync then skips the version test.
    geom.Shape = m_Mesh.get();
    if (!m_Mesh) return false;
    geom.MeshVersion = m_Mesh->Version();
    // The 3x3 part leaves out the position, which PlaceGeom sets on the geom.
    return Bake(geom, glm::mat3{GetTransform().LocalToWorld()});
}

void MeshCollider::PlaceGeom(ColliderGeom& geom) {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Turning or scaling a mesh means baking its vertices again; moving it does not.
    if (const glm::mat3 linear{toWorld}; linear != geom.BakedLinear && !Bake(geom, linear)) {
        geom.Destroy();
        return;
    }
    dGeomSetPosition(geom.Geom, toWorld[3].x, toWorld[3].y, toWorld[3].z);
}

// Refills in place the arrays that the current geom may still point into. After a false return the
// geom must therefore be destroyed before any query, as both callers see to.
bool MeshCollider::Bake(ColliderGeom& geom, const glm::mat3& linear) {
    const MeshData& data = m_Mesh->Data();
    geom.BakedLinear = linear;
    geom.Vertices.clear();
    for (const Vec3& position : data.Positions) {
        const Vec3 baked = linear * position;
        geom.Vertices.insert(geom.Vertices.end(), {baked.x, baked.y, baked.z});
    }
    geom.Indices.clear();
    std::size_t broken = 0;
    const auto vertex = [&](std::uint32_t i) {
        return Vec3{geom.Vertices[3 * i], geom.Vertices[3 * i + 1], geom.Vertices[3 * i + 2]};
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const std::uint32_t a = data.Indices[i], b = data.Indices[i + 1], c = data.Indices[i + 2];
        // Must come before vertex() reads the corners, which does not check its index.
        if (std::max({a, b, c}) >= data.Positions.size()) {
            ++broken;
            continue;
        }
        // The cross product's length is twice the area; comparing squares saves the root. It is
        // measured after scaling, so an object squashed flat loses all its triangles here.
        const Vec3 doubledArea = glm::cross(vertex(b) - vertex(a), vertex(c) - vertex(a));
        if (glm::dot(doubledArea, doubledArea) < kMinDoubledArea * kMinDoubledArea) continue;
        geom.Indices.insert(geom.Indices.end(), {a, b, c});
    }
    if (broken > 0)
        Log::Warning("MeshCollider on {}: left out {} triangles that name missing vertices",
                     Owner().Name(), broken);
    if (geom.Indices.empty()) return false;

    // Made only once both arrays are full, since growing them could move the memory it points to.
    const dTriMeshDataID fresh = dGeomTriMeshDataCreate();
    dGeomTriMeshDataBuildSingle(fresh, geom.Vertices.data(), 3 * sizeof(float),
                                int(geom.Vertices.size() / 3), geom.Indices.data(),
                                int(geom.Indices.size()), 3 * sizeof(dTriIndex));
    // Swapping the data keeps the geom's enabled state and category.
    if (geom.Geom) {
        dGeomTriMeshSetData(geom.Geom, fresh);
    } else {
        Adopt(geom,
              dCreateTriMesh(PhysicsSpace::Instance().Space, fresh, nullptr, nullptr, nullptr),
              *this);
        // Contact caching between frames serves a simulation; queries do not repeat pairs.
        dGeomTriMeshEnableTC(geom.Geom, dSphereClass, 0);
        dGeomTriMeshEnableTC(geom.Geom, dBoxClass, 0);
    }
    // The old data can go only now that the geom uses the new.
    if (geom.MeshData) dGeomTriMeshDataDestroy(geom.MeshData);
    geom.MeshData = fresh;
    return true;
}

Bounds MeshCollider::ComputeWorldBounds() const {
    const Transform& transform = GetTransform();
    if (!m_Mesh) return Bounds{transform.Position(), transform.Position()};
    return m_Mesh->LocalBounds().Transformed(transform.LocalToWorld());
}

Vec3 MeshCollider::ComputeClosestPoint(Vec3 point) const {
    if (!m_Mesh) return GetTransform().Position();
    const MeshData& data = m_Mesh->Data();
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const auto world = [&](std::uint32_t i) { return Vec3{toWorld * Vec4{data.Positions[i], 1}}; };
    // Stays the answer when the mesh has no usable triangle.
    Vec3 best = GetTransform().Position();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const std::uint32_t a = data.Indices[i], b = data.Indices[i + 1], c = data.Indices[i + 2];
        if (std::max({a, b, c}) >= data.Positions.size()) continue;
        const Vec3 candidate = ClosestOnTriangle(point, world(a), world(b), world(c));
        if (const float distance = glm::distance(candidate, point); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace engine
