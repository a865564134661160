#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components. Objects
// belong to a scene, which owns them; the game refers to them through Handles or plain pointers
// that it does not keep past the frame. Destroy takes effect at the end of the frame.
class GameObject final : public Object {
public:
    // A new active object, a child of `parent` when one is given, otherwise a root of the scene
    // being built or, outside a build, of the active scene.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Moves a root object (with its children) into the scene that outlives scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // The first active object of this name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindWithTag(std::string_view tag);

    // Only Create makes objects; the key keeps the constructor to it.
    class Key {
        friend class GameObject;
        Key() = default;
    };
    GameObject(Key, std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    // Sets the layer of this object and everything under it.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return m_Destroying; }
    // Editors and tools list what is not hidden; nothing in play reads it.
    bool HiddenInHierarchy() const { return m_Hidden; }
    void SetHiddenInHierarchy(bool hidden) { m_Hidden = hidden; }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls fn for this object and every object under it, depth first, in child order.
    template <class Fn>
    void ForEachInTree(Fn&& fn);

private:
    friend class Transform;
    friend class World;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void AddComponentsInTree(std::vector<T*>& found, bool includeInactive) const;
    void OnParentChanged();
    void RefreshActive();
    std::size_t RootIndex() const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    bool m_Hidden = false;
    Scene* m_Scene;
    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
};

// ---- templates

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_Components)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_Components)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class Fn>
void GameObject::ForEachInTree(Fn&& fn) {
    fn(*this);
    for (std::size_t i = 0; i < m_Transform.ChildCount(); ++i)
        m_Transform.Child(i).Owner().ForEachInTree(fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : m_Transform.Children())
        if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    AddComponentsInTree(found, includeInactive);
    return found;
}

template <class T>
void GameObject::AddComponentsInTree(std::vector<T*>& found, bool includeInactive) const {
    // Everything under an inactive object is inactive too, and the interface keeps most of its
    // screens switched off: their trees are not worth a walk every frame.
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (T* component : GetComponents<T>()) found.push_back(component);
    for (const Transform* child : m_Transform.Children())
        child->Owner().AddComponentsInTree(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t; t = t->Parent())
        if (T* found = t->Owner().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Component.h"
