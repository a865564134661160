/*
 * Shows one power-up record as a model hung under its tile's model, and edits that record through
 * the inspector. Edits travel one way: a widget writes to the record, the record reports the
 * change to OnRecordChanged, and that updates the model and widgets and marks the tile dirty. The
 * model handle is empty while the slot is out of the scene, so code that touches the model checks
 * it first.
 */
#include "editor/items/REPowerupInstance.h"

#include <array>

#include <fmt/format.h>

#include "core/ZQDebug.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "engine/gui/Gui.h"
#include "track/LevelFile.h"

using engine::Vec3;
using engine::gui::Gui;
using Change = REPowerupChange;

namespace {

// The model of each power-up kind, in the order of the kinds.
constexpr std::array<std::string_view, 10> kModels{
    "Powerups/Scamperly/Invincibility", "Editor/Powerups/mesh_pickup_sprint",
    "Powerups/Scamperly/GiftBox",       "Powerups/Scamperly/Magnet2",
    "Powerups/Scamperly/Double Score",  "Powerups/Scamperly/PetTag",
    "Powerups/Scamperly/GiftBox",       "Editor/Powerups/mesh_pickup_slowtime",
    "Powerups/Scamperly/GiftBox",       "Powerups/Scamperly/Sprint",
};
// Stands in for a kind whose number lies past the end of the table.
constexpr std::string_view kUnknownKind = "Powerups/Scamperly/GiftBox";
constexpr float kChanceFieldWidth = 46;

}  // namespace

// The chance text and the position widget start from the record, so the inspector is right before
// any change is reported.
REPowerupInstance::REPowerupInstance(RETileInstance& parent, REPowerupData& data)
    : REItemInstance(parent, data),
      m_SpawnChanceStr(REUtility::JSONParsing::GeneralNumber(data.SpawnChance())) {
    m_PositionWidget.SetPosition(data.Position());
    // The callback writes to the record rather than the model; the model follows through
    // OnRecordChanged.
    m_PositionWidget.OnPositionChanged = [this](Vec3 position) { Data().SetPosition(position); };
}

std::string_view REPowerupInstance::GetPowerupTemplateStringFromType(PowerUpType type) {
    // The kind's number is the index into the table, so reordering either one pairs kinds with the
    // wrong models. With ten entries, 9 gives the last model and 10 gives the fallback.
    const auto index = std::size_t(type);
    return index < kModels.size() ? kModels[index] : kUnknownKind;
}

void REPowerupInstance::OnRecordChanged(Change change) {
    // Out of the scene there is no model to change, but the tile is still marked dirty below.
    if (PowerupMesh) {
        if (change == Change::Type) SetMeshFromType(Data().PowType());
        if (change == Change::Position) SetPosition(Data().Position());
        UpdateGUIWidgets();
    }
    ParentOwner().SetDirty();
}

bool REPowerupInstance::DrawInspectorWindow() {
    return DrawInspector("Powerup Inspector", [this] {
        REPowerupData& data = Data();
        ChooseMember(m_TypeDropDown, "Type:", data.PowType(),
                     [&](PowerUpType type) { data.SetPowType(type); });
        Gui::Space(8);
        Gui::BeginRow();
        REUtility::Label("Spawn Chance (%):");
        const bool typing =
            Gui::TextField("Spawn Chance", m_SpawnChanceStr, kChanceFieldWidth).Focused;
        Gui::EndRow();
        // Text that is no number stays in the field while it is typed and changes nothing; once
        // the entry ends the field shows the chance that was kept.
        if (const auto chance = LevelFile::ParseDecimal(m_SpawnChanceStr))
            data.SetSpawnChance(*chance);
        if (!typing) m_SpawnChanceStr = REUtility::JSONParsing::GeneralNumber(data.SpawnChance());
        Gui::Space(8);
        // The toggle works on a copy, so that a change reaches the record through its setter and
        // is reported.
        bool useGlobal = data.UseGlobalChance();
        if (Gui::Toggle("Use Global Spawn Chance", useGlobal)) data.SetUseGlobalChance(useGlobal);
        Gui::Space(8);
        m_PositionWidget.OnDraw();
        Gui::Space(8);
        // Kept as the last step, so nothing else in this lambda uses the view once the tile has
        // been asked to remove it.
        if (Gui::Button("Remove Powerup from Tile")) ParentOwner().RemoveFromTile(*this);
    });
}

std::string REPowerupInstance::GetHeirarchyName() const {
    return fmt::format("Powerup: {}", MemberName(Data().PowType()));
}

void REPowerupInstance::UpdateGUIWidgets() {
    ShowMember(m_TypeDropDown, Data().PowType());
    m_PositionWidget.SetPosition(Data().Position());
    m_SpawnChanceStr = REUtility::JSONParsing::GeneralNumber(Data().SpawnChance());
}

// Both arguments are ignored: the parent is the tile's own model and the place comes from the
// record.
void REPowerupInstance::AddToScene(engine::Transform* /*parent*/, Vec3 /*position*/) {
    SetMeshFromType(Data().PowType());
}

void REPowerupInstance::SetMeshFromType(PowerUpType type) {
    ZQDebug::Log(fmt::format("SetMeshFromType [{}]", MemberName(type)));
    // The old model goes first; otherwise changing the kind would leave it in the scene with no
    // handle to it.
    RemoveFromScene();
    engine::GameObject& model = PlaceModel(GetPowerupTemplateStringFromType(type));
    ZQDebug::Log("Parenting PowerupMesh to " + ParentOwner().Data().Name);
    model.GetTransform().SetParent(ParentOwner().GetCurrentTransform(), false);
    // Set after parenting, because the record's position is relative to the tile.
    model.GetTransform().SetLocalPosition(Data().Position());
    PowerupMesh = &model;
}

void REPowerupInstance::SetPosition(Vec3 position) {
    if (PowerupMesh) PowerupMesh->GetTransform().SetLocalPosition(position);
}

void REPowerupInstance::RemoveFromScene() {
    if (PowerupMesh) ZQDebug::Log("Destroying PowerupMesh");
    Destroy(PowerupMesh);
    // The count belongs to the model just destroyed, so it must not linger in the tile's totals.
    PolyCount = 0;
}

Vec3 REPowerupInstance::GetWorldPosition() const {
    return PowerupMesh ? PowerupMesh->GetTransform().Position() : Vec3{0};
}
