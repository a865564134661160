#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ColliderGeom;

// A shape that the collision queries (Physics) see, on its object's layer and at its object's
// world pose, scale included. It counts while it is enabled and its object is active in the
// hierarchy. Nothing needs syncing by hand: the next query picks up a move, a layer change, an
// activation or a disabling. A destroyed collider leaves with its object at the end of the frame.
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger is found by the queries like any collider, and also reports what enters it.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    // Raised once, after the frame's updates, when another collider starts to overlap this
    // trigger; again only after it has left. Only triggers raise it.
    Event<Collider&> TriggerEntered;

    // The world box around the collider as it stands now.
    Bounds WorldBounds() const;
    // The point of the collider nearest to `point`: the point itself when it lies inside.
    // A mesh collider has no inside; its nearest point is on its surface.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider();
    // Call when the shape's own settings change, so the next query rebuilds it.
    void MarkShapeChanged() { m_ShapeChanged = true; }

private:
    friend struct PhysicsSpace;

    // Brings the query geometry in line with the object; false when it is not there to hit.
    bool Sync();
    bool Resync();
    virtual bool BuildGeom(ColliderGeom& geom) = 0;
    virtual void PlaceGeom(ColliderGeom& geom) = 0;
    virtual bool ShapeOutdated(const ColliderGeom& /*geom*/) const { return false; }
    virtual Bounds ComputeWorldBounds() const = 0;
    virtual Vec3 ComputeClosestPoint(Vec3 point) const = 0;

    std::unique_ptr<ColliderGeom> m_Geom;
    bool m_IsTrigger = false;
    bool m_ShapeChanged = true;
};

// A box of `Size` around `Center`, both in the object's own space.
class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

private:
    bool BuildGeom(ColliderGeom& geom) override;
    void PlaceGeom(ColliderGeom& geom) override;
    Bounds ComputeWorldBounds() const override;
    Vec3 ComputeClosestPoint(Vec3 point) const override;

    Vec3 m_Center{0};
    Vec3 m_Size{1};
};

// A ball around `Center`. Its radius grows with the largest of the object's three scales, so an
// unevenly scaled object still has a round collider.
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float WorldRadius() const;

private:
    bool BuildGeom(ColliderGeom& geom) override;
    void PlaceGeom(ColliderGeom& geom) override;
    Bounds ComputeWorldBounds() const override;
    Vec3 ComputeClosestPoint(Vec3 point) const override;

    Vec3 m_Center{0};
    float m_Radius = 0.5f;
};

// The triangles of a shared mesh. The mesh may be edited or replaced while the game runs: the
// next query uses its current data. Rays hit both sides of a triangle, since exported models do
// not agree on their winding. Without a mesh, or with no triangles, there is nothing to hit.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    bool BuildGeom(ColliderGeom& geom) override;
    void PlaceGeom(ColliderGeom& geom) override;
    bool ShapeOutdated(const ColliderGeom& geom) const override;
    Bounds ComputeWorldBounds() const override;
    Vec3 ComputeClosestPoint(Vec3 point) const override;
    // Bakes the mesh's vertices, turned and scaled, for the library; false when no triangle is
    // left to hit.
    bool Bake(ColliderGeom& geom, const glm::mat3& linear);

    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace engine
