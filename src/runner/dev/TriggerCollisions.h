#pragma once

#include "engine/core/Component.h"

// A development aid: writes "HIT SOMETHING" to the log whenever another collider enters one of
// its object's trigger colliders.
class TriggerCollisions final : public engine::Component {
protected:
    void Start() override;
};
