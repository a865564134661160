#pragma once

#include <cstdint>

// What the runner is doing. Dead is also the state before the first run; the other three are
// alive.
enum class PlayerState : std::int32_t {
    Dead = 0,
    Running = 1,
    DeathRocket = 2,
    SuperBoost = 3,
};

constexpr bool IsAlive(PlayerState state) { return state != PlayerState::Dead; }
