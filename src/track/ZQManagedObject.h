#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

// What the object pool hands out: an instance and whether it is in use. The pool and whoever
// holds the instance share the record, so a recycle through either is seen by both. A record may
// also wrap an object from outside any pool. The object may be destroyed under it, after which
// SceneObject() and Transform() read nullptr.
class ZQManagedObject final {
public:
    explicit ZQManagedObject(engine::GameObject& object) : m_CachedObject(object) {}

    engine::GameObject* SceneObject() const { return m_CachedObject.Get(); }
    engine::Transform* Transform() const;

    const std::string& Name() const;
    void SetName(std::string name);

    // The template the instance was made from; the pool records it, nothing reads it.
    void SetTemplate(engine::Template recipe) { m_TemplateObjectReference = std::move(recipe); }

    // True while the instance is handed out.
    bool ActiveInScene() const { return m_ActiveInScene; }
    void SetActiveInScene(bool active) { m_ActiveInScene = active; }

private:
    engine::Handle<engine::GameObject> m_CachedObject;
    engine::Template m_TemplateObjectReference;
    bool m_ActiveInScene = false;
};
