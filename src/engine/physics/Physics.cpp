/*
 * Answers ray and sphere queries and raises trigger events through the library's space. Each query
 * first syncs all colliders, then sets up a geom and lets the space call back for every pair that
 * its boxes and layer bits allow. The callbacks run the exact test and gather results in a query
 * struct on the caller's stack. The ray and the sphere probe are shared by all queries, so each
 * must be set up and used before the next query begins.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderGeom.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {
namespace {

using DVec3 = glm::dvec3;

// Below this a ray runs along a triangle's plane, and the library's own answer stands.
constexpr double kGrazingCosine = 1e-9;

DVec3 ToDVec3(const dReal* v) { return DVec3{v[0], v[1], v[2]}; }

// The caller names the ray and, for all hits, a list. CastRay fills in the rest, and OnRayPair
// adds what it hits.
struct RayQuery {
    dGeomID Ray;
    DVec3 Origin;
    DVec3 Direction;
    double MaxDistance;
    std::vector<RaycastHit>* All = nullptr;  // null: keep the nearest only
    RaycastHit Nearest;
    bool Found = false;
};

// Relies on the pointer that Adopt stored, so it must only be given a collider's geom.
Collider& ColliderOf(dGeomID geom) { return *static_cast<Collider*>(dGeomGetData(geom)); }

// A ray that begins inside a box or ball passes out of it without a hit. On the surface the depth
// is 0, which does not count as inside.
bool StartsInside(dGeomID geom, const DVec3& origin) {
    switch (dGeomGetClass(geom)) {
        case dBoxClass:
            return dGeomBoxPointDepth(geom, origin.x, origin.y, origin.z) > 0;
        case dSphereClass:
            return dGeomSpherePointDepth(geom, origin.x, origin.y, origin.z) > 0;
        default:
            return false;  // a mesh has no inside
    }
}

// The library measures mesh hits in single precision, which drifts on long rays. The hit
// triangle's own plane gives the distance exactly, and a normal that faces the ray whichever
// way the triangle was wound.
void MeasureOnTriangle(const ColliderGeom& geom, int triangle, const RayQuery& query,
                       double& distance, DVec3& normal) {
    // The number counts the baked triangles, not the mesh's own, because Bake leaves some out. If
    // it fits none, the library's distance and normal stay.
    if (triangle < 0 || std::size_t(3 * triangle + 2) >= geom.Indices.size()) return;
    // The baked vertices carry rotation and scale but not position, so it is added here.
    const DVec3 offset = ToDVec3(dGeomGetPosition(geom.Geom));
    const auto corner = [&](int k) {
        const std::size_t v = geom.Indices[std::size_t(3 * triangle + k)];
        return offset +
               DVec3{geom.Vertices[3 * v], geom.Vertices[3 * v + 1], geom.Vertices[3 * v + 2]};
    };
    const DVec3 a = corner(0);
    const DVec3 plane = glm::normalize(glm::cross(corner(1) - a, corner(2) - a));
    const double along = glm::dot(plane, query.Direction);
    if (std::abs(along) < kGrazingCosine) return;
    // For a ray from the origin along +z and a triangle at z = 5, plane is (0,0,1) or (0,0,-1) by
    // its winding. The distance is 5/1 or -5/-1, 5 either way, and the normal is turned to
    // (0,0,-1).
    distance = glm::dot(plane, a - query.Origin) / along;
    normal = along > 0 ? -plane : plane;
}

void OnRayPair(void* data, dGeomID first, dGeomID second) {
    RayQuery& query = *static_cast<RayQuery*>(data);
    // The pair may come in either order.
    const dGeomID geom = first == query.Ray ? second : first;
    if (StartsInside(geom, query.Origin)) return;
    dContactGeom contact;
    if (dCollide(query.Ray, geom, 1, &contact, sizeof contact) == 0) return;

    Collider& collider = ColliderOf(geom);
    // For a ray, the library's contact depth is the distance along it.
    double distance = contact.depth;
    DVec3 normal = ToDVec3(contact.normal);
    if (dGeomGetClass(geom) == dTriMeshClass)
        MeasureOnTriangle(PhysicsSpace::GeomOf(collider), std::max(contact.side1, contact.side2),
                          query, distance, normal);
    // Checked after the mesh measurement, which may have moved the hit past either end.
    if (distance < 0 || distance > query.MaxDistance) return;
    if (!query.All && query.Found && distance >= query.Nearest.Distance) return;

    RaycastHit hit;
    hit.Distance = float(distance);
    hit.Point = Vec3{query.Origin + query.Direction * distance};
    hit.Normal = Vec3{normal};
    hit.Collider = &collider;
    if (query.All) {
        query.All->push_back(std::move(hit));
    } else {
        query.Nearest = std::move(hit);
        query.Found = true;
    }
}

void CastRay(RayQuery& query, Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    const double length = glm::length(DVec3{direction});
    // Written as negations so that NaN is refused too. The query then stays empty, which callers
    // report as a miss.
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0)) return;
    query.Origin = DVec3{origin};
    // Made unit length so that distances are in world units: direction (0,0,2) with a maximum of
    // 10 still reaches 10, not 20.
    query.Direction = DVec3{direction} / length;
    // Also turns an infinite distance into a finite ray length.
    query.MaxDistance = std::min(double(maxDistance), double(Physics::kMaxDistance));

    const PhysicsSpace& space = PhysicsSpace::Instance();
    space.SyncAll();
    dGeomRaySet(query.Ray, origin.x, origin.y, origin.z, query.Direction.x, query.Direction.y,
                query.Direction.z);
    dGeomRaySetLength(query.Ray, query.MaxDistance);
    dGeomSetCollideBits(query.Ray, CollideBitsOfMask(layerMask));
    // To the library a space is itself a geom, hence the cast.
    dSpaceCollide2(query.Ray, reinterpret_cast<dGeomID>(space.Space), &query, OnRayPair);
}

struct OverlapQuery {
    dGeomID Probe;
    std::vector<Collider*>* Found = nullptr;  // null: stop at the first
    bool Any = false;
};

void OnOverlapPair(void* data, dGeomID first, dGeomID second) {
    OverlapQuery& query = *static_cast<OverlapQuery*>(data);
    const dGeomID geom = first == query.Probe ? second : first;
    // A trigger's own geom is in the space, so it meets itself.
    if (geom == query.Probe || (query.Any && !query.Found)) return;
    dContactGeom contact;
    if (dCollide(query.Probe, geom, 1, &contact, sizeof contact) == 0) return;
    query.Any = true;
    if (query.Found) query.Found->push_back(&ColliderOf(geom));
}

// Every live collider that `probe` touches, by the collide bits it carries.
void Overlap(OverlapQuery& query) {
    dSpaceCollide2(query.Probe, reinterpret_cast<dGeomID>(PhysicsSpace::Instance().Space), &query,
                   OnOverlapPair);
}

bool PlaceProbe(Vec3 center, float radius, int layerMask) {
    // Radius 0 is allowed, as a point; a negative one or NaN is refused, and the callers then
    // report nothing found.
    if (!(radius >= 0)) return false;
    const PhysicsSpace& space = PhysicsSpace::Instance();
    space.SyncAll();
    dGeomSphereSetRadius(space.Probe, radius);
    dGeomSetPosition(space.Probe, center.x, center.y, center.z);
    dGeomSetCollideBits(space.Probe, CollideBitsOfMask(layerMask));
    return true;
}

}  // namespace

Transform* RaycastHit::HitTransform() const {
    return Collider ? &Collider->GetTransform() : nullptr;
}

GameObject* RaycastHit::HitObject() const { return Collider ? &Collider->Owner() : nullptr; }

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
    RayQuery query{.Ray = PhysicsSpace::Instance().Ray};
    CastRay(query, origin, direction, maxDistance, layerMask);
    // On a miss this overwrites the caller's hit with an empty one.
    hit = std::move(query.Nearest);
    return query.Found;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    RayQuery query{.Ray = PhysicsSpace::Instance().Ray, .All = &hits};
    CastRay(query, origin, direction, maxDistance, layerMask);
    // The space reports hits in no useful order; equal distances keep the order they came in.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.Distance < b.Distance;
    });
    return hits;
}

bool Physics::CheckSphere(Vec3 center, float radius, int layerMask) {
    if (!PlaceProbe(center, radius, layerMask)) return false;
    OverlapQuery query{.Probe = PhysicsSpace::Instance().Probe};
    Overlap(query);
    return query.Any;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask) {
    std::vector<Collider*> found;
    if (!PlaceProbe(center, radius, layerMask)) return found;
    OverlapQuery query{.Probe = PhysicsSpace::Instance().Probe, .Found = &found};
    Overlap(query);
    return found;
}

// An overlap is new when it is missing from the last update's Touching. If A overlaps in one
// update and A and B in the next, the first reports A and the second only B. Once A has been gone
// for an update, its return is reported again.
void Physics::UpdateTriggers() {
    const PhysicsSpace& space = PhysicsSpace::Instance();
    space.SyncAll();
    // Listeners may move, make or destroy colliders, so they hear of every new overlap only
    // after all of them have been found.
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> entered;
    for (Collider* trigger : space.Colliders) {
        ColliderGeom* geom = PhysicsSpace::FindGeom(*trigger);
        if (!geom || !geom->Enabled) continue;
        if (!trigger->IsTrigger() || trigger->TriggerEntered.Count() == 0) {
            // With no memory kept while nobody listens, a listener added later hears of colliders
            // that are already inside.
            geom->Touching.clear();
            continue;
        }
        std::vector<Collider*> touching;
        OverlapQuery query{.Probe = geom->Geom, .Found = &touching};
        // The trigger's own geom serves as the probe. Its collide bits are opened to all layers
        // for this walk only, then put back to the zero that Adopt gave.
        dGeomSetCollideBits(geom->Geom, CollideBitsOfMask(LayerMask::kEverything));
        Overlap(query);
        dGeomSetCollideBits(geom->Geom, 0);
        // Other colliders on the trigger's own object do not set it off.
        std::erase_if(touching,
                      [&](Collider* other) { return &other->Owner() == &trigger->Owner(); });

        std::vector<Handle<Collider>> now(touching.begin(), touching.end());
        for (const Handle<Collider>& other : now)
            if (std::find(geom->Touching.begin(), geom->Touching.end(), other) ==
                geom->Touching.end())
                entered.emplace_back(trigger, other);
        geom->Touching = std::move(now);
    }
    // An earlier listener may have destroyed either side, so both handles are tested just before
    // each call.
    for (const auto& [trigger, other] : entered)
        if (trigger && other) trigger->TriggerEntered.Invoke(*other);
}

}  // namespace engine
