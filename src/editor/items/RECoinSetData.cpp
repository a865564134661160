/*
 * Computes where the coins of a set lie from its own parameters plus the global coin settings, and
 * writes both forms of the set as JSON. The parameter setters and the global settings event all
 * lead to UpdateCoinPositions, which refills the cached m_CoinPositions. The game's JSON is
 * written from that cache, so it must be laid again after every change of a parameter.
 */
#include "editor/items/RECoinSetData.h"

#include <nlohmann/json.hpp>

#include "core/ZQUtility.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "track/CoinCurveGenerator.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;

RECoinSetData::RECoinSetData() { Init(m_Position, m_Curved, 0, 0, 0, 0); }

RECoinSetData::RECoinSetData(const nlohmann::json& node) {
    Init(JSON::SafeParse(&node, "Position", Vec3{0}), JSON::SafeParse(&node, "Curved", false),
         JSON::SafeParse(&node, "XOffset", 0.0f), JSON::SafeParse(&node, "YOffset", 0.0f),
         JSON::SafeParse(&node, "ZOffset", 0.0f), JSON::SafeParse(&node, "CoinNumOffset", 0));
}

RECoinSetData::~RECoinSetData() {
    // The subscribed lambda holds this, so it must not outlive the set.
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
    // Init may run again on the same set; the id, 0 until the first subscription, keeps it from
    // subscribing twice.
    if (m_SettingsSubscription == 0)
        m_SettingsSubscription =
            RESettings::OnCoinSettingsChanged.Subscribe([this] { OnGlobalCoinSettingsChanged(); });
}

template <class T>
void RECoinSetData::Change(T& field, const T& value, RECoinSetChange what) {
    // The parameters that come through here leave the number of coins alone, so the one report is
    // enough; the count has its own path in SetCoinNumOffset.
    Set(field, value, what, [this] { UpdateCoinPositions(); });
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
    // With 4 coins per set, -3 leaves one coin and is kept, while -4 would leave none and becomes
    // 0.
    if (offset + RESettings::CoinNumberPerSpawn <= 0) offset = 0;
    if (offset == m_CoinNumOffset) return;
    m_CoinNumOffset = offset;
    // A new offset changes the number of coins just as a new global count does, so it takes the
    // same path and sends the Coins report too.
    OnGlobalCoinSettingsChanged();
}

// A tile whose coins stay where they were is no change to upload.
void RECoinSetData::OnGlobalCoinSettingsChanged() {
    // A copy is needed, since the next call overwrites the cached positions that the comparison
    // rests on.
    const std::vector<Vec3> before = m_CoinPositions;
    UpdateCoinPositions();
    if (m_CoinPositions == before) return;
    Changed.Invoke(RECoinSetChange::Coins);
    Changed.Invoke(RECoinSetChange::Position);
}

void RECoinSetData::UpdateCoinPositions() {
    m_CoinPositions = CoinPositionsUnder(RESettings::Coins());
}

std::vector<Vec3> RECoinSetData::CoinPositionsUnder(
    const RESettings::CoinSettings& settings) const {
    const int count = settings.PerSet + m_CoinNumOffset;
    std::vector<Vec3> positions;
    // An offset that was fine when set can still end here once the global count drops: -3 with 2
    // coins per set gives -1, and so no coins.
    if (count <= 0) return positions;
    const Vec3 start = m_Position;
    // The offsets move the end of the run and not its start: length 8 with a Z offset of 2 makes a
    // run of 10.
    const Vec3 end = start + Vec3{m_LaneXOffset, m_LaneYOffset, settings.Length + m_LaneZOffset};
    // The arch of the game's coin curves; the set's rise lifts its second control point too.
    const auto curve = CoinCurveGenerator::Arch(start, end, Vec3{0, settings.HeightCurve, 0},
                                                Vec3{0, m_LaneYOffset, 0});
    // A set of one coin has it at its start, not spread over a run of no length.
    const float step = count > 1 ? 1.0f / float(count - 1) : 0.0f;
    // Four coins give a step of 1/3, so t runs 0, 1/3, 2/3, 1 and the outer coins sit on the two
    // ends. A straight run of 8 puts them about 0, 2.67, 5.33 and 8 along Z from the start.
    for (int i = 0; i < count; ++i) {
        const float t = float(i) * step;
        positions.push_back(m_Curved ? ZQUtility::Bezier(curve, t) : start + (end - start) * t);
    }
    return positions;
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
