/*
 * Draws a random cloud template and places a pooled copy of it near the chosen slot.
 */
#include "track/scenery/Clouds.h"

#include <span>

#include "engine/core/Random.h"
#include "track/PoolingManager.h"

std::shared_ptr<ZQManagedObject> Clouds::SpawnCloud(engine::Vec3 position, engine::Quat rotation,
                                                    int posInGrid) {
    const float jitterX = engine::Random::Range(-kJitter, kJitter);
    const float jitterZ = engine::Random::Range(-kJitter, kJitter);
    const float height = engine::Random::Range(0.0f, kHeightSpread);
    // Slot 5 is column 2, row 1: 17.5 units across and 0 along before the jitter. The row relies
    // on whole-number division, so the cast must come after it.
    const engine::Vec3 offset{float(posInGrid % 3) * kSlotSpacing - kSlotSpacing + jitterX,
                              kLowest + height,
                              float(posInGrid / 3) * kSlotSpacing - kSlotSpacing + jitterZ};
    if (CloudObjects.empty()) return nullptr;
    const engine::Template& cloud =
        engine::Random::Pick(std::span<const engine::Template>{CloudObjects});
    return PoolingManager::Create(cloud, position + offset, rotation);
}
