/*
 * Recycles the pooled model once, the emptied pointer marking it done.
 */
#include "runner/PowerUpObject.h"

#include "track/PoolingManager.h"

void PowerUpObject::Release() {
    if (!mesh) return;
    PoolingManager::Recycle(mesh);
    mesh.reset();
}
