#include "editor/items/RECoinCurveData.h"

#include <nlohmann/json.hpp>

#include "core/ZQUtility.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;

namespace {

// The track the runner covers in one jump at a run speed of 1.
constexpr float kLengthPerSpeed = 25;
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
    Set(field, value, what, [this] {
        UpdateCoinPositions();
        Changed.Invoke(RECoinCurveChange::Coins);
    });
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

// The curve's arc does not follow the global coin settings, so its tile has nothing to upload
// unless the preview itself moved.
void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    const auto before = m_CoinPositions;
    UpdateCoinPositions();
    if (m_CoinPositions == before) return;
    Changed.Invoke(RECoinCurveChange::Coins);
    Changed.Invoke(RECoinCurveChange::Position);
}

// The game's arc at the preview speed, with its coins spread over the whole curve: the bare ends
// a run leaves would hide where the arc begins and ends.
void RECoinCurveData::UpdateCoinPositions() {
    const CoinCurveGenerator::ArcShape shape = CoinCurveGenerator::ShapeOf(m_JumpType);
    const float length = m_CurrentSpeed * kLengthPerSpeed * shape.LengthScale;
    Vec3 start = m_Position;
    if (m_FromCenter) start -= Vec3{0, 0, length / 2};
    const auto curve =
        CoinCurveGenerator::Arch(start, start + Vec3{0, 0, length}, Vec3{0, shape.Height, 0});
    const int count =
        CoinCurveGenerator::CoinCount(m_MinCoins, m_MaxCoins, m_CurrentSpeed, kNoBoost);
    m_CoinPositions.clear();
    for (int i = 0; i < count; ++i)
        m_CoinPositions.push_back(
            ZQUtility::Bezier(curve, CoinCurveGenerator::CoinParameter(i, count)));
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
