#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

// A set of layers as 32 bits: bit n lets a query see layer n. The game writes its masks as
// signed integers, so -1 is every layer.
struct LayerMask {
    static constexpr int kEverything = -1;
    // Things on this layer are skipped unless a query names it.
    static constexpr int kIgnoreQueriesLayer = 2;
    static constexpr int kDefault = ~(1 << kIgnoreQueriesLayer);

    template <std::integral... Layers>
    static constexpr int Of(Layers... layers) {
        return static_cast<int>(((std::uint32_t{1} << layers) | ... | std::uint32_t{0}));
    }
    static constexpr bool Contains(int mask, int layer) {
        return (static_cast<std::uint32_t>(mask) >> layer) & 1u;
    }
};

// What a ray met. The game keeps these across frames, so the collider is a handle: it reads as
// empty once the collider is destroyed. After a miss everything is empty and the distance is 0.
struct RaycastHit {
    Vec3 Point{0};
    Vec3 Normal{0};  // of the surface, facing back along the ray
    float Distance = 0;
    Handle<engine::Collider> Collider;

    Transform* HitTransform() const;
    GameObject* HitObject() const;
};

// Collision queries against every live collider in the loaded scenes. Main thread only. A ray
// does not hit a box or sphere that it starts inside. Distances are good to 1e-4 anywhere along
// a run.
class Physics final {
public:
    // Rays longer than this are cut to it: far past anything the game lays out.
    static constexpr float kMaxDistance = 1e6f;

    // The nearest hit within maxDistance along `direction` (which need not be of unit length).
    // On a miss `hit` is emptied and the answer is false.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                        RaycastHit& hit);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxDistance,
                        int layerMask = LayerMask::kDefault);
    // One hit for each collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                              float maxDistance = kMaxDistance,
                                              int layerMask = LayerMask::kDefault);

    // Whether any collider touches the ball; a tiny radius makes it a point test.
    static bool CheckSphere(Vec3 center, float radius, int layerMask = LayerMask::kDefault);
    // Every collider that touches the ball, in the order they were made.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                int layerMask = LayerMask::kDefault);

    // Raises TriggerEntered for overlaps that began since the last call. The world runs it each
    // frame after the updates, once any collider has been made a trigger.
    static void UpdateTriggers();
};

}  // namespace engine
