#pragma once

#include <string_view>

#include "save/TempData.h"

// A few game-wide constants: the build's store, the version text and the power-up slot chance.
class GameConstants final {
public:
    GameConstants() = delete;

    static constexpr bool CompileForAmazonAppStore = false;

    // Percent chance of a power-up slot that uses the global chance: fewer power-ups once the
    // run is fast. The run speed stays at 0.6 or below, so play always sees the first.
    static float GlobalPowerupChance() {
        return TempData::PlayerRunSpeed < kFastRunSpeed ? kSlowChance : kFastChance;
    }
    static constexpr std::string_view VersionNumber() {
        return CompileForAmazonAppStore ? "1.0.0.amzn" : "1.0.0";
    }
    // Gems exist in this game, so the runner may offer a revive for them.
    static constexpr bool UsingGems() { return true; }

private:
    static constexpr float kFastRunSpeed = 0.66f;
    static constexpr float kSlowChance = 95;
    static constexpr float kFastChance = 75;
};
