#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "track/Coin.h"

class GameCoinManager;
class stCell;

// A coin ring: a small upright ring of special coins around one more at its centre, thrown onto
// the track ahead of the runner during the coin sprint. It belongs to the cell it stands on,
// opens out, spins about the running direction, can be pulled in by the magnet, and collapses
// onto its centre when the runner passes through it. Its coins are in the cell's coin list, so
// the cell, not the ring, hands them back.
class CoinCircleGenerator final {
public:
    static constexpr float kOpenSpeed = 3;      // radius approach rate while opening, per second
    static constexpr float kCollapseSpeed = 5;  // and while collapsing
    static constexpr float kSpinPerFrame = 1;   // degrees about the running direction
    static constexpr float kMagnetPull = 10;    // units per second towards the runner
    // Where a ring without its holder answers to be, far from any runner.
    static constexpr engine::Vec3 kGone{0, 1000, 0};

    std::vector<engine::Handle<Coin>> coins;  // the ring coins, not the centre coin
    std::int32_t coinsInCircle = 30;
    float ringSpeed = kCollapseSpeed;
    float radius = 0.5f;  // of the open ring
    float moveTarget = 0;
    float currentMoveAmount = 0;  // the present radius
    engine::Handle<engine::GameObject>
        coinHolder;  // at the centre; the ring coins are its children
    bool collected = false;
    bool active = false;    // from the start to the release; the runner tests only active rings
    bool OnMagnet = false;  // the magnet took the ring; for good

    // Builds the ring of `amount` coins around `centre` on the cell.
    void OnStart(stCell& cell, GameCoinManager& pool, int amount, engine::Vec3 centre);
    void OnUpdate();
    void MoveAtAngle(Coin& coin, float degrees);
    engine::Vec3 GetRingPos() const;
    void CollectAllCoins(GameCoinManager& pool);
    // One frame of the magnet's pull on every ring coin.
    void ApplyMagnet(engine::Vec3 runnerPosition);
    // The ring coins go back under the pool's object and the holder goes.
    void Release();
};
