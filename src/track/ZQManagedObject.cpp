/*
 * Looks the instance up through its handle on every call, so each accessor copes with an object
 * that is already destroyed.
 */
#include "track/ZQManagedObject.h"

engine::Transform* ZQManagedObject::Transform() const {
    engine::GameObject* object = SceneObject();
    return object ? &object->GetTransform() : nullptr;
}

const std::string& ZQManagedObject::Name() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string gone;
    const engine::GameObject* object = SceneObject();
    return object ? object->Name() : gone;
}

void ZQManagedObject::SetName(std::string name) {
    if (engine::GameObject* object = SceneObject()) object->SetName(std::move(name));
}
