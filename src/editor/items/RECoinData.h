#pragma once

#include <memory>

#include "editor/items/REItemRecord.h"
#include "engine/core/Math.h"

enum class RECoinChange { Position };

// One loose coin on a tile. Loose coins live only while the editor runs: the level files keep
// the coins of coin sets, and a loose coin can only be made as a copy of another.
class RECoinData final : public REItemRecord<RECoinChange> {
public:
    static std::unique_ptr<RECoinData> Duplicate(const RECoinData& source) {
        auto copy = std::make_unique<RECoinData>();
        copy->m_Position = source.m_Position;
        return copy;
    }

    engine::Vec3 Position() const { return m_Position; }
    void SetPosition(engine::Vec3 position) { Set(m_Position, position, RECoinChange::Position); }

private:
    engine::Vec3 m_Position{0};
};
