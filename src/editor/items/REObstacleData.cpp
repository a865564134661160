/*
 * Reads an obstacle from its level JSON, copies it, and writes it back. The constructor and
 * ConstructJSONString must agree on key names and on the enum names that MemberName and
 * FromMemberName translate, or values are lost between saving and loading. Fields are filled
 * directly here rather than through the setters, so loading and copying them report no change.
 */
#include "editor/items/REObstacleData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "editor/util/REUtility.h"
#include "track/LevelFile.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;

namespace {

// What the game runs an obstacle at when the level does not say.
constexpr float kRotationSpeedWhenAbsent = 1;

// A start and an end from a list of vector texts: one element is both, further ones are
// ignored, and none leaves both at zero.
std::pair<Vec3, Vec3> TwoNodes(const nlohmann::json& node, std::string_view key) {
    // For example, a list holding only A gives the pair (A, A), an obstacle that stands still, and
    // a list of A, B and C gives (A, B).
    const auto elements = JSON::Elements(node, key);
    if (elements.empty()) return {Vec3{0}, Vec3{0}};
    const Vec3 start = JSON::JSONToVec3(LevelFile::TextOf(*elements[0]));
    if (elements.size() == 1) return {start, start};
    return {start, JSON::JSONToVec3(LevelFile::TextOf(*elements[1]))};
}

// A name that the enum does not know gives `otherwise` instead of an error, so an unknown sound or
// animation does not cost the level its obstacle.
template <class E>
E MemberOr(const nlohmann::json& node, std::string_view key, E otherwise) {
    return FromMemberName<E>(JSON::Text(node, key)).value_or(otherwise);
}

// Joins the two nodes with a comma and adds no brackets, as the body for AddArray. Both are
// written even when equal, so a one-element list comes back from a save with two elements, which
// TwoNodes reads as the same pair.
std::string NodePair(Vec3 start, Vec3 end) {
    return fmt::format("{},{}", JSON::Vec3ToJSON(start), JSON::Vec3ToJSON(end));
}

}  // namespace

REObstacleData::REObstacleData() = default;

REObstacleData::REObstacleData(const nlohmann::json& node) {
    const std::string type = JSON::Text(node, "type");
    const auto kind = FromMemberName<WZObstacleType>(type);
    // The type is the one name without a fallback, since nothing sensible could be shown for an
    // obstacle of no known kind.
    if (!kind) throw JSON::Error(fmt::format("\"type\" names no obstacle: \"{}\"", type));
    m_Type = *kind;
    // Each sound on its own, as the game reads them: a bus that only hums keeps its hum.
    m_HitSound = MemberOr(node, "hitSound", HitSoundType::DEFAULT);
    m_IdleSound = MemberOr(node, "idleSound", IdleSoundType::DEFAULT);
    // An obstacle loaded without an animation gets DEFAULT, while one made by the default
    // constructor starts with HIT_LARGE.
    m_AnimationOverride = MemberOr(node, "animation", AnimationType::DEFAULT);
    m_Speed = JSON::Number(node, "speed");
    m_RotationSpeed = JSON::Has(node, "rotationSpeed") ? JSON::Number(node, "rotationSpeed")
                                                       : kRotationSpeedWhenAbsent;
    m_ActivationDistance = JSON::Number(node, "activationDistance");
    m_RotationActivationDistance = JSON::Number(node, "rotationActivationDistance");
    std::tie(m_StartPosition, m_EndPosition) = TwoNodes(node, "locationNodes");
    std::tie(m_StartRotation, m_EndRotation) = TwoNodes(node, "rotationNodes");
    m_WrapMode = JSON::Text(node, "wrapMode");
    // Append reports each set through Changed, but nobody can have subscribed to a record still
    // under construction.
    for (const nlohmann::json* set : JSON::Elements(node, "CoinSetData"))
        CoinSetData.Append(std::make_unique<RECoinSetData>(*set));
}

// Works field by field, so a field added to the class must be added here too or the copy keeps its
// default. The record itself cannot be copied whole, because its coin set list forbids it.
std::unique_ptr<REObstacleData> REObstacleData::Duplicate(const REObstacleData& source) {
    auto copy = std::make_unique<REObstacleData>();
    copy->m_Type = source.m_Type;
    copy->m_Speed = source.m_Speed;
    copy->m_ActivationDistance = source.m_ActivationDistance;
    copy->m_RotationActivationDistance = source.m_RotationActivationDistance;
    copy->m_StartPosition = source.m_StartPosition;
    copy->m_EndPosition = source.m_EndPosition;
    copy->m_StartRotation = source.m_StartRotation;
    copy->m_EndRotation = source.m_EndRotation;
    copy->m_AnimationOverride = source.m_AnimationOverride;
    copy->m_HitSound = source.m_HitSound;
    copy->m_IdleSound = source.m_IdleSound;
    copy->m_WrapMode = source.m_WrapMode;
    return copy;
}

// The coin sets are written twice in different forms, under "CoinLocations" and "CoinSetData". The
// constructor reads back only the second.
std::string REObstacleData::ConstructJSONString() const {
    return JSON::Writer{}
        .Add("type", MemberName(m_Type))
        .AddArray("locationNodes", NodePair(m_StartPosition, m_EndPosition))
        .AddArray("rotationNodes", NodePair(m_StartRotation, m_EndRotation))
        .AddArray(
            "CoinLocations",
            JSON::Join(CoinSetData, [](const auto& set) { return set->ConstructJSONString(); }))
        .AddArray("CoinSetData",
                  JSON::Join(CoinSetData,
                             [](const auto& set) { return set->ConstructEditorJSONString(); }))
        .Add("scale", m_Scale)
        .Add("activationDistance", m_ActivationDistance)
        .Add("rotationActivationDistance", m_RotationActivationDistance)
        .Add("wrapMode", m_WrapMode)
        .Add("speed", m_Speed)
        .Add("rotationSpeed", m_RotationSpeed)
        .Add("animation", MemberName(m_AnimationOverride))
        .Add("hitSound", MemberName(m_HitSound))
        .Add("idleSound", MemberName(m_IdleSound))
        .Finish();
}
