/*
 * Keeps a tree of local poses and works out world poses from it on demand. The pose setters write
 * local values and call Invalidate, which marks the subtree below as dirty; LocalToWorld later
 * rebuilds a dirty matrix, asking its parent first. World setters convert into the parent's space
 * and go through the local ones. Pose changes are counted down the tree in m_Version, changes of
 * structure up the tree in m_TreeVersion.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Scales, then rotates, then moves: without rotation, scale 2 and position (5, 0, 0) take the
// point (1, 0, 0) to (7, 0, 0).
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4{position, 1};
    return m;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    m_LocalRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    m_LocalPosition = position;
    m_LocalRotation = glm::normalize(rotation);
    Invalidate();
}

Quat Transform::Rotation() const {
    Quat rotation = m_LocalRotation;
    for (const Transform* t = m_Parent; t; t = t->m_Parent)
        rotation = t->m_LocalRotation * rotation;
    return rotation;
}

Vec3 Transform::LossyScale() const {
    Vec3 scale = m_LocalScale;
    // Multiplies axis by axis and ignores the rotations between, so a turned child of an unevenly
    // scaled parent gets an approximation.
    for (const Transform* t = m_Parent; t; t = t->m_Parent) scale *= t->m_LocalScale;
    return scale;
}

void Transform::SetPosition(Vec3 position) {
    // Under a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) becomes local
    // (2, 0, 0).
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (m_Dirty) {
        const Mat4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    SetRotation(LookRotation(worldTarget - Position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    assert(parent != this && !(parent && parent->IsChildOf(*this)) &&
           "SetParent: an object cannot become a child of itself or of its own children");
    if (parent == m_Parent) return;
    // Read before Detach, since the world pose still depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Detach();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    MarkTreeChanged();
    m_Owner.OnParentChanged();
    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1};
        // World scale 6 under a parent of scale 2 gives local scale 3.
        m_LocalScale = scale / parentScale;
        SetRotation(rotation);
        SetPosition(position);
    }
    Invalidate();
}

void Transform::Detach() {
    if (!m_Parent) return;
    // Must come before the link is cut, or the old ancestors would not see the change.
    m_Parent->MarkTreeChanged();
    std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
}

void Transform::MarkTreeChanged() {
    for (Transform* t = this; t; t = t->m_Parent) ++t->m_TreeVersion;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Transform* child : m_Children) {
        if (child->m_Owner.Name() != name) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: when the rest of the path fails under one, the search goes on
        // to the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return *t;
}

std::size_t Transform::SiblingIndex() const {
    if (!m_Parent) return m_Owner.RootIndex();
    const auto& siblings = m_Parent->m_Children;
    return std::size_t(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The index counts without this child: of three children, index 9 is cut to 2, the last place.
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
    MarkTreeChanged();
}

// Visits the whole subtree, as each child's world pose hangs on this one and its Version must move
// too.
void Transform::Invalidate() {
    ++m_Version;
    m_Dirty = true;
    for (Transform* child : m_Children) child->Invalidate();
}

}  // namespace engine
