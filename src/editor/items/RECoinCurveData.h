#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "editor/items/REItemRecord.h"
#include "engine/core/Math.h"
#include "track/CoinCurveGenerator.h"

enum class RECoinCurveChange {
    // The preview was laid again and its number of coins may differ: views make their coin
    // models again. Every other change follows one of these.
    Coins,
    Position,  // also the preview speed and the two coin counts
    JumpType,
    FromCenter,
};

// A jump's arc of coins on a tile. The level keeps only its parameters, and the game lays the
// coins at run time from the runner's speed; the editor lays a preview for one chosen speed.
class RECoinCurveData final : public REItemRecord<RECoinCurveChange> {
public:
    using JumpKind = CoinCurveGenerator::JumpType;

    // The preview speed a new or read curve starts at: the slowest run.
    static constexpr float kPreviewSpeed = 0.3f;
    // What the game lays when a level leaves a count out; the editor reads the same.
    static constexpr int kDefaultMinCoins = 6;
    static constexpr int kDefaultMaxCoins = 12;

    RECoinCurveData();
    // Throws when "Position" is there but does not read.
    explicit RECoinCurveData(const nlohmann::json& node);
    ~RECoinCurveData() override;

    void Init(engine::Vec3 position, float speed, int minCoins, int maxCoins, JumpKind jumpType,
              bool fromCenter);

    engine::Vec3 Position() const { return m_Position; }
    void SetPosition(engine::Vec3 position);
    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float speed);
    int MinCoins() const { return m_MinCoins; }
    void SetMinCoins(int coins);
    int MaxCoins() const { return m_MaxCoins; }
    void SetMaxCoins(int coins);
    JumpKind JumpType() const { return m_JumpType; }
    void SetJumpType(JumpKind jumpType);
    bool FromCenter() const { return m_FromCenter; }
    void SetFromCenter(bool fromCenter);

    // The preview at the preview speed, in the tile's frame; empty when the count comes out at
    // zero or less.
    const std::vector<engine::Vec3>& CoinPositions() const { return m_CoinPositions; }

    // The curve ignores the global coin settings, but lays its preview again with everyone.
    void OnGlobalCoinSettingsChanged();

    // A member name, exact case; anything else is STANDARD.
    static JumpKind ParseJumpType(std::string_view text);

    std::string ConstructJSONString() const;

private:
    // Stores a different value, lays the preview again and reports that the coins changed, then
    // the change itself.
    template <class T>
    void Change(T& field, const T& value, RECoinCurveChange what);
    void UpdateCoinPositions();

    engine::Vec3 m_Position{0, 0.5f, 0};
    float m_CurrentSpeed = kPreviewSpeed;
    int m_MinCoins = kDefaultMinCoins;
    int m_MaxCoins = kDefaultMaxCoins;
    bool m_FromCenter = false;
    JumpKind m_JumpType = JumpKind::STANDARD;
    std::vector<engine::Vec3> m_CoinPositions;
    int m_SettingsSubscription = 0;
};
