#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Where an object stands: a pose relative to its parent, and the world pose that follows from it.
// Every GameObject has exactly one, which lives and dies with it. The world matrix is cached and
// recomputed when this transform or one of its parents moves.
class Transform final {
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return m_Owner; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return EulerAngles(m_LocalRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
    Quat Rotation() const;
    Vec3 LossyScale() const;
    Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3{LocalToWorld() * Vec4{local, 1}}; }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3{WorldToLocal() * Vec4{world, 1}}; }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const;

    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns about the object's own axes by Euler degrees.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_LocalRotation * Euler(degrees)); }
    void LookAt(Vec3 worldTarget, Vec3 up = kUp);

    Transform* Parent() const { return m_Parent; }
    // With keepWorldPose the object stays where it is on screen; otherwise its local pose carries
    // over unchanged into the new parent's space. A parent of nullptr makes it a root object.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return m_Children.size(); }
    Transform& Child(std::size_t index) const { return *m_Children[index]; }
    const std::vector<Transform*>& Children() const { return m_Children; }
    // A child by name, or a path of names separated by "/"; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // Counts every change of the world pose, so drawing and collision can skip what stood still.
    std::uint64_t Version() const { return m_Version; }
    // Counts every change at or below this transform of which objects and components are there,
    // which are active or enabled, and in what order children stand, so whoever keeps a list of
    // what lies under an object knows when to gather it again.
    std::uint64_t TreeVersion() const { return m_TreeVersion; }
    // Moves the tree version of this transform and of everything above it.
    void MarkTreeChanged();

private:
    friend class GameObject;
    friend class World;
    void Detach();
    void Invalidate();

    GameObject& m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = Identity();
    Vec3 m_LocalScale{1};
    mutable Mat4 m_LocalToWorld{1};
    mutable bool m_Dirty = true;
    std::uint64_t m_Version = 0;
    std::uint64_t m_TreeVersion = 0;
};

}  // namespace engine
