/*
 * Builds a ring of pooled coins on a holder object, then animates it by changing one radius.
 * OnStart must come first; after that OnUpdate eases the radius towards its target and turns the
 * holder, which carries the coins round. Collecting only changes the target and speed, leaving the
 * collapse to later updates. Once the magnet has taken the ring, OnUpdate stands aside and
 * ApplyMagnet moves the coins one by one. Release ends it by detaching the coins and destroying
 * the holder.
 */
#include "track/CoinCircleGenerator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "track/GameCoinManager.h"
#include "track/stCell.h"

namespace {

// Names the ring's coins after one number, so a look at the scene shows which ring they form.
constexpr int kRingNumbers = 1'000'000'000;

}  // namespace

void CoinCircleGenerator::OnStart(stCell& cell, GameCoinManager& pool, int amount,
                                  engine::Vec3 centre) {
    coinsInCircle = amount;
    engine::GameObject& holder = engine::GameObject::Create("CoinRing");
    holder.GetTransform().SetPosition(centre);
    coinHolder = holder;
    // A negative amount would turn into an enormous size without the max; with it the ring is just
    // the centre coin.
    coins.assign(std::size_t(std::max(amount, 0)), nullptr);
    const int ringNumber = engine::Random::Range(0, kRingNumbers);
    // The centre coin goes into the cell's list but not into coins, so neither the ring's motion
    // nor its magnet pull moves it.
    cell.m_Coins.emplace_back(pool.SpawnSpecialCoin(centre));
    for (int i = 0; i < amount; ++i) {
        Coin* coin = pool.SpawnSpecialCoin(centre);
        coins[std::size_t(i)] = coin;
        cell.m_Coins.emplace_back(coin);
        coin->GetTransform().SetParent(&holder.GetTransform());
        coin->Owner().SetName(fmt::format("coin {}", ringNumber));
    }
    collected = false;
    active = true;
    ringSpeed = kOpenSpeed;
    moveTarget = radius;
}

// The radius closes a share of the remaining gap per call: at 60 frames a second and speed 3 the
// share is 0.05, so the first step from 0 towards 0.5 reaches 0.025. The clamp keeps a long frame
// from overshooting: half a second would give 1.5, which is cut to 1 and lands on the target.
void CoinCircleGenerator::OnUpdate() {
    if (OnMagnet) return;
    const float blend = std::clamp(engine::Time::DeltaTime() * ringSpeed, 0.0f, 1.0f);
    currentMoveAmount = glm::mix(currentMoveAmount, moveTarget, blend);
    engine::GameObject* holder = coinHolder.Get();
    if (!holder) return;
    engine::Transform& transform = holder->GetTransform();
    transform.SetRotation(engine::Euler(0, 0, kSpinPerFrame) * transform.Rotation());
    // Thirty coins stand 12 degrees apart. A coin keeps its index and so its angle, and a
    // picked-up coin leaves a gap.
    const float apart = 360.0f / float(coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i)
        if (Coin* coin = coins[i].Get()) MoveAtAngle(*coin, apart * float(i));
}

// Inactive coins are passed over, or a coin already parked would be pulled back into the ring. At
// 90 degrees and radius 0.5 the local place is (0, 0.5, 0); the world position is read back
// afterwards because the holder is turned and stands elsewhere.
void CoinCircleGenerator::MoveAtAngle(Coin& coin, float degrees) {
    if (!coin.IsActive) return;
    const float radians = glm::radians(degrees);
    coin.GetTransform().SetLocalPosition(engine::Vec3{std::cos(radians) * currentMoveAmount,
                                                      std::sin(radians) * currentMoveAmount, 0});
    coin.Position = coin.GetTransform().Position();
}

engine::Vec3 CoinCircleGenerator::GetRingPos() const {
    const engine::GameObject* holder = coinHolder.Get();
    return holder ? holder->GetTransform().Position() : kGone;
}

// The guard makes a second call harmless; the coins themselves are not handed back here.
void CoinCircleGenerator::CollectAllCoins(GameCoinManager& /*pool*/) {
    if (collected) return;
    collected = true;
    moveTarget = 0;
    ringSpeed = kCollapseSpeed;
}

// Setting OnMagnet stops OnUpdate from putting the coins back on the circle. The step has the same
// length at any distance: at 60 frames a second, 10/60 or about 0.17 units.
void CoinCircleGenerator::ApplyMagnet(engine::Vec3 runnerPosition) {
    OnMagnet = true;
    const float pull = kMagnetPull * engine::Time::DeltaTime();
    for (const auto& handle : coins) {
        Coin* coin = handle.Get();
        if (!coin) continue;
        const engine::Vec3 toRunner = runnerPosition - coin->Position;
        const float distance = glm::length(toRunner);
        // A coin exactly at the runner has no direction, and the division would be by zero.
        if (distance > 0) coin->GetTransform().Translate(toRunner / distance * pull);
        coin->Position = coin->GetTransform().Position();
    }
}

// The coins leave the holder before it is destroyed, so that they are no longer its children when
// it goes. Without a pool they are left with no parent.
void CoinCircleGenerator::Release() {
    GameCoinManager* pool = GameCoinManager::GetInstance();
    for (const auto& handle : coins)
        if (Coin* coin = handle.Get())
            coin->GetTransform().SetParent(pool ? &pool->GetTransform() : nullptr);
    if (engine::GameObject* holder = coinHolder.Get()) engine::GameObject::Destroy(holder);
    coinHolder = nullptr;
    active = false;
}
