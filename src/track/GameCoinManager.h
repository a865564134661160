#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Coin;

// Why a coin goes back to the pool; the pool treats every reason alike.
enum class CoinDestroyReason : std::int32_t {
    DEFAULT = 0,
    RECYCLING_TILE = 1,
    PLAYER_PICKUP = 2,
    DELETE_ALL = 3,
};

// The coin pool of the game scene, normal and special coins apart.
class GameCoinManager final : public engine::Component {
public:
    static inline engine::Handle<GameCoinManager> m_Instance;

    // Parks the coin and takes it back into the pool of its kind.
    void DestroyCoin(Coin& coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
};
