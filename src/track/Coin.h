#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Why a coin goes back to the pool. Callers say why; the pool treats every reason alike.
enum class CoinDestroyReason : std::int32_t {
    DEFAULT = 0,
    RECYCLING_TILE = 1,
    PLAYER_PICKUP = 2,
    DELETE_ALL = 3,
};

// One coin of the coin pool (GameCoinManager), on its own pooled object. A coin is out on the
// track (IsActive) or pooled, and a pooled coin stands parked far below the world. Position is
// where gameplay sees the coin (pickups, magnets); whatever moves a coin keeps it and the
// transform together.
class Coin final : public engine::Component {
public:
    // Where pooled coins wait, out of every camera's sight.
    static constexpr engine::Vec3 kParked{0, -10000, 0};
    // Degrees of spin between coins activated one after another, so a row does not turn in step.
    static constexpr float kYawStep = 20;

    engine::Quat rotationOffsetQuaternion = engine::Identity();  // the coin's own yaw offset
    float rotationOffsetMult = kYawStep;
    // The position given at activation: the offset from the parent object when the coin rides on
    // one.
    engine::Vec3 startPos{0};
    engine::Vec3 Position{0};
    bool IsActive = false;
    std::int32_t MonetaryValue = 1;  // coins it adds to the run when picked up
    bool FromCurve = false;          // laid on a coin arc: its pickup sound climbs in pitch
    bool isShiny = false;            // a special coin; fixed when the pool makes the coin
    // The moving obstacle the coin rides on, or none.
    engine::Handle<engine::GameObject> parentObject;

    // Puts the coin out at `position`, riding on `parent` when one is given; offsetIndex is the
    // number of coins of its kind already out, which sets its yaw offset.
    void Activate(engine::Vec3 position, engine::GameObject* parent, int offsetIndex);
    // The spin step: the shared spin plus the coin's own offset, and the ride on its parent.
    void UpdateCoin(engine::Quat spin);
    void UpdatePosition(engine::Vec3 position) { Position = position; }
    // Takes the coin out of play and parks it.
    void Deactivate(CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void Reset() { Deactivate(); }
};
