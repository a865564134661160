#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "track/ZQManagedObject.h"

// The world's object pool: one pool per template, whose instances are handed out and taken back
// by switching them on and off, so play never makes or destroys objects. Pools never shrink
// while the scene lives; every instance is a child of the pool manager's object.
//
// The static calls go through the pool of the loaded scene; without one they log and do nothing.
class PoolingManager final : public engine::Component {
public:
    // The pool of the loaded scene, published when the scene wakes it.
    static inline engine::Handle<PoolingManager> Manager;

    // A free instance of the template (a new one when none is free), active, at the pose.
    static std::shared_ptr<ZQManagedObject> Create(const engine::Template& templateObject,
                                                   engine::Vec3 position = engine::Vec3{0},
                                                   engine::Quat rotation = engine::Identity());
    // Takes an instance back; an empty one is ignored.
    static void Recycle(const std::shared_ptr<ZQManagedObject>& object);

    std::shared_ptr<ZQManagedObject> GetTemplateObject(const engine::Template& templateObject,
                                                       engine::Vec3 position,
                                                       engine::Quat rotation);
    void DestroyManagedObject(ZQManagedObject& object);

protected:
    void Awake() override { Manager = this; }

private:
    struct ManagedObjectPool {
        std::vector<std::shared_ptr<ZQManagedObject>> Objects;  // in the order they were made
    };

    static std::shared_ptr<ZQManagedObject> FindTemplateInPool(const ManagedObjectPool& pool);
    std::shared_ptr<ZQManagedObject> CreateNewTemplateInPool(const engine::Template& templateObject,
                                                             ManagedObjectPool& pool);

    std::unordered_map<engine::Template, ManagedObjectPool, engine::TemplateHash>
        m_ManagedObjectPools;
};
