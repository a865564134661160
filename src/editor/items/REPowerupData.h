#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "editor/items/REItemRecord.h"
#include "engine/core/Math.h"
#include "track/LevelTypes.h"

enum class REPowerupChange { Type, SpawnChance, Position, UseGlobalSpawn };

// One power-up slot on a tile: which power-up, where, and how likely it is filled, by its own
// chance or the game's global one. Owned by its tile record; written as one element of the
// tile's "Powerups".
class REPowerupData final : public REItemRecord<REPowerupChange> {
public:
    // What the game fills a slot with when the level gives no chance of its own.
    static constexpr float kChanceWhenMissing = 100;

    REPowerupData() = default;
    // Reading never fails: a value that does not read keeps its default.
    explicit REPowerupData(const nlohmann::json& node);
    // The same kind, chance and place, using its own chance.
    static std::unique_ptr<REPowerupData> Duplicate(const REPowerupData& source);

    PowerUpType PowType() const { return m_Type; }
    void SetPowType(PowerUpType type) { Set(m_Type, type, REPowerupChange::Type); }
    float SpawnChance() const { return m_SpawnChance; }
    void SetSpawnChance(float chance) { Set(m_SpawnChance, chance, REPowerupChange::SpawnChance); }
    engine::Vec3 Position() const { return m_Position; }
    void SetPosition(engine::Vec3 position) {
        Set(m_Position, position, REPowerupChange::Position);
    }
    bool UseGlobalChance() const { return m_UseGlobalChance; }
    void SetUseGlobalChance(bool use) {
        Set(m_UseGlobalChance, use, REPowerupChange::UseGlobalSpawn);
    }

    std::string ConstructJSONString() const;

private:
    PowerUpType m_Type = PowerUpType::Invincibility;
    // Percent. A new placement always shows: one at 0 would never appear in the game.
    float m_SpawnChance = kChanceWhenMissing;
    engine::Vec3 m_Position{0};
    bool m_UseGlobalChance = false;
};
