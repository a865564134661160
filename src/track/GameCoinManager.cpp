/*
 * Moves coins between a pool list and an active list for each of the two kinds. A spawn takes a
 * coin from the front of its pool, which first grows by one if it is empty, then places it and
 * adds it to the active list; DestroyCoin does the reverse. Each update advances one shared angle
 * and turns the coins of up to three cells to it, so they all spin in step.
 */
#include "track/GameCoinManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/Log.h"
#include "save/TempData.h"
#include "track/stCell.h"

void GameCoinManager::Grow(const engine::Template& recipe, bool shiny, std::vector<Coin*>& pool,
                           int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& made = recipe.Instantiate(&GetTransform());
        Coin& coin = made.AddComponent<Coin>();
        // DestroyCoin picks the lists by this flag, so it must match the pool the coin is put in.
        coin.isShiny = shiny;
        coin.Reset();
        pool.push_back(&coin);
    }
}

void GameCoinManager::CreateCoins(int count) { Grow(CoinTemplate, false, InactiveCoins, count); }

void GameCoinManager::CreateSpecialCoins(int count) {
    Grow(SpecialCoinTemplate, true, InactiveSpecialCoins, count);
}

Coin& GameCoinManager::TakeFrom(std::vector<Coin*>& pool, const engine::Template& recipe,
                                bool shiny) {
    if (pool.empty()) Grow(recipe, shiny, pool, 1);
    Coin& coin = *pool.front();
    // Coins return at the back and leave at the front, so the one pooled longest is used first.
    pool.erase(pool.begin());
    return coin;
}

Coin* GameCoinManager::SpawnCoin(engine::Vec3 position, engine::GameObject* parent) {
    return ActivateCoin(TakeFrom(InactiveCoins, CoinTemplate, false), position, parent);
}

Coin* GameCoinManager::SpawnSpecialCoin(engine::Vec3 position) {
    return ActivateSpecialCoin(TakeFrom(InactiveSpecialCoins, SpecialCoinTemplate, true), position);
}

// The coin must already be out of its pool: this only adds it to the active list.
Coin* GameCoinManager::ActivateCoin(Coin& coin, engine::Vec3 position, engine::GameObject* parent) {
    // The size before the push is the slot the coin is about to take: 0 for the first.
    coin.Activate(position, parent, int(Coins.size()));
    Coins.push_back(&coin);
    coin.MonetaryValue = 1;
    coin.FromCurve = false;
    return &coin;
}

Coin* GameCoinManager::ActivateSpecialCoin(Coin& coin, engine::Vec3 position) {
    coin.Activate(position, nullptr, int(SpecialCoins.size()));
    SpecialCoins.push_back(&coin);
    coin.MonetaryValue = 1;
    coin.FromCurve = false;
    return &coin;
}

void GameCoinManager::DestroyCoin(Coin& coin, CoinDestroyReason reason) {
    const auto pooled = [&](const std::vector<Coin*>& pool) {
        return std::ranges::find(pool, &coin) != pool.end();
    };
    // A second entry in a pool would let two later spawns hand out the same coin.
    if (pooled(InactiveCoins) || pooled(InactiveSpecialCoins)) {
        Log::Warning("Inactive coins already has this coin!");
        return;
    }
    coin.Deactivate(reason);
    std::vector<Coin*>& active = coin.isShiny ? SpecialCoins : Coins;
    (coin.isShiny ? InactiveSpecialCoins : InactiveCoins).push_back(&coin);
    if (const auto at = std::ranges::find(active, &coin); at != active.end()) active.erase(at);
}

void GameCoinManager::RecycleCoin(Coin& coin, CoinDestroyReason reason) {
    if (GameCoinManager* pool = GetInstance()) pool->DestroyCoin(coin, reason);
}

void GameCoinManager::Spin(const stCell* cell, engine::Quat spin) {
    if (!cell) return;
    for (auto coin = cell->m_Coins.rbegin(); coin != cell->m_Coins.rend(); ++coin)
        if (Coin* live = coin->Get()) live->UpdateCoin(spin);
}

void GameCoinManager::OnUpdate() {
    // The angle advances even when the runner has no cell; half a second adds 90 degrees.
    rot += RotationSpeed * engine::Time::DeltaTime();
    const engine::Quat spin = engine::Euler(0, rot, 0);
    stCell* current = TempData::PlayerCurrentCell.get();
    if (!current) return;
    Spin(current->Previous().get(), spin);
    Spin(current, spin);
    Spin(current->NeighbourN.lock().get(), spin);
}
