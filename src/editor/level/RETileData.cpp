/*
 * Reads a tile from its JSON record, writes it back, and changes its type while telling the views
 * that follow it. Reading uses the same setter and lists as editing, which mark the tile changed,
 * so the mark is cleared once all is read. The loose coins in CoinData are neither read nor
 * written here.
 */
#include "editor/level/RETileData.h"

#include <nlohmann/json.hpp>

#include "editor/util/REUtility.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;

// The new type is stored before the event, so a subscriber that asks Type() already gets it.
// Setting the present type again raises no event.
void RETileData::SetType(enCellType type) {
    if (type == m_Type) return;
    m_Type = type;
    TypeChanged.Invoke(type);
    MarkDirty();
}

std::unique_ptr<RETileData> RETileData::CreateFromJSONNode(const nlohmann::json& node) {
    auto tile = std::make_unique<RETileData>();
    tile->Name = JSON::Text(node, "Name");
    // A name that matches no type leaves the default, StartTile.
    if (const auto type = FromMemberName<enCellType>(JSON::Text(node, "Type")))
        tile->SetType(*type);
    // Kept whatever the type, so that a tile read and written again still carries it.
    tile->CameraEffect = JSON::Text(node, "CameraEffect");
    for (const nlohmann::json* powerup : JSON::Elements(node, "Powerups"))
        tile->Powerups.Append(std::make_unique<REPowerupData>(*powerup));
    for (const nlohmann::json* obstacle : JSON::Elements(node, "Obstacles")) {
        try {
            tile->Obstacles.Append(std::make_unique<REObstacleData>(*obstacle));
        } catch (const JSON::Error&) {
            // An obstacle the editor cannot hold is left out; the rest of the tile stands.
        }
    }
    for (const nlohmann::json* set : JSON::Elements(node, "CoinSetData"))
        tile->CoinSetData.Append(std::make_unique<RECoinSetData>(*set));
    for (const nlohmann::json* curve : JSON::Elements(node, "CoinCurveData"))
        tile->CoinCurveData.Append(std::make_unique<RECoinCurveData>(*curve));
    tile->m_IsDirty = false;
    return tile;
}

// Coin sets are written twice, as CoinLocations and, in their editor form, as CoinSetData;
// CreateFromJSONNode reads back only the second.
std::string RETileData::ConstructJSONString() const {
    const auto text = [](const auto& item) { return item->ConstructJSONString(); };
    return JSON::Writer{}
        .Add("Name", Name)
        .Add("Type", MemberName(m_Type))
        .AddArray("Powerups", JSON::Join(Powerups, text))
        .AddArray("Obstacles", JSON::Join(Obstacles, text))
        .AddArray("CoinLocations", JSON::Join(CoinSetData, text))
        .AddArray("CoinSetData",
                  JSON::Join(CoinSetData,
                             [](const auto& set) { return set->ConstructEditorJSONString(); }))
        .AddArray("CoinCurveData", JSON::Join(CoinCurveData, text))
        .Add("CameraEffect", CameraEffect)
        .Finish();
}
