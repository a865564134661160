#pragma once

#include <memory>

#include "track/LevelTypes.h"
#include "track/ZQManagedObject.h"

// A power-up standing on a track cell: its pooled model and what it gives. The cell holds it
// until the runner picks it up or the cell is released.
struct PowerUpObject {
    PowerUpObject(std::shared_ptr<ZQManagedObject> model, PowerUpType kind)
        : mesh(std::move(model)), type(kind) {}

    // Hands the model back to the pool; does nothing once it was handed back.
    void Release();

    std::shared_ptr<ZQManagedObject> mesh;  // empty once released
    PowerUpType type;
};
