#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Trails {

// The runner's trail component, moved under the pet at each run start. The runner ends the
// newest trail when the pet leaves the ground and asks whether one is being drawn; nothing in
// the game starts a trail, so it stays idle through a run.
class TrailEmitter final : public engine::Component {
public:
    struct Trail {
        bool finished = false;
    };

    // Looks, set in the scene.
    float width = 0.1f;
    float decayTime = 1;
    std::shared_ptr<engine::Material> material;
    float roughness = 0;
    bool softSourceEnd = false;

    std::vector<Trail> trails;  // newest last

    bool Active() const { return !trails.empty() && !trails.back().finished; }
    void EndTrail() {
        if (Active()) trails.back().finished = true;
    }
};

}  // namespace Trails
