/*
 * Subscribes once, at start, so a collider made a trigger later on does not log through this
 * component.
 */
#include "runner/dev/TriggerCollisions.h"

#include "engine/physics/Collider.h"
#include "platform/Log.h"

void TriggerCollisions::Start() {
    for (engine::Collider* collider : Owner().GetComponents<engine::Collider>())
        if (collider->IsTrigger())
            collider->TriggerEntered.Subscribe(
                *this, [](engine::Collider&) { Log::Info("HIT SOMETHING"); });
}
