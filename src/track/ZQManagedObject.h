#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// One pooled instance, as the object pool hands it out: the scene object, and whether it is in
// use. The scene owns the object; once the scene is gone the record reads as empty.
class ZQManagedObject final {
public:
    explicit ZQManagedObject(engine::GameObject& object) : m_CachedObject(object) {}

    // The wrapped object, or nullptr once its scene has destroyed it.
    engine::GameObject* SceneObject() const { return m_CachedObject.Get(); }
    engine::Transform* Transform() const {
        engine::GameObject* object = m_CachedObject.Get();
        return object ? &object->GetTransform() : nullptr;
    }
    std::string Name() const;
    void SetName(std::string name);

    // True while the pool has handed the instance out.
    bool ActiveInScene() const { return m_ActiveInScene; }
    void SetActiveInScene(bool active) { m_ActiveInScene = active; }

private:
    engine::Handle<engine::GameObject> m_CachedObject;
    bool m_ActiveInScene = false;
};
