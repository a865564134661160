/*
 * Keeps the ownership of a scene's objects apart from the order of its roots, and passes the
 * SceneManager calls on to the one World. Adopt takes an object over; Release gives it back alive,
 * so it can move to another scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    m_Objects.push_back(std::move(object));
    // An object that already has a parent is reached through it and stays out of the roots.
    if (!adopted.GetTransform().Parent()) m_Roots.push_back(&adopted);
    return adopted;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    std::erase(m_Roots, &object);
    const auto it = std::find_if(m_Objects.begin(), m_Objects.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    // An object this scene does not own gives nullptr.
    if (it == m_Objects.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    m_Objects.erase(it);
    return released;
}

void SceneManager::Register(std::string name, SceneRecipe recipe) {
    World::Instance().RegisterScene(std::move(name), std::move(recipe));
}

bool SceneManager::Has(std::string_view name) { return World::Instance().HasScene(name); }

void SceneManager::Load(std::string_view name) { World::Instance().RequestLoad(name, false); }

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    return World::Instance().RequestLoad(name, true);
}

Scene& SceneManager::Active() { return World::Instance().ActiveScene(); }

Scene& SceneManager::Persistent() { return World::Instance().PersistentScene(); }

}  // namespace engine
