#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "track/Coin.h"

class stCell;

// The coin pool of the game scene: two pools that never shrink, one of normal coins and one of
// special (shiny) coins for the coin rings. A spawn always answers an active coin where it was
// asked for, growing its pool by one coin when the pool is empty; a returned coin disappears at
// once. The pool owns every coin object (they are its children); cells, rings and the runner
// hold handles. While a run plays, the coins of the three cells around the runner spin.
class GameCoinManager final : public engine::Component {
public:
    static constexpr float RotationSpeed = 180;  // degrees of spin per second

    // The shared spin angle in degrees; it is never wrapped or reset.
    float rot = 0;
    engine::Template CoinTemplate;         // scene-set
    engine::Template SpecialCoinTemplate;  // scene-set

    std::vector<Coin*> Coins;          // active normal coins, in activation order
    std::vector<Coin*> InactiveCoins;  // pooled normal coins, ready for use
    std::vector<Coin*> SpecialCoins;
    std::vector<Coin*> InactiveSpecialCoins;

    // The pool of the loaded scene, published when it wakes.
    static inline engine::Handle<GameCoinManager> m_Instance;
    // The published pool; null before it wakes and once its object is gone.
    static GameCoinManager* GetInstance() { return m_Instance.Get(); }

    // Adds this many new coins to the pool of their kind.
    void CreateCoins(int count);
    void CreateSpecialCoins(int count);

    Coin* SpawnCoin(engine::Vec3 position) { return SpawnCoin(position, nullptr); }
    // A coin riding on `parent`: `position` is its offset from the parent's position.
    Coin* SpawnCoin(engine::Vec3 position, engine::GameObject* parent);
    Coin* SpawnSpecialCoin(engine::Vec3 position);
    Coin* ActivateCoin(Coin& coin, engine::Vec3 position, engine::GameObject* parent = nullptr);
    Coin* ActivateSpecialCoin(Coin& coin, engine::Vec3 position);

    // Returns the coin to the pool of its kind; a coin that is already pooled is left as it is,
    // with a warning.
    void DestroyCoin(Coin& coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    // DestroyCoin on the published pool; nothing when there is none.
    static void RecycleCoin(Coin& coin, CoinDestroyReason reason);

    // One spin step for the coins of the cells behind, under and ahead of the runner.
    void OnUpdate();

protected:
    void Awake() override { m_Instance = this; }

private:
    void Grow(const engine::Template& recipe, bool shiny, std::vector<Coin*>& pool, int count);
    Coin& TakeFrom(std::vector<Coin*>& pool, const engine::Template& recipe, bool shiny);
    static void Spin(const stCell* cell, engine::Quat spin);
};
