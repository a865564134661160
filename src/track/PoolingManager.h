#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "track/ZQManagedObject.h"

// The world's object pool: nearly everything that stands on the track is a pooled instance of a
// template. One component of the game scene keeps one pool per template. A request hands out the
// earliest-made free instance, making a new one only when none is free; a recycle only
// deactivates the instance, which keeps its place, its parent and its last pose. Pools never
// shrink while the scene lives, so a pool grows to the most instances of its template in use at
// once and stays there. Every instance is a child of the pool manager's object.
class PoolingManager final : public engine::Component {
public:
    struct ManagedObjectPool {
        std::vector<std::shared_ptr<ZQManagedObject>> Objects;  // in creation order, free or not
    };

    // The pool of the loaded scene, published when the scene wakes it; empty before that and
    // once the scene is gone.
    static inline engine::Handle<PoolingManager> Manager;

    // An instance at the pose, handed out and active; nullptr (and a warning) when no pool is
    // awake. The template must be set: callers do not ask for what has no model.
    static std::shared_ptr<ZQManagedObject> Create(const engine::Template& recipe,
                                                   engine::Vec3 position = engine::Vec3{0},
                                                   engine::Quat rotation = engine::Identity());
    // An instance of one of the templates, drawn with even odds, at the origin; there must be
    // at least one.
    static std::shared_ptr<ZQManagedObject> CreateRandom(std::span<const engine::Template> recipes);

    // Takes an instance back; nullptr is ignored, and so is an instance that is already free.
    static void Recycle(const std::shared_ptr<ZQManagedObject>& object);
    // Scene objects are never templates, so one handed back this way is destroyed outright.
    static void Recycle(engine::GameObject* object);
    // Takes back the first instance of the template's pool, whichever it is and even when it is
    // already free; nothing when the template has no instances.
    static void Recycle(const engine::Template& recipe);
    // Destroys every pooled instance and forgets every pool.
    static void Nuke();

    std::shared_ptr<ZQManagedObject> GetTemplateObject(const engine::Template& recipe,
                                                       engine::Vec3 position,
                                                       engine::Quat rotation);
    // The first free instance of the template's pool, or nullptr.
    std::shared_ptr<ZQManagedObject> FindTemplateInPool(const engine::Template& recipe);
    std::shared_ptr<ZQManagedObject> CreateNewTemplateInPool(const engine::Template& recipe);
    void DestroyObject(const engine::Template& recipe);
    void NukeAll();
    void NukeObject(engine::GameObject& object);

protected:
    void Awake() override;

private:
    static void DestroyManagedObject(ZQManagedObject& object);

    std::unordered_map<engine::Template, ManagedObjectPool, engine::TemplateHash>
        m_ManagedObjectPools;
};
