#include "editor/items/REPowerupData.h"

#include <nlohmann/json.hpp>

#include "editor/util/REUtility.h"
#include "track/LevelFile.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;

// Each value is read on its own, as the game reads it, so a slot without a "location" keeps its
// power-up and chance through a trip through the editor.
REPowerupData::REPowerupData(const nlohmann::json& node) {
    m_Position = LevelFile::ParseVector(JSON::Text(node, "location")).value_or(m_Position);
    const std::string chance = JSON::Text(node, "chance");
    m_SpawnChance = chance.empty() ? kChanceWhenMissing : JSON::Number(node, "chance");
    m_Type = FromMemberName<PowerUpType>(JSON::Text(node, "type")).value_or(m_Type);
    const std::string useGlobal = JSON::Text(node, "UseGlobalChance");
    m_UseGlobalChance = useGlobal.empty() || LevelFile::ParseStrictBool(useGlobal).value_or(true);
}

std::unique_ptr<REPowerupData> REPowerupData::Duplicate(const REPowerupData& source) {
    auto copy = std::make_unique<REPowerupData>();
    copy->m_Type = source.m_Type;
    copy->m_SpawnChance = source.m_SpawnChance;
    copy->m_Position = source.m_Position;
    return copy;
}

std::string REPowerupData::ConstructJSONString() const {
    return JSON::Writer{}
        .Add("type", MemberName(m_Type))
        .Add("chance", JSON::GeneralNumber(m_SpawnChance))
        .Add("location", m_Position)
        .Add("UseGlobalChance", JSON::BoolText(m_UseGlobalChance))
        .Finish();
}
