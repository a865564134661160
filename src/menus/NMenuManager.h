#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The one menu manager of the game scene: it owns the menu stack and opens every screen.
// Gameplay and the meta game reach the front end through its static Manager.
class NMenuManager final : public engine::Component {
public:
    // The manager of the loaded game scene, published when the scene wakes it; empty before.
    static inline engine::Handle<NMenuManager> Manager;

    // Queues a drop-down notification on the heads-up display.
    void SendNotification(std::string_view title, std::string_view message);
    // Queues the daily word's notification: the whole word, and over it the letters collected so
    // far, both as they stand at this call.
    void SendLetterNotification();

protected:
    void Awake() override;
};
