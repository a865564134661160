#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "editor/RESettings.h"
#include "editor/items/REItemRecord.h"
#include "engine/core/Math.h"

enum class RECoinSetChange {
    Position,
    Curve,
    LaneOffset,
    YOffset,
    ZOffset,
    // The number of coins may have changed: views make their coin models again.
    Coins,
};

// A run of evenly spaced coins, straight or arched, on a tile or riding on an obstacle. It keeps
// a few parameters and lays its coins from them and from the global coin settings (RESettings),
// again whenever either changes. It is written twice: its parameters for the editor
// ("CoinSetData") and its coins for the game ("CoinLocations").
class RECoinSetData final : public REItemRecord<RECoinSetChange> {
public:
    RECoinSetData();
    // Throws when "Position" is there but does not read.
    explicit RECoinSetData(const nlohmann::json& node);
    ~RECoinSetData() override;

    void Init(engine::Vec3 position, bool curved, float xOffset, float yOffset, float zOffset,
              int coinNumOffset);

    engine::Vec3 Position() const { return m_Position; }
    void SetPosition(engine::Vec3 position);
    bool Curved() const { return m_Curved; }
    void SetCurved(bool curved);
    float XOffset() const { return m_LaneXOffset; }
    void SetXOffset(float offset);
    float YOffset() const { return m_LaneYOffset; }
    void SetYOffset(float offset);
    float ZOffset() const { return m_LaneZOffset; }
    void SetZOffset(float offset);
    int CoinNumOffset() const { return m_CoinNumOffset; }
    // Never leaves the set without a coin: an offset that would is taken as 0.
    void SetCoinNumOffset(int offset);

    // In the owner's frame, first coin first; empty when the count comes out at zero or less.
    const std::vector<engine::Vec3>& CoinPositions() const { return m_CoinPositions; }

    // Where the coins would lie under other global coin settings.
    std::vector<engine::Vec3> CoinPositionsUnder(const RESettings::CoinSettings& settings) const;

    // Lays the coins again; the set reports a change only when a coin moved, came or went.
    void OnGlobalCoinSettingsChanged();

    // {"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00",...}
    std::string ConstructEditorJSONString() const;
    // The coins as quoted vectors joined by commas, without brackets; empty without coins.
    std::string ConstructJSONString() const;

private:
    // Stores a different value, lays the coins again and reports the change.
    template <class T>
    void Change(T& field, const T& value, RECoinSetChange what);
    void UpdateCoinPositions();

    engine::Vec3 m_Position{0, 0.5f, 0};
    bool m_Curved = false;
    float m_LaneXOffset = 0;
    float m_LaneYOffset = 0;
    float m_LaneZOffset = 0;
    int m_CoinNumOffset = 0;
    std::vector<engine::Vec3> m_CoinPositions;
    int m_SettingsSubscription = 0;
};
