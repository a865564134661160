#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "track/ZQManagedObject.h"

// The one cloud maker of the game scene. Each cell, when it is made, asks it for a few clouds
// high above itself, on a 3 x 3 grid of slots around the cell, each a little off its slot.
class Clouds final : public engine::Component {
public:
    static constexpr float kSlotSpacing = 17.5f;
    static constexpr float kJitter = 2.5f;     // units off the slot, across and along
    static constexpr float kLowest = 24;       // units above the cell
    static constexpr float kHeightSpread = 5;  // units higher at most

    std::vector<engine::Template> CloudObjects;  // scene-set; at least one

    // The cloud maker of the loaded scene; empty before it wakes.
    static inline engine::Handle<Clouds> m_Instance;

    // One cloud from the pool near `position`, in grid slot 0 to 8.
    std::shared_ptr<ZQManagedObject> SpawnCloud(engine::Vec3 position, engine::Quat rotation,
                                                int posInGrid);

protected:
    void Awake() override { m_Instance = this; }
};
