#include "track/PoolingManager.h"

#include <cassert>

#include "platform/Log.h"

std::shared_ptr<ZQManagedObject> PoolingManager::Create(const engine::Template& templateObject,
                                                        engine::Vec3 position,
                                                        engine::Quat rotation) {
    PoolingManager* manager = Manager.Get();
    if (!manager) {
        Log::Warning("PoolingManager: Create({}) with no pool in the scene", templateObject.Name());
        return nullptr;
    }
    return manager->GetTemplateObject(templateObject, position, rotation);
}

void PoolingManager::Recycle(const std::shared_ptr<ZQManagedObject>& object) {
    if (!object) return;
    if (PoolingManager* manager = Manager.Get()) manager->DestroyManagedObject(*object);
}

std::shared_ptr<ZQManagedObject> PoolingManager::GetTemplateObject(
    const engine::Template& templateObject, engine::Vec3 position, engine::Quat rotation) {
    assert(templateObject && "PoolingManager: a pool needs a template; was it set in the scene?");
    ManagedObjectPool& pool = m_ManagedObjectPools[templateObject];
    std::shared_ptr<ZQManagedObject> instance = FindTemplateInPool(pool);
    if (!instance) instance = CreateNewTemplateInPool(templateObject, pool);
    instance->SetActiveInScene(true);
    if (engine::GameObject* object = instance->SceneObject()) {
        object->SetActive(true);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(rotation);
    }
    return instance;
}

void PoolingManager::DestroyManagedObject(ZQManagedObject& object) {
    object.SetActiveInScene(false);
    if (engine::GameObject* sceneObject = object.SceneObject()) sceneObject->SetActive(false);
}

std::shared_ptr<ZQManagedObject> PoolingManager::FindTemplateInPool(const ManagedObjectPool& pool) {
    // The earliest-made free instance goes first, so the pool reuses in a steady order.
    for (const auto& instance : pool.Objects)
        if (!instance->ActiveInScene()) return instance;
    return nullptr;
}

std::shared_ptr<ZQManagedObject> PoolingManager::CreateNewTemplateInPool(
    const engine::Template& templateObject, ManagedObjectPool& pool) {
    engine::GameObject& made = templateObject.Instantiate(&GetTransform());
    return pool.Objects.emplace_back(std::make_shared<ZQManagedObject>(made));
}
