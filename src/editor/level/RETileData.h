#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "editor/items/RECoinCurveData.h"
#include "editor/items/RECoinData.h"
#include "editor/items/RECoinSetData.h"
#include "editor/items/REObstacleData.h"
#include "editor/items/REPowerupData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "track/LevelTypes.h"

// One authored tile as the editor keeps it: its kind and the items placed on it. The editor holds
// each tile once, and any number of views (RETileInstance) show it, in segments and in the
// workspace; they follow it through TypeChanged and the item lists' Created and Removed. The
// record owns its items. It is what the level files and the level web service hold.
class RETileData final : public engine::Object {
public:
    RETileData() = default;
    // Throws when a coin set or a coin curve does not read; an obstacle that does not read is
    // left out.
    static std::unique_ptr<RETileData> CreateFromJSONNode(const nlohmann::json& node);

    enCellType Type() const { return m_Type; }
    void SetType(enCellType type);
    // Changed since it was last sent to the level web service; true for a new tile.
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    void CreateNewPowerup() { Powerups.Append(std::make_unique<REPowerupData>()); }
    void DuplicatePowerup(const REPowerupData& source) {
        Powerups.Append(REPowerupData::Duplicate(source));
    }
    void RemovePowerup(const REPowerupData& powerup) { Powerups.Remove(powerup); }
    void CreateNewObstacle() { Obstacles.Append(std::make_unique<REObstacleData>()); }
    void DuplicateObstacle(const REObstacleData& source) {
        Obstacles.Append(REObstacleData::Duplicate(source));
    }
    void RemoveObstacle(const REObstacleData& obstacle) { Obstacles.Remove(obstacle); }
    void CreateNewCoinSet() { CoinSetData.Append(std::make_unique<RECoinSetData>()); }
    void RemoveCoinSet(const RECoinSetData& set) { CoinSetData.Remove(set); }
    void CreateNewCoinCurve() { CoinCurveData.Append(std::make_unique<RECoinCurveData>()); }
    void RemoveCoinCurve(const RECoinCurveData& curve) { CoinCurveData.Remove(curve); }
    void DuplicateCoin(const RECoinData& source) { CoinData.Append(RECoinData::Duplicate(source)); }
    void RemoveCoin(const RECoinData& coin) { CoinData.Remove(coin); }

    // The tile record of the tiles document.
    std::string ConstructJSONString() const;

    std::string Name;
    // A camera effect carried with the tile; nothing edits it.
    std::string CameraEffect;
    REItemList<REPowerupData> Powerups{[this] { MarkDirty(); }};
    REItemList<REObstacleData> Obstacles{[this] { MarkDirty(); }};
    // Loose coins live only in memory, so moving one is no change to upload.
    REItemList<RECoinData> CoinData{[this] { MarkDirty(); }, false};
    REItemList<RECoinSetData> CoinSetData{[this] { MarkDirty(); }};
    REItemList<RECoinCurveData> CoinCurveData{[this] { MarkDirty(); }};

    engine::Event<enCellType> TypeChanged;

private:
    void MarkDirty() { m_IsDirty = true; }

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};
