/*
 * Builds scene objects, finds them, attaches their components and switches them on and off. The
 * effective active state is cached in m_ActiveInHierarchy: SetActive and OnParentChanged both go
 * through RefreshActive, which works it out from the object's own flag and its parent, tells World
 * of a change and carries it down the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Key, std::string name, Scene& scene)
    : m_Name(std::move(name)), m_Scene(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->Owner().GetScene() : World::Instance().ActiveScene();
    GameObject& object = scene.Adopt(std::make_unique<GameObject>(Key{}, std::move(name), scene));
    if (parent) object.m_Transform.SetParent(parent, false);
    return object;
}

void GameObject::Destroy(GameObject* object) {
    if (object && !object->m_Destroying) World::Instance().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component && !component->m_Destroying) World::Instance().QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    assert(!object.m_Transform.Parent() && "DontDestroyOnLoad: only a root object can be kept");
    Scene& persistent = World::Instance().PersistentScene();
    if (object.m_Scene == &persistent) return;
    Scene& from = *object.m_Scene;
    // The scene owns each object of the tree singly, so every member must move. The walk follows
    // transforms, not the scene's list, so taking members out of that list does not disturb it.
    object.ForEachInTree([&](GameObject& member) {
        std::unique_ptr<GameObject> owned = from.Release(member);
        member.m_Scene = &persistent;
        persistent.Adopt(std::move(owned));
    });
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::Instance().ForEachObject([&](GameObject& object) {
        if (!found && object.m_ActiveInHierarchy && object.m_Name == name) found = &object;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Instance().ForEachObject([&](GameObject& object) {
        if (object.m_ActiveInHierarchy && object.m_Tag == tag) found.push_back(&object);
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "SetLayer: layers are numbered 0 to 31");
    m_Layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    ForEachInTree([layer](GameObject& object) { object.SetLayer(layer); });
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // Under an inactive parent this changes nothing yet: a child set active stays off, since true
    // && false is false, and comes on when the parent does.
    RefreshActive();
    m_Transform.MarkTreeChanged();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before World hears of the component, because GetTransform and others
    // follow m_Owner without a test.
    component->m_Owner = this;
    Component& attached = *component;
    m_Components.push_back(std::move(component));
    m_Transform.MarkTreeChanged();
    World::Instance().OnComponentAdded(attached);
    return attached;
}

// Keeps m_Roots to the objects without a parent, each listed once. A move from one parent to
// another leaves the list alone; a new root goes last.
void GameObject::OnParentChanged() {
    std::vector<GameObject*>& roots = m_Scene->m_Roots;
    const bool listed = std::find(roots.begin(), roots.end(), this) != roots.end();
    if (m_Transform.Parent() && listed) std::erase(roots, this);
    if (!m_Transform.Parent() && !listed) roots.push_back(this);
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = m_Transform.Parent();
    const bool active = m_ActiveSelf && (!parent || parent->Owner().m_ActiveInHierarchy);
    // Stopping here is enough for the whole tree, since the children's state already rests on this
    // same value.
    if (active == m_ActiveInHierarchy) return;
    // Set before the walk below, because each child reads it from its parent.
    m_ActiveInHierarchy = active;
    // Parents hear first when switching on, children first when switching off. A hook may add
    // or move children, so the walk goes over the children as they were.
    if (active) World::Instance().OnActivated(*this);
    const std::vector<Transform*> children = m_Transform.Children();
    for (Transform* child : children) child->Owner().RefreshActive();
    if (!active) World::Instance().OnDeactivated(*this);
}

// Gives the number of roots when the object is not one of them, as find then returns the end.
std::size_t GameObject::RootIndex() const {
    const auto& roots = m_Scene->m_Roots;
    return std::size_t(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace engine
