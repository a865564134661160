/*
 * Makes a cell with its clouds, passes frame, sound and pause calls on to what stands on it, and
 * gives its contents back when they are no longer wanted. Nearly all of this goes through
 * Backwards, because the removal steps erase entries during the walk. A removal hands the object
 * back first and erases its entry second, since the entry is what leads to the object.
 */
#include "track/stCell.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "platform/Log.h"
#include "save/DailyTaskManager.h"
#include "save/TempData.h"
#include "track/GameCoinManager.h"
#include "track/PoolingManager.h"
#include "track/obstacles/WZBreakableObject.h"
#include "track/scenery/CarSceneryObjectManager.h"
#include "track/scenery/Clouds.h"

namespace {

// Walks a list from its last entry to its first, so the step may remove the entry it is given.
template <class List, class Step>
void Backwards(List& list, Step&& step) {
    // The test reads i before lowering it: size 3 visits 2, 1, 0, and an empty list visits
    // nothing. Erasing entry i shifts only the later entries, which have already been visited.
    for (std::size_t i = list.size(); i-- > 0;) step(i);
}

template <class List>
void RemoveAt(List& list, std::size_t i) {
    list.erase(list.begin() + std::ptrdiff_t(i));
}

}  // namespace

stCell::stCell(engine::Vec3 cellPosition, enCellDir cellDirection, enCellType cellType,
               const std::shared_ptr<stCell>& previous)
    : CellPosition(cellPosition),
      CellDirection(cellDirection),
      CellType(cellType),
      id(idIndex++),
      m_Previous(previous) {
    Clouds* clouds = Clouds::m_Instance.Get();
    for (int slot = 0; slot < kCloudSlots; ++slot) {
        // Rolls 0 to 25 pass, which is 26 in 100. The roll comes before the check for a cloud
        // maker, so the same number of rolls is drawn without one. Slots 0 to 5 are the first two
        // rows of the grid.
        if (engine::Random::Range(0, 100) > CloudChance || !clouds) continue;
        // Null comes back when there are no cloud templates, and is kept out of the list.
        if (auto cloud = clouds->SpawnCloud(CellPosition, engine::Identity(), slot))
            m_Clouds.push_back(std::move(cloud));
    }
}

std::shared_ptr<stCell> stCell::Previous() {
    if (auto previous = m_Previous.lock()) return previous;
    // A cell heading north was entered from the south, so the neighbour opposite its heading is
    // taken. A live link wins over the neighbours; an expired one is looked up again at each call.
    switch (CellDirection) {
        case enCellDir::North:
            m_Previous = NeighbourS;
            break;
        case enCellDir::East:
            m_Previous = NeighbourW;
            break;
        case enCellDir::West:
            m_Previous = NeighbourE;
            break;
        case enCellDir::South:
            m_Previous = NeighbourN;
            break;
        default:
            return nullptr;
    }
    return m_Previous.lock();
}

std::shared_ptr<stCell> stCell::GetNextCell() const {
    switch (CellDirection) {
        case enCellDir::North:
            return NeighbourN.lock();
        case enCellDir::East:
            return NeighbourE.lock();
        case enCellDir::West:
            return NeighbourW.lock();
        case enCellDir::South:
            return NeighbourS.lock();
        default:
            return nullptr;
    }
}

void stCell::SetCellModel(std::shared_ptr<ZQManagedObject> model) {
    m_CellModel = std::move(model);
    // The old entries belong to the previous model, so they go before anything else. A null model,
    // or one without a scene object, leaves the list empty.
    Breakables.clear();
    engine::GameObject* object = m_CellModel ? m_CellModel->SceneObject() : nullptr;
    if (!object) return;
    for (WZBreakableObject* part : object->GetComponentsInChildren<WZBreakableObject>(true)) {
        Breakables.emplace_back(part);
        part->ResetPosition();
    }
}

void stCell::OnUpdate() {
    Backwards(m_ObstacleList, [&](std::size_t i) {
        // The try is inside the step, so a failure costs only that obstacle the rest of its frame.
        try {
            m_ObstacleList[i]->OnUpdate();
        } catch (const std::exception& error) {
            Log::Error("stCell {}: {}", id, error.what());
        }
    });
    Backwards(m_CoinCircles, [&](std::size_t i) { m_CoinCircles[i]->OnUpdate(); });
}

void stCell::StopSounds() {
    Backwards(m_ObstacleList, [&](std::size_t i) { m_ObstacleList[i]->StopIdleSounds(); });
}

void stCell::StopMovement() {
    Backwards(m_ObstacleList, [&](std::size_t i) { m_ObstacleList[i]->StopMovement(); });
}

void stCell::Mute(bool mute) {
    Backwards(m_ObstacleList, [&](std::size_t i) {
        if (mute)
            m_ObstacleList[i]->Mute();
        else
            m_ObstacleList[i]->UnMute();
    });
}

void stCell::Pause(bool paused) {
    Backwards(m_ObstacleList, [&](std::size_t i) {
        if (paused)
            m_ObstacleList[i]->Pause();
        else
            m_ObstacleList[i]->UnPause();
    });
}

engine::Transform* stCell::CheckIfCollideWithAnObstacle(engine::Vec3 pos) const {
    // When several obstacles contain the point, the one latest in the list is returned.
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;)
        if (engine::Transform* hit = m_ObstacleList[i]->CheckIfCollides(pos)) return hit;
    return nullptr;
}

void stCell::ReleasePowerUp(PowerUpObject& powerUp) {
    // The daily word places its next letter only once this one is off the track.
    if (powerUp.type == PowerUpType::DailyTaskLetter) DailyTaskManager::KillLetter();
    powerUp.Release();
}

void stCell::RemoveObstacles() {
    Backwards(PowerUps, [&](std::size_t i) {
        ReleasePowerUp(PowerUps[i]);
        RemoveAt(PowerUps, i);
    });
    if (CarSceneryObjectManager* cars = CarManager.Get()) cars->Release();
    // Cleared so that a second call does not release the same cars again.
    CarManager = nullptr;
    Backwards(m_ObstacleList, [&](std::size_t i) {
        m_ObstacleList[i]->Release();
        RemoveAt(m_ObstacleList, i);
    });
    Backwards(m_CoinCircles, [&](std::size_t i) {
        m_CoinCircles[i]->Release();
        RemoveAt(m_CoinCircles, i);
    });
    Backwards(m_Coins, [&](std::size_t i) {
        // Counted before the handle is looked up, so an entry whose coin is already gone still
        // counts as missed.
        ++TempData::CoinsMissed;
        if (Coin* coin = m_Coins[i].Get())
            GameCoinManager::RecycleCoin(*coin, CoinDestroyReason::RECYCLING_TILE);
        RemoveAt(m_Coins, i);
    });
}

void stCell::RemoveObstaclesIfNear() {
    Backwards(m_ObstacleList, [&](std::size_t i) {
        const engine::Transform* at =
            m_ObstacleList[i]->ObjectMesh ? m_ObstacleList[i]->ObjectMesh->Transform() : nullptr;
        // The distance is taken along z in both directions: an obstacle 59 behind goes like one 59
        // ahead, and one at exactly 60 stays. Without a mesh or transform there is nothing to
        // measure, so the obstacle stays.
        if (!at || std::abs(TempData::PlayerPosition.z - at->Position().z) >= kNearRunner) return;
        m_ObstacleList[i]->Release();
        RemoveAt(m_ObstacleList, i);
    });
}

void stCell::RemoveObstaclesIfPastRainbow(engine::Vec3 rainbowLocation) {
    const auto beyond = [&](const ZQManagedObject* model) {
        const engine::Transform* at = model ? model->Transform() : nullptr;
        // A model without a transform is not beyond, and neither is one level with the rainbow;
        // both are kept.
        return at && at->Position().z > rainbowLocation.z;
    };
    Backwards(m_ObstacleList, [&](std::size_t i) {
        if (!beyond(m_ObstacleList[i]->ObjectMesh.get())) return;
        m_ObstacleList[i]->Release();
        RemoveAt(m_ObstacleList, i);
    });
    GameCoinManager* pool = GameCoinManager::GetInstance();
    Backwards(m_Coins, [&](std::size_t i) {
        Coin* coin = m_Coins[i].Get();
        // Only a live coin at or before the rainbow is kept. An entry whose coin has gone is
        // erased as well.
        if (coin && coin->Position.z <= rainbowLocation.z) return;
        if (coin && pool) pool->DestroyCoin(*coin);
        RemoveAt(m_Coins, i);
    });
    Backwards(PowerUps, [&](std::size_t i) {
        if (!beyond(PowerUps[i].mesh.get())) return;
        ReleasePowerUp(PowerUps[i]);
        RemoveAt(PowerUps, i);
    });
}

void stCell::Release() {
    RemoveObstacles();
    Backwards(m_Clouds, [&](std::size_t i) {
        PoolingManager::Recycle(m_Clouds[i]);
        RemoveAt(m_Clouds, i);
    });
    PoolingManager::Recycle(m_CellModel);
    m_CellModel.reset();
    Breakables.clear();
    HasInitialized = false;
    HasInitializedObstacles = false;
}
