#include "editor/items/RECoinSetData.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/ZQUtility.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;

namespace {

// Where an arch's two middle control points stand between the first and last coin. The sets
// authored so far were laid with these, rather than with thirds.
constexpr float kFirstControl = 0.33f;
constexpr float kSecondControl = 0.66f;

}  // namespace

RECoinSetData::RECoinSetData() { Init(m_Position, m_Curved, 0, 0, 0, 0); }

RECoinSetData::RECoinSetData(const nlohmann::json& node) {
    Init(JSON::SafeParse(&node, "Position", Vec3{0}), JSON::SafeParse(&node, "Curved", false),
         JSON::SafeParse(&node, "XOffset", 0.0f), JSON::SafeParse(&node, "YOffset", 0.0f),
         JSON::SafeParse(&node, "ZOffset", 0.0f), JSON::SafeParse(&node, "CoinNumOffset", 0));
}

RECoinSetData::~RECoinSetData() {
    RESettings::OnCoinSettingsChanged.Unsubscribe(m_SettingsSubscription);
}

void RECoinSetData::Init(Vec3 position, bool curved, float xOffset, float yOffset, float zOffset,
                         int coinNumOffset) {
    m_Position = position;
    m_Curved = curved;
    m_LaneXOffset = xOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
    if (m_SettingsSubscription == 0)
        m_SettingsSubscription =
            RESettings::OnCoinSettingsChanged.Subscribe([this] { OnGlobalCoinSettingsChanged(); });
}

template <class T>
void RECoinSetData::Change(T& field, const T& value, RECoinSetChange what) {
    if (field == value) return;
    field = value;
    UpdateCoinPositions();
    Changed.Invoke(what);
}

void RECoinSetData::SetPosition(Vec3 position) {
    Change(m_Position, position, RECoinSetChange::Position);
}
void RECoinSetData::SetCurved(bool curved) { Change(m_Curved, curved, RECoinSetChange::Curve); }
void RECoinSetData::SetXOffset(float offset) {
    Change(m_LaneXOffset, offset, RECoinSetChange::LaneOffset);
}
void RECoinSetData::SetYOffset(float offset) {
    Change(m_LaneYOffset, offset, RECoinSetChange::YOffset);
}
void RECoinSetData::SetZOffset(float offset) {
    Change(m_LaneZOffset, offset, RECoinSetChange::ZOffset);
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    if (offset + RESettings::CoinNumberPerSpawn <= 0) offset = 0;
    if (offset == m_CoinNumOffset) return;
    m_CoinNumOffset = offset;
    OnGlobalCoinSettingsChanged();
}

void RECoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    Changed.Invoke(RECoinSetChange::Coins);
    Changed.Invoke(RECoinSetChange::Position);
}

void RECoinSetData::UpdateCoinPositions() {
    const int count = RESettings::CoinNumberPerSpawn + m_CoinNumOffset;
    m_CoinPositions.clear();
    if (count <= 0) return;
    const Vec3 start = m_Position;
    const Vec3 end =
        start + Vec3{m_LaneXOffset, m_LaneYOffset, RESettings::CoinLength + m_LaneZOffset};
    const Vec3 arch{0, RESettings::CoinHeightCurve, 0};
    const std::array curve{start, glm::mix(start, end, kFirstControl) + arch,
                           glm::mix(start, end, kSecondControl) + arch + Vec3{0, m_LaneYOffset, 0},
                           end};
    // A set of one coin has it at its start, not spread over a run of no length.
    const float step = count > 1 ? 1.0f / float(count - 1) : 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) * step;
        m_CoinPositions.push_back(m_Curved ? ZQUtility::Bezier(curve, t)
                                           : start + (end - start) * t);
    }
}

std::string RECoinSetData::ConstructEditorJSONString() const {
    return JSON::Writer{}
        .Add("Position", m_Position)
        .Add("Curved", m_Curved)
        .Add("XOffset", JSON::TwoDecimals(m_LaneXOffset))
        .Add("YOffset", JSON::TwoDecimals(m_LaneYOffset))
        .Add("ZOffset", JSON::TwoDecimals(m_LaneZOffset))
        .Add("CoinNumOffset", std::to_string(m_CoinNumOffset))
        .Finish();
}

std::string RECoinSetData::ConstructJSONString() const {
    return JSON::Join(m_CoinPositions, JSON::Vec3ToJSON);
}
