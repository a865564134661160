#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "track/ZQManagedObject.h"

class stCell;

// One car of a cell's traffic, crossing the cell in a loop.
struct CarSceneryObject {
    std::shared_ptr<ZQManagedObject> Mesh;
    float Speed = 1;  // crossings a second
    float Timer = 0;  // the car's place along its crossing, 0 to 1
};

// Cars that cross a cell in a loop, evenly spaced. Nothing in the game gives a cell traffic;
// a cell that has a car manager hands it back when it is released.
class CarSceneryObjectManager final : public engine::Component {
public:
    static constexpr float kCarSpeed = 0.3f;  // crossings a second: 3.3 s to cross

    engine::Template CarMeshTemplate;  // scene-set
    std::vector<CarSceneryObject> m_CarMeshes;
    stCell* CurrentCell = nullptr;  // the cell the cars cross; it outlives its traffic

    // Makes `count` cars on the cell, spaced evenly along the crossing.
    void OnConstruct(int count, stCell& cell);
    void OnUpdate();
    void SetCarPosition(CarSceneryObject& car) const;
    // Every car's model goes back to the pool.
    void Release();
};
