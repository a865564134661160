#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
}
class MagnetController;

// The runner's power-up companion: picks up the power-ups standing on the runner's cell, counts
// their timers down every frame, turns a run of coins into the rainbow coin sprint, and runs the
// rainbow shield. The timers live in the run state, where the coins and the heads-up display
// read them. Made afresh by the runner at each run start.
class PlayerPowerups final {
public:
    // A power-up is picked up within these distances of the pet (strictly).
    static constexpr float kPickupAcross = 0.5f;
    static constexpr float kPickupHeight = 1;
    // The last second of a shield blinks, eight changes a second.
    static constexpr float kShieldBlinkFrom = 1;
    static constexpr float kShieldBlinkRate = 8;
    static constexpr float kShieldAlpha = 0.9f;
    // Every run model wears its shield's bubble on a child of this name, so that a pet shown
    // outside the run can take it off.
    static constexpr std::string_view kShieldBubble = "Shield Bubble";
    // After a shield another may be spent this much later.
    static constexpr float kShieldCooldown = 5;
    // The coin sprint ends this long after its time ran out, while the last rings come in.
    static constexpr float kSprintRunOut = -2;

    void Start(MagnetController* controller, std::shared_ptr<engine::Material> rainbow);
    void UpdatePowerUpCollisions(engine::Vec3 playerPosition);
    void UpdatePowerups(float dT);
    void StartShield();

    bool CanDoubleJump = false;  // a double jump may be made in the air

private:
    void StartCoinSprint();
    void EndCoinSprint();
    void UpdateShield(float dT);
    void SetRainbowAlpha(float alpha) const;

    engine::Handle<MagnetController> magnetController;
    std::shared_ptr<engine::Material> rainbowMaterial;
};
