#include "editor/items/RECoinCurveData.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/ZQUtility.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;

namespace {

// Each jump's arc: how much longer than a plain jump it runs, and how high it rises. These are
// the game's own, so the preview shows what a run lays.
struct JumpShape {
    float LengthFactor;
    float ArchHeight;
};

JumpShape ShapeOf(CoinCurveGenerator::JumpType type) {
    switch (type) {
        case CoinCurveGenerator::JumpType::SPRING:
            return {2.5f, 5.3f};
        case CoinCurveGenerator::JumpType::RAMP:
            return {1.6f, 1.95f};
        default:
            return {1, 1.25f};
    }
}

// The track the runner covers in one jump at a run speed of 1.
constexpr float kLengthPerSpeed = 25;
constexpr float kFirstControl = 0.33f;
constexpr float kSecondControl = 0.66f;
constexpr float kNoBoost = 1;

// A count the level leaves out (or empty) is the game's default, so that a curve read and
// written again still holds as many coins in a run.
int CountOrDefault(const nlohmann::json& node, std::string_view key, int whenMissing) {
    return JSON::Text(node, key).empty() ? whenMissing : JSON::WholeNumber(node, key);
}

}  // namespace

RECoinCurveData::RECoinCurveData() {
    Init(m_Position, m_CurrentSpeed, m_MinCoins, m_MaxCoins, m_JumpType, m_FromCenter);
}

RECoinCurveData::RECoinCurveData(const nlohmann::json& node) {
    // The preview speed is read, and then every read curve starts at the slowest run anyway.
    const float speed = JSON::SafeParse(&node, "CurrentSpeed", kPreviewSpeed);
    Init(JSON::SafeParse(&node, "Position", Vec3{0}), speed,
         CountOrDefault(node, "MinCoins", kDefaultMinCoins),
         CountOrDefault(node, "MaxCoins", kDefaultMaxCoins),
         ParseJumpType(JSON::Text(node, "JumpType")), JSON::SafeParse(&node, "FromCenter", false));
}

RECoinCurveData::~RECoinCurveData() {
    RESettings::OnCoinSettingsChanged.Unsubscribe(m_SettingsSubscription);
}

void RECoinCurveData::Init(Vec3 position, float /*speed*/, int minCoins, int maxCoins,
                           JumpKind jumpType, bool fromCenter) {
    m_Position = position;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = jumpType;
    m_FromCenter = fromCenter;
    UpdateCoinPositions();
    if (m_SettingsSubscription == 0)
        m_SettingsSubscription =
            RESettings::OnCoinSettingsChanged.Subscribe([this] { OnGlobalCoinSettingsChanged(); });
}

RECoinCurveData::JumpKind RECoinCurveData::ParseJumpType(std::string_view text) {
    return FromMemberName<JumpKind>(text).value_or(JumpKind::STANDARD);
}

template <class T>
void RECoinCurveData::Change(T& field, const T& value, RECoinCurveChange what) {
    if (field == value) return;
    field = value;
    UpdateCoinPositions();
    Changed.Invoke(RECoinCurveChange::Coins);
    Changed.Invoke(what);
}

void RECoinCurveData::SetPosition(Vec3 position) {
    Change(m_Position, position, RECoinCurveChange::Position);
}
void RECoinCurveData::SetCurrentSpeed(float speed) {
    Change(m_CurrentSpeed, speed, RECoinCurveChange::Position);
}
void RECoinCurveData::SetMinCoins(int coins) {
    Change(m_MinCoins, coins, RECoinCurveChange::Position);
}
void RECoinCurveData::SetMaxCoins(int coins) {
    Change(m_MaxCoins, coins, RECoinCurveChange::Position);
}
void RECoinCurveData::SetJumpType(JumpKind jumpType) {
    Change(m_JumpType, jumpType, RECoinCurveChange::JumpType);
}
void RECoinCurveData::SetFromCenter(bool fromCenter) {
    Change(m_FromCenter, fromCenter, RECoinCurveChange::FromCenter);
}

void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    Changed.Invoke(RECoinCurveChange::Coins);
    Changed.Invoke(RECoinCurveChange::Position);
}

void RECoinCurveData::UpdateCoinPositions() {
    const JumpShape shape = ShapeOf(m_JumpType);
    const float length = m_CurrentSpeed * kLengthPerSpeed * shape.LengthFactor;
    Vec3 start = m_Position;
    if (m_FromCenter) start -= Vec3{0, 0, length / 2};
    const Vec3 end = start + Vec3{0, 0, length};
    const Vec3 arch{0, shape.ArchHeight, 0};
    const std::array curve{start, glm::mix(start, end, kFirstControl) + arch,
                           glm::mix(start, end, kSecondControl) + arch, end};
    const int count =
        CoinCurveGenerator::CoinCount(m_MinCoins, m_MaxCoins, m_CurrentSpeed, kNoBoost);
    m_CoinPositions.clear();
    if (count <= 0) return;
    // One coin stands at the top of the jump, where the game puts it.
    if (count == 1) {
        m_CoinPositions.push_back(ZQUtility::Bezier(curve, 0.5f));
        return;
    }
    const float step = 1.0f / float(count - 1);
    for (int i = 0; i < count; ++i)
        m_CoinPositions.push_back(ZQUtility::Bezier(curve, float(i) * step));
}

std::string RECoinCurveData::ConstructJSONString() const {
    return JSON::Writer{}
        .Add("Position", m_Position)
        .Add("CurrentSpeed", JSON::GeneralNumber(m_CurrentSpeed))
        .Add("MinCoins", std::to_string(m_MinCoins))
        .Add("MaxCoins", std::to_string(m_MaxCoins))
        .Add("JumpType", MemberName(m_JumpType))
        .Add("FromCenter", m_FromCenter)
        .Finish();
}
