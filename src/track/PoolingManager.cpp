/*
 * Hands out and takes back template instances through static calls, most of which go to the one
 * awake manager. A request searches the template's pool for a free instance, makes one if the
 * search fails, then marks it in use, activates it and poses it. Recycling a wrapper clears that
 * mark and deactivates its object, which lets a later search find it again. Nuke instead destroys
 * the instances and drops the pools.
 */
#include "track/PoolingManager.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "platform/Log.h"

void PoolingManager::Awake() { Manager = this; }

std::shared_ptr<ZQManagedObject> PoolingManager::Create(const engine::Template& recipe,
                                                        engine::Vec3 position,
                                                        engine::Quat rotation) {
    PoolingManager* manager = Manager.Get();
    if (!manager) {
        Log::Warning("PoolingManager: Create({}) with no pool in the scene", recipe.Name());
        return nullptr;
    }
    return manager->GetTemplateObject(recipe, position, rotation);
}

std::shared_ptr<ZQManagedObject> PoolingManager::CreateRandom(
    std::span<const engine::Template> recipes) {
    assert(!recipes.empty() && "PoolingManager: CreateRandom needs a template to draw from");
    return Create(engine::Random::Pick(recipes));
}

void PoolingManager::Recycle(const std::shared_ptr<ZQManagedObject>& object) {
    // Needs no awake manager, because all that changes is in the wrapper and its object.
    if (object) DestroyManagedObject(*object);
}

void PoolingManager::Recycle(engine::GameObject* object) {
    if (object) engine::GameObject::Destroy(object);
}

void PoolingManager::Recycle(const engine::Template& recipe) {
    if (PoolingManager* manager = Manager.Get()) manager->DestroyObject(recipe);
}

void PoolingManager::Nuke() {
    if (PoolingManager* manager = Manager.Get()) manager->NukeAll();
}

std::shared_ptr<ZQManagedObject> PoolingManager::GetTemplateObject(const engine::Template& recipe,
                                                                   engine::Vec3 position,
                                                                   engine::Quat rotation) {
    assert(recipe && "PoolingManager: a pool needs a template; was it set in the scene?");
    std::shared_ptr<ZQManagedObject> object = FindTemplateInPool(recipe);
    if (!object) object = CreateNewTemplateInPool(recipe);
    object->SetActiveInScene(true);
    engine::GameObject& instance = *object->SceneObject();
    // Activation comes before the pose, so at this point a reused instance still stands where it
    // was last used.
    instance.SetActive(true);
    instance.GetTransform().SetPosition(position);
    instance.GetTransform().SetRotation(rotation);
    return object;
}

// The subscript adds an empty pool for a template asked for the first time, so even a failed
// search leaves an entry in the map.
std::shared_ptr<ZQManagedObject> PoolingManager::FindTemplateInPool(
    const engine::Template& recipe) {
    // Instances are only ever destroyed with the scene, but one destroyed from outside must not
    // be handed out as if it were still there.
    for (const auto& object : m_ManagedObjectPools[recipe].Objects)
        if (!object->ActiveInScene() && object->SceneObject()) return object;
    return nullptr;
}

std::shared_ptr<ZQManagedObject> PoolingManager::CreateNewTemplateInPool(
    const engine::Template& recipe) {
    auto object = std::make_shared<ZQManagedObject>(recipe.Instantiate(&GetTransform()));
    object->SetTemplate(recipe);
    // The pool shares ownership with the caller. Dropping the caller's pointer therefore neither
    // frees nor recycles the instance; it has to be handed back.
    m_ManagedObjectPools[recipe].Objects.push_back(object);
    return object;
}

void PoolingManager::DestroyManagedObject(ZQManagedObject& object) {
    // The mark is cleared even when the scene object is gone; the search then skips that wrapper
    // by its missing object.
    object.SetActiveInScene(false);
    if (engine::GameObject* instance = object.SceneObject()) instance->SetActive(false);
}

void PoolingManager::DestroyObject(const engine::Template& recipe) {
    // Unlike the subscript, find adds no pool for an unknown template.
    const auto pool = m_ManagedObjectPools.find(recipe);
    if (pool != m_ManagedObjectPools.end() && !pool->second.Objects.empty())
        DestroyManagedObject(*pool->second.Objects.front());
}

void PoolingManager::NukeAll() {
    for (auto& [recipe, pool] : m_ManagedObjectPools) {
        for (const auto& object : pool.Objects)
            if (engine::GameObject* instance = object->SceneObject()) NukeObject(*instance);
        // Wrappers that callers still hold outlive this, but no pool lists them any more, so
        // recycling one does not make it available again.
        pool.Objects.clear();
    }
    m_ManagedObjectPools.clear();
}

void PoolingManager::NukeObject(engine::GameObject& object) {
    engine::GameObject::Destroy(&object);
}
