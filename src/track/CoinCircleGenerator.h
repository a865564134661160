#pragma once

#include <memory>

#include "engine/core/Math.h"

class GameCoinManager;
class stCell;

// A small upright ring of special coins that the coin sprint throws ahead of the runner; it
// opens, spins, can be pulled in by the magnet and collapses onto its centre when run through.
class CoinCircleGenerator final {
public:
    // Builds the ring of `amount` coins around `centre` on the cell; its coins join the cell's.
    void OnStart(stCell& cell, GameCoinManager& coinManager, int amount, engine::Vec3 centre);
    // The centre; far away once released.
    engine::Vec3 GetRingPos() const;
    // One frame of the magnet's pull toward the runner.
    void ApplyMagnet(engine::Vec3 runnerPosition);

    GameCoinManager* m_CoinManager = nullptr;
    float ringSpeed = 5;
    float moveTarget = 0;
    bool collected = false;
    bool active = false;
};
