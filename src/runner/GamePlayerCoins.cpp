// Coin pickups: every sub-position of the sweep collects the coins and coin rings near the pet
// on the cells around it, and while the magnet runs draws them in. During a coin sprint the pet
// throws rings of coins ahead of itself.
#include <cmath>
#include <string>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "save/TempData.h"
#include "track/Coin.h"
#include "track/CoinCircleGenerator.h"
#include "track/GameCoinManager.h"
#include "track/stCell.h"

namespace {

// Half-widths of the boxes around the pet in which things are taken, per axis.
const engine::Vec3 kCoinReach{1, 1, 1};
const engine::Vec3 kRingReach{1, 1, 2};
const engine::Vec3 kMagnetReach{10, 10, 10};
constexpr float kMagnetPull = 10;  // units per second
constexpr float kCoinScore = 10;   // per coin, times the score multiplier

// Rings during a coin sprint: one about every 0.9 s, in the lane next to the last one's or the
// same, high or low, far enough ahead to be seen coming; farther at speed.
constexpr float kRingEvery = 0.9f;
constexpr int kRingCoins = 5;
constexpr float kRingHighChance = 1;  // of 3
constexpr float kRingHigh = 1.5f;
constexpr float kRingLow = 0.7f;
constexpr float kRingAhead = 55;
constexpr float kRingFastExtra = 20;
constexpr float kRingFastFrom = 0.45f;

bool Within(engine::Vec3 a, engine::Vec3 b, engine::Vec3 reach) {
    const engine::Vec3 gap = glm::abs(a - b);
    return gap.x < reach.x && gap.y < reach.y && gap.z < reach.z;
}

// A step toward the runner, or none when the coin is already there.
engine::Vec3 PullToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 gap = to - from;
    const float length = glm::length(gap);
    if (length == 0) return engine::Vec3{0};
    return gap / length * kMagnetPull * engine::Time::DeltaTime();
}

}  // namespace

void GamePlayer::UpdateCoins(engine::Vec3 position) {
    const std::shared_ptr<stCell> cell = TempData::PlayerCurrentCell;
    if (!cell) return;
    CheckCoins(position, cell->Previous().get());
    CheckCoins(position, cell.get());
    CheckCoins(position, cell->GetNextCell().get());
}

void GamePlayer::PutAwayPassedCoins() {
    const std::shared_ptr<stCell> cell = TempData::PlayerCurrentCell;
    if (!cell) return;
    for (stCell* passed : {cell->Previous().get(), cell.get()}) {
        if (!passed) continue;
        std::vector<engine::Handle<Coin>>& coins = passed->m_Coins;
        for (std::size_t i = coins.size(); i-- > 0;) {
            Coin* coin = coins[i].Get();
            if (!coin || !coin->IsActive || coin->Position.z > Position.z - kCoinReach.z) continue;
            coins.erase(coins.begin() + std::ptrdiff_t(i));
            if (GameCoinManager* pool = CoinManager.Get()) pool->DestroyCoin(*coin);
        }
    }
}

void GamePlayer::CheckCoins(engine::Vec3 position, stCell* cell) {
    if (!cell) return;
    const bool airborne = !IsOnGround();
    std::vector<engine::Handle<Coin>>& coins = cell->m_Coins;
    for (std::size_t i = coins.size(); i-- > 0;) {
        Coin* coin = coins[i].Get();
        if (!coin || !coin->IsActive) continue;
        // On the ground only coins level with or above the pet are reached.
        if (Within(coin->Position, position, kCoinReach) &&
            (airborne || position.y <= coin->Position.y)) {
            TempData::AddCoinsToRun(coin->MonetaryValue, coin->isShiny);
            if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->UpdateCoinDisplay();
            TempData::AddScoreToRun(float(TempData::ScoreMultiplier()) * kCoinScore);
            coins.erase(coins.begin() + std::ptrdiff_t(i));
            GameAudioController::PlayCoin(coin->FromCurve);
            if (GameCoinManager* pool = CoinManager.Get()) pool->DestroyCoin(*coin);
            if (engine::ParticleSystem* particles = CoinParticles.Get()) particles->Emit(1);
            continue;
        }
        if (TempData::MagnetTimeRemaining > 0 && Within(coin->Position, position, kMagnetReach)) {
            engine::Transform& place = coin->GetTransform();
            place.SetPosition(coin->Position + PullToward(coin->Position, position));
            coin->Position = place.Position();
        }
    }
}

void GamePlayer::UpdateCoinRings(engine::Vec3 position) {
    const std::shared_ptr<stCell> cell = TempData::PlayerCurrentCell;
    if (!cell) return;
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    UpdateCoinRingsForCell(position, cell.get());
    UpdateCoinRingsForCell(position, next.get());
    UpdateCoinRingsForCell(position, next ? next->GetNextCell().get() : nullptr);
}

void GamePlayer::UpdateCoinRingsForCell(engine::Vec3 position, stCell* cell) {
    if (!cell) return;
    for (const std::shared_ptr<CoinCircleGenerator>& ring : cell->m_CoinCircles) {
        if (!ring || !ring->active) continue;
        const engine::Vec3 centre = ring->GetRingPos();
        if (TempData::MagnetTimeRemaining > 0 && Within(centre, position, kMagnetReach)) {
            ring->ApplyMagnet(position);
            continue;
        }
        if (!Within(centre, position, kRingReach)) continue;
        // The ring collapses onto its centre, where its coins are taken as they arrive.
        if (GameCoinManager* pool = CoinManager.Get()) ring->CollectAllCoins(*pool);
        if (engine::ParticleSystem* particles = CoinParticles.Get()) particles->Emit(1);
    }
}

void GamePlayer::CreateCoinRings() {
    timeSinceLastCoin += engine::Time::DeltaTime();
    if (timeSinceLastCoin <= kRingEvery) return;
    timeSinceLastCoin = 0;
    const std::shared_ptr<stCell> cell = TempData::PlayerCurrentCell;
    if (!cell || !cell->TileDefinition) return;
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    const std::shared_ptr<stCell> target = next ? next->GetNextCell() : nullptr;
    GameCoinManager* pool = CoinManager.Get();
    if (!target || !pool) return;

    const float r = engine::Random::Range(-1.5f, 1.5f);
    const float step = r < -0.5f ? -1.0f : r > 0.5f ? 1.0f : 0.0f;
    const float sum = step + prevLane;
    const float lane = sum >= 1 ? 1.5f : sum <= -1 ? -1.5f : 0.0f;
    const float height = engine::Random::Range(0.0f, 3.0f) < kRingHighChance ? kRingHigh : kRingLow;
    const float z = TempData::PlayerPosition.z + kRingAhead +
                    (TempData::PlayerRunSpeed > kRingFastFrom ? kRingFastExtra : 0);

    auto ring = std::make_shared<CoinCircleGenerator>();
    ring->OnStart(*target, *pool, kRingCoins, {lane, height, z});
    target->m_CoinCircles.push_back(std::move(ring));
    prevLane = lane;
}
