#pragma once

// Inside the physics module only: the one collision space of the process.

#include <vector>

#include <ode/ode.h>

namespace engine {

class Collider;
struct ColliderGeom;

struct PhysicsSpace {
    static PhysicsSpace& Instance();
    // False once the list of colliders has been torn down at exit; colliders in scenes that are
    // torn down later then only free their geoms.
    static bool IsOpen() { return s_Open; }

    PhysicsSpace();
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    // A collider's geometry: none before its first query, always one once a query has hit it.
    static ColliderGeom* FindGeom(const Collider& collider);
    static const ColliderGeom& GeomOf(const Collider& collider) { return *FindGeom(collider); }

    // Brings every collider's geometry in line with its object, just before a query.
    void SyncAll() const;
    // Runs the trigger update every frame from now on.
    void HookTriggers();

    // Never freed: a collider destroyed after this object must still find its space.
    dSpaceID Space = nullptr;
    dGeomID Ray = nullptr;
    dGeomID Probe = nullptr;           // the ball of the sphere queries
    std::vector<Collider*> Colliders;  // in the order they were made
    bool TriggersHooked = false;

private:
    static inline bool s_Open = false;
};

}  // namespace engine
