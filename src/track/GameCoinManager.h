#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "track/Coin.h"

// The coin pool of the game scene, normal and special coins apart.
class GameCoinManager final : public engine::Component {
public:
    static inline engine::Handle<GameCoinManager> m_Instance;

    // Parks the coin and takes it back into the pool of its kind.
    void DestroyCoin(Coin& coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
};
