/*
 * On waking, caches the object and its transform once, but gathers the tree's mesh renderers
 * afresh.
 */
#include "track/PooledObject.h"

void PooledObject::Awake() {
    if (!transformCached) {
        objCached = &Owner();
        transformCached = &Owner().GetTransform();
    }
    Renderers.clear();
    for (engine::MeshRenderer* renderer :
         Owner().GetComponentsInChildren<engine::MeshRenderer>(true))
        Renderers.emplace_back(renderer);
}
