#include "engine/physics/PhysicsSpace.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeom.h"
#include "engine/physics/Physics.h"

namespace engine {

PhysicsSpace& PhysicsSpace::Instance() {
    static PhysicsSpace space;
    return space;
}

PhysicsSpace::PhysicsSpace() {
    // Collision only, on the main thread: no world, bodies or joints.
    dInitODE2(0);
    dAllocateODEDataForThread(dAllocateMaskAll);
    // A simple space tests every geom's box against the query: a few hundred colliders along
    // one track are cheaper to scan than to keep sorted as cells come and go.
    Space = dSimpleSpaceCreate(nullptr);
    Ray = dCreateRay(nullptr, 1);
    dGeomRaySetClosestHit(Ray, 1);
    dGeomRaySetFirstContact(Ray, 0);
    dGeomRaySetBackfaceCull(Ray, 0);
    Probe = dCreateSphere(nullptr, 1);
    for (dGeomID query : {Ray, Probe}) dGeomSetCategoryBits(query, 0);
    s_Open = true;
}

PhysicsSpace::~PhysicsSpace() { s_Open = false; }

ColliderGeom* PhysicsSpace::FindGeom(const Collider& collider) { return collider.m_Geom.get(); }

void PhysicsSpace::SyncAll() const {
    for (Collider* collider : Colliders) collider->Sync();
}

void PhysicsSpace::HookTriggers() {
    if (TriggersHooked) return;
    TriggersHooked = true;
    // After the updates and routines have moved things, before anything is drawn.
    World::Instance().AddHook(FramePhase::Animation, [] { Physics::UpdateTriggers(); });
}

}  // namespace engine
