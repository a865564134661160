/*
 * Shows one tile record in the 3D view, the hierarchy and the inspector, and turns the user's
 * edits into changes of that record. An edit goes to the record first; its events then come back
 * to the views that follow it, which rebuild their mesh or place the new item's view. Removals,
 * moves in the list and the inspector's new items wait in REMain's queue, and each queued step
 * checks its handles again when it runs. A null TileMesh means the view is out of the scene: its
 * position is still kept, and its items get their places when AddToScene next runs.
 */
#include "editor/level/RETileInstance.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "core/ZQDebug.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/util/REUtility.h"
#include "editor/widgets/MemberChoice.h"
#include "editor/windows/RenameDialog.h"
#include "engine/anim/Model.h"
#include "engine/core/Resources.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Vec3;
using engine::gui::Gui;

namespace {

constexpr float kHalfTile = RETileInstance::kTileLength / 2;
constexpr float kGridLift = 0.01f;
constexpr float kGap = 16;

// The one model for types other than Run and CrossRoad, whatever the segment's location.
constexpr std::string_view kAreaChange = "Env/PetPark1/Pet_Park_Var1_Tile_to_City1";

// A row applies only when both Type and Location match.
struct LookOfType {
    enCellType Type;
    SegmentSpawnLoc Location;
    std::string_view Model;
};
// Straights and crossroads look like the area of their segment; everything else, and a tile in
// no segment or a segment of no one area, takes the first city's.
constexpr std::array kLooks{
    LookOfType{enCellType::Run, SegmentSpawnLoc::City2, "Env/PetCity2/Pet_City_Var2_Tile_Straight"},
    LookOfType{enCellType::Run, SegmentSpawnLoc::Park, "Env/PetPark1/Pet_Park_Var1_Tile_Straight"},
    LookOfType{enCellType::Run, SegmentSpawnLoc::Park2, "Env/PetPark2/Pet_Park_Var2_Tile_Straight"},
    LookOfType{enCellType::CrossRoad, SegmentSpawnLoc::City2,
               "Env/PetCity2/Pet_City_Var2_Tile_Crossroad"},
    LookOfType{enCellType::CrossRoad, SegmentSpawnLoc::Park,
               "Env/PetPark1/Pet_Park_Var1_Tile_Crossroad"},
    LookOfType{enCellType::CrossRoad, SegmentSpawnLoc::Park2,
               "Env/PetPark2/Pet_Park_Var2_Tile_Crossroad"},
};
// These two stand in when no row of kLooks matches, so the table needs no rows for the first city
// or for Anywhere.
constexpr std::string_view kCityStraight = "Env/PetCity1/Pet_City_Var1_Tile_Straight";
constexpr std::string_view kCityCrossroad = "Env/PetCity1/Pet_City_Var1_Tile_Crossroad";

}  // namespace

// The item views are built from the parameter, not from m_Data: they are declared before m_Data,
// so that reference is not yet bound when they are initialised.
RETileInstance::RETileInstance(RETileData& data)
    : EditorCoins(*this, data.CoinData, [this](RECoinInstance& v) { Created(v); }),
      EditorObstacles(*this, data.Obstacles, [this](REObstacleInstance& v) { Created(v); }),
      EditorPowerups(*this, data.Powerups, [this](REPowerupInstance& v) { Created(v); }),
      EditorCoinSets(*this, data.CoinSetData, [this](RECoinSetInstance& v) { Created(v); }),
      EditorCoinCurves(*this, data.CoinCurveData, [this](RECoinCurveInstance& v) { Created(v); }),
      m_Data(data) {
    m_TypeSubscription =
        data.TypeChanged.Subscribe(*this, [this](enCellType type) { OnTileTypeChanged(type); });
    ShowMember(m_TypeDropDown, data.Type());
}

// May be called more than once; only the first call unsubscribes and detaches. It touches the
// record, so it must run while the record still exists.
void RETileInstance::LeaveRecord() {
    if (!m_Following) return;
    m_Following = false;
    m_Data.TypeChanged.Unsubscribe(m_TypeSubscription);
    EditorCoins.Detach();
    EditorObstacles.Detach();
    EditorPowerups.Detach();
    EditorCoinSets.Detach();
    EditorCoinCurves.Detach();
}

namespace {

// Where an item view stands under the tile's mesh: at its record's place, an obstacle at the
// start of its path.
template <class View>
void PlaceUnder(engine::Transform* mesh, View& view) {
    // The branch is chosen at compile time, so each record type needs only the getter that its own
    // branch calls.
    if constexpr (std::is_same_v<View, REObstacleInstance>)
        view.AddToScene(mesh, view.Data().StartPosition());
    else
        view.AddToScene(mesh, view.Data().Position());
}

}  // namespace

namespace {

// For an obstacle this overload wins over the template below, because a plain function is
// preferred when both fit equally well. MoveAlong relies on the same rule.
Vec3 PlaceOf(const REObstacleData& obstacle) { return obstacle.StartPosition(); }
template <class Record>
Vec3 PlaceOf(const Record& record) {
    return record.Position();
}

// Both ends move by the same step, so the path keeps its length and direction: one from z 0 to z
// 10, moved by 2, runs from 2 to 12.
void MoveAlong(REObstacleData& obstacle, float dz) {
    obstacle.SetStartPosition(obstacle.StartPosition() + Vec3{0, 0, dz});
    obstacle.SetEndPosition(obstacle.EndPosition() + Vec3{0, 0, dz});
}
template <class Record>
void MoveAlong(Record& record, float dz) {
    record.SetPosition(record.Position() + Vec3{0, 0, dz});
}

}  // namespace

// The newest item goes where no other item of the tile stands.
template <class Record>
void RETileInstance::SpreadOutNewest(const REItemList<Record>& list) {
    // back() needs at least one element, so an empty list ends here.
    if (list.size() == 0) return;
    // Relies on the list keeping its newest record last, so this must run right after the record
    // is added and before another joins the same list.
    Record& newest = *list.All().back();
    const Vec3 made = PlaceOf(newest);
    std::vector<Vec3> taken;
    const auto note = [&](const auto& records) {
        // The newest item must not count as an obstruction to itself. The five lists hold
        // different record types, so identity is compared by plain address.
        for (const auto& record : records)
            if (static_cast<const void*>(record.get()) != &newest)
                taken.push_back(PlaceOf(*record));
    };
    note(m_Data.CoinData);
    note(m_Data.Obstacles);
    note(m_Data.Powerups);
    note(m_Data.CoinSetData);
    note(m_Data.CoinCurveData);
    // A step of 0 means the place is already free, and the record is then left untouched.
    const float dz = REItemInstanceBase::StepToFreePlace(made, taken);
    if (dz != 0) MoveAlong(newest, dz);
}

// Runs in this view for each new item of the record, whichever view asked for it. The flag belongs
// to one view, so other views of the same tile place the item without selecting it. Out of the
// scene nothing is placed yet; PlaceItems does that later.
template <class View>
void RETileInstance::Created(View& view) {
    if (TileMesh) PlaceUnder(GetCurrentTransform(), view);
    if (m_SelectNextCreatedObject) SelectChildObject(view);
    // Cleared whether or not it was set, so that one request selects one item at most.
    m_SelectNextCreatedObject = false;
}

// ---- the scene

void RETileInstance::AddToScene(engine::Transform* parent, Vec3 position) {
    // The parent is stored first because SetMeshFromType hangs the new mesh under it. It is also
    // kept for OnTileTypeChanged, which builds the tile again in the same place. With no parent
    // the mesh stays unattached.
    m_Parent = parent ? &parent->Owner() : nullptr;
    SetMeshFromType(m_Data.Type());
    SetPosition(position);
    // Needs the new mesh, since the items hang under it; the rebuild above has just taken them out
    // of the scene.
    PlaceItems();
    UpdatePolyCounts();
}

void RETileInstance::PlaceItems() {
    engine::Transform* mesh = GetCurrentTransform();
    for (const auto& coin : EditorCoins) PlaceUnder(mesh, *coin);
    for (const auto& obstacle : EditorObstacles) PlaceUnder(mesh, *obstacle);
    for (const auto& powerup : EditorPowerups) PlaceUnder(mesh, *powerup);
    for (const auto& set : EditorCoinSets) PlaceUnder(mesh, *set);
    for (const auto& curve : EditorCoinCurves) PlaceUnder(mesh, *curve);
}

void RETileInstance::SetMeshFromType(enCellType type) {
    // Takes the item views out along with the old mesh, so a caller must run PlaceItems
    // afterwards, as AddToScene does.
    RemoveFromScene();
    const std::string_view path = GetResourcePathFromType(type);
    const auto model = engine::Resources::Load<engine::Model>(path);
    // By now the old mesh is gone, so after this exception the tile stands in the scene with no
    // model.
    if (!model) throw std::runtime_error(fmt::format("no tile model \"{}\"", path));
    engine::GameObject& mesh = model->Instantiate();
    REUtility::ApplyMeshCollidersToObject(mesh);
    REUtility::ApplyMouseSelectorsToObject(mesh, *this);
    // Counted before any item hangs under the mesh, so PolyCount is the scenery alone and
    // GetPolyCountIncludingChildren can add the items without counting them twice.
    PolyCount = REUtility::CalculateObjectTriangleCount(mesh);
    if (m_Parent) mesh.GetTransform().SetParent(&m_Parent->GetTransform(), false);
    TileMesh = &mesh;
}

// Type decides first, then location. A Run tile in a City2 segment matches the first row of
// kLooks; a Run tile in the workspace has no segment, counts as Anywhere, matches no row and gets
// kCityStraight.
std::string_view RETileInstance::GetResourcePathFromType(enCellType type) const {
    if (type != enCellType::Run && type != enCellType::CrossRoad) return kAreaChange;
    const SegmentSpawnLoc location =
        CurrentParent ? CurrentParent->SegmentLocation() : SegmentSpawnLoc::Anywhere;
    for (const LookOfType& look : kLooks)
        if (look.Type == type && look.Location == location) return look.Model;
    return type == enCellType::Run ? kCityStraight : kCityCrossroad;
}

void RETileInstance::SetPosition(Vec3 position) {
    // Kept even without a mesh, because a rebuild after a type change starts from it.
    m_Position = position;
    if (TileMesh) TileMesh->GetTransform().SetLocalPosition(position);
}

void RETileInstance::RemoveFromScene() {
    // The items' models hang under the mesh and go with it; the views forget them first.
    for (const auto& coin : EditorCoins) coin->RemoveFromScene();
    for (const auto& obstacle : EditorObstacles) obstacle->RemoveFromScene();
    for (const auto& powerup : EditorPowerups) powerup->RemoveFromScene();
    for (const auto& set : EditorCoinSets) set->RemoveFromScene();
    for (const auto& curve : EditorCoinCurves) curve->RemoveFromScene();
    if (TileMesh) engine::GameObject::Destroy(TileMesh.Get());
    // The other methods test this handle to learn whether the tile is in the scene.
    TileMesh = nullptr;
}

Vec3 RETileInstance::GetWorldPosition() const {
    // Out of the scene the answer is the origin, which can't be told from a tile that really
    // stands there.
    return TileMesh ? TileMesh->GetTransform().Position() : Vec3{0};
}

// Logs and returns null when there is no mesh, so callers check TileMesh first or have just built
// it.
engine::Transform* RETileInstance::GetCurrentTransform() {
    if (TileMesh) return &TileMesh->GetTransform();
    ZQDebug::Log(fmt::format("Bad Transform for RETileInstance[{}]", fmt::ptr(this)));
    return nullptr;
}

std::vector<std::pair<Vec3, Vec3>> RETileInstance::GridLines() const {
    std::vector<std::pair<Vec3, Vec3>> lines;
    if (!TileMesh) return lines;
    const Vec3 centre = TileMesh->GetTransform().Position();
    // The mesh position is the middle of the cell, so the grid starts half a tile back on x and z:
    // for a centre at 0 that is -19.995. The small lift puts the lines just above the tile's
    // height.
    const Vec3 corner{centre.x - kHalfTile, m_Position.y + kGridLift, centre.z - kHalfTile};
    // A step of 0 would never let s reach the end of the loop, so the setting is held to a
    // minimum.
    const float step = std::max(RESettings::Gridstep, RESettings::kMinimumGridstep);
    // With a step of 10, s takes the values 0, 10, 20 and 30, which gives four lines each way and
    // eight in all.
    for (float s = 0; s < kTileLength; s += step) {
        lines.emplace_back(corner + Vec3{s, 0, 0}, corner + Vec3{s, 0, kTileLength});
        lines.emplace_back(corner + Vec3{0, 0, s}, corner + Vec3{kTileLength, 0, s});
    }
    return lines;
}

void RETileInstance::OnPostRender() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    for (const auto& [from, to] : GridLines()) Gui::Line(*camera, from, to, RESettings::GridColor);
}

// Called from within the record's SetType, which has already stored the new type but not yet
// marked the record changed.
void RETileInstance::OnTileTypeChanged(enCellType type) {
    if (!m_Following) return;
    ShowMember(m_TypeDropDown, type);
    // A full AddToScene, not just a new mesh, because the item views leave the scene with the old
    // one and must be placed again. A view out of the scene picks up the new type whenever it is
    // added.
    if (TileMesh) AddToScene(m_Parent ? &m_Parent->GetTransform() : nullptr, m_Position);
    if (CurrentParent) CurrentParent->RefreshPositions();
}

// ---- items

void RETileInstance::Duplicate(const REObstacleData& obstacle) {
    // Set before the record is changed: adding the copy is what leads to Created, which reads and
    // clears the flag. The other two overloads keep the same order.
    m_SelectNextCreatedObject = true;
    m_Data.DuplicateObstacle(obstacle);
}

void RETileInstance::Duplicate(const REPowerupData& powerup) {
    m_SelectNextCreatedObject = true;
    m_Data.DuplicatePowerup(powerup);
}

void RETileInstance::Duplicate(const RECoinData& coin) {
    m_SelectNextCreatedObject = true;
    m_Data.DuplicateCoin(coin);
}

// Removal is put off because the request can come while the item views are being drawn, and
// DrawExpandedGUI is then still looping over the lists that would shrink.
template <class View>
void RETileInstance::QueueRemoval(View& view,
                                  void (RETileData::*remove)(const typename View::Record&)) {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    // Tile, item and view are held by handle, since any of them may be gone when the operation
    // runs, for example after a second request for the same item.
    editor->QueueGUIOperation([editor, remove, tile = engine::Handle<RETileData>{&m_Data},
                               item = engine::Handle<typename View::Record>{&view.Data()},
                               shown = engine::Handle<View>{&view}] {
        // The view goes with its record, so it leaves the selection first.
        if (shown) editor->UnselectObjectIfSelected(*shown);
        // The record is removed even if this view has gone meanwhile, as other views may still
        // show the item.
        if (tile && item) ((*tile).*remove)(*item);
    });
}

void RETileInstance::RemoveFromTile(REObstacleInstance& view) {
    QueueRemoval(view, &RETileData::RemoveObstacle);
}
void RETileInstance::RemoveFromTile(REPowerupInstance& view) {
    QueueRemoval(view, &RETileData::RemovePowerup);
}
void RETileInstance::RemoveFromTile(RECoinSetInstance& view) {
    QueueRemoval(view, &RETileData::RemoveCoinSet);
}
void RETileInstance::RemoveFromTile(RECoinCurveInstance& view) {
    QueueRemoval(view, &RETileData::RemoveCoinCurve);
}
void RETileInstance::RemoveFromTile(RECoinInstance& view) {
    QueueRemoval(view, &RETileData::RemoveCoin);
}

// Finds the child's real kind and hands it to the matching overload; a child of no listed kind is
// ignored.
void RETileInstance::RemoveChild(REBaseInstance& child) {
    if (auto* powerup = dynamic_cast<REPowerupInstance*>(&child)) return RemoveFromTile(*powerup);
    if (auto* obstacle = dynamic_cast<REObstacleInstance*>(&child))
        return RemoveFromTile(*obstacle);
    if (auto* coin = dynamic_cast<RECoinInstance*>(&child)) return RemoveFromTile(*coin);
    if (auto* set = dynamic_cast<RECoinSetInstance*>(&child)) return RemoveFromTile(*set);
    if (auto* curve = dynamic_cast<RECoinCurveInstance*>(&child)) return RemoveFromTile(*curve);
}

// The tile's row opens in either case, but the view is clicked only if the modifier key is down at
// this moment.
void RETileInstance::SelectChildObject(REBaseInstance& view) {
    Expanded = true;
    if (engine::Input::GetKey(RESettings::CreateAndSelectModifier)) view.OnClickedInHeirarchy();
}

// ---- triangles

int RETileInstance::GetPolyCountIncludingChildren() const {
    int triangles = PolyCount;
    for (const auto& powerup : EditorPowerups) triangles += powerup->PolyCount;
    for (const auto& obstacle : EditorObstacles) triangles += obstacle->PolyCount;
    for (const auto& coin : EditorCoins) triangles += coin->PolyCount;
    for (const auto& set : EditorCoinSets) triangles += set->PolyCount;
    for (const auto& curve : EditorCoinCurves) triangles += curve->PolyCount;
    return triangles;
}

// Replaces the value of a key, or adds the key at the end. The pairs stay in the order they were
// first added, which is the order the inspector lists them in.
void RETileInstance::SetDictValue(std::vector<std::pair<std::string, int>>& map,
                                  std::string_view key, int value) {
    for (auto& [name, count] : map)
        if (name == key) {
            count = value;
            return;
        }
    map.emplace_back(key, value);
}

// Adds to a key's value and creates the key when it is new: 100 and then 50 under "Coins" leave a
// single entry of 150.
void RETileInstance::AddToDictValue(std::vector<std::pair<std::string, int>>& map,
                                    std::string_view key, int value) {
    for (auto& [name, count] : map)
        if (name == key) {
            count += value;
            return;
        }
    map.emplace_back(key, value);
}

// Coin sets and coin curves share one entry, while obstacles get one for each kind present. The
// list is built aside and then replaces the old one, so kinds that have left the tile drop out.
void RETileInstance::UpdatePolyCounts() {
    std::vector<std::pair<std::string, int>> counts;
    SetDictValue(counts, "Scenery", PolyCount);
    for (const auto& set : EditorCoinSets) AddToDictValue(counts, "Coins", set->PolyCount);
    for (const auto& curve : EditorCoinCurves) AddToDictValue(counts, "Coins", curve->PolyCount);
    for (const auto& obstacle : EditorObstacles)
        AddToDictValue(counts, MemberName(obstacle->Data().ObsType()), obstacle->PolyCount);
    for (const auto& powerup : EditorPowerups)
        AddToDictValue(counts, "Powerups", powerup->PolyCount);
    m_PolyCounts = std::move(counts);
}

// ---- queued changes of the view's place

void RETileInstance::MoveUpParentSegmentList() {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    // The view may be destroyed or leave its segment before this runs, so both are checked then.
    // In the workspace there is no CurrentParent and the request does nothing.
    editor->QueueGUIOperation([self = engine::Handle<RETileInstance>{this}] {
        if (self && self->CurrentParent) self->CurrentParent->MoveTileUpList(*self);
    });
}

void RETileInstance::MoveDownParentSegmentList() {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    editor->QueueGUIOperation([self = engine::Handle<RETileInstance>{this}] {
        if (self && self->CurrentParent) self->CurrentParent->MoveTileDownList(*self);
    });
}

void RETileInstance::RemoveFromParentSegment() {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    editor->QueueGUIOperation([self = engine::Handle<RETileInstance>{this}] {
        if (!self || !self->CurrentParent) return;
        // Must come before the removal: the segment owns its views, so this one may no longer
        // exist after the call below, and nothing may touch it from there on.
        self->LeaveRecord();
        self->CurrentParent->RemoveTileFromList(*self);
    });
}

void RETileInstance::RemoveFromWorkspace() {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    editor->QueueGUIOperation([editor, self = engine::Handle<RETileInstance>{this}] {
        if (!self) return;
        // The same order as for a segment: stop following the record while the view surely still
        // exists, then hand it over for removal.
        self->LeaveRecord();
        editor->RemoveFromWorkspace(*self);
    });
}

// ---- the desktop interface

void RETileInstance::DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, true, [this] {
        SelectedIndex = IndexOnDraw;
        OnClickedInHeirarchy();
    });
    DrawExpandedGUI(level + 1);
}

void RETileInstance::DrawExpandedGUI(int level) {
    if (!Expanded) return;
    for (const auto& powerup : EditorPowerups) powerup->DrawGUIInHierarchy(level);
    for (const auto& obstacle : EditorObstacles) obstacle->DrawGUIInHierarchy(level);
    for (const auto& coin : EditorCoins) coin->DrawGUIInHierarchy(level);
    for (const auto& set : EditorCoinSets) set->DrawGUIInHierarchy(level);
    for (const auto& curve : EditorCoinCurves) curve->DrawGUIInHierarchy(level);
}

void RETileInstance::UpdateGUIWidgets() { ShowMember(m_TypeDropDown, m_Data.Type()); }

// Draws the panel and answers whether the mouse is over it. Each Begin call needs its End call, so
// an early return in between would leave the layout open.
bool RETileInstance::DrawInspectorWindow() {
    DrawInspectorHeader("Tile Inspector");
    const engine::gui::Rect rect = InspectorRect();
    REMain* editor = REMain::Instance.Get();
    Gui::BeginArea("Inspector", rect, true);
    Gui::BeginScrollView("Inspector Scroll");
    Gui::Label(m_Data.Name);
    Gui::Label(fmt::format("Polys: {}", GetPolyCountIncludingChildren()));
    // The button is asked first, so it is drawn even when there is no editor to act on it. The
    // name is copied because the dialog opens later, when the record may have changed.
    if (Gui::Button("Rename") && editor)
        editor->QueueGUIOperation(
            [name = m_Data.Name] { RunEdit::RenameDialog::OpenFor(name, true); });
    Gui::Space(kGap);
    // Counted afresh: items come, go and change their kind while the tile stands in the scene.
    UpdatePolyCounts();
    for (const auto& [kind, count] : m_PolyCounts) Gui::Label(fmt::format("{}: {}", kind, count));
    Gui::Space(kGap);
    // The choice goes only to the record; its TypeChanged event then updates this view along with
    // the others.
    ChooseMember(m_TypeDropDown, "Type:", m_Data.Type(),
                 [this](enCellType type) { m_Data.SetType(type); });
    Gui::Space(kGap);
    // Each queued: Shift held at the press selects what is made.
    const auto create = [this, editor](const char* label, void (RETileData::*make)(), auto list) {
        // The member pointers say which list to fill and how, so one helper serves all four
        // buttons.
        if (!Gui::Button(label) || !editor) return;
        // Read now because the key may be up again by the time the queue runs.
        const bool select = engine::Input::ShiftHeld();
        editor->QueueGUIOperation(
            [self = engine::Handle<RETileInstance>{this}, make, list, select] {
                if (!self) return;
                if (select) self->m_SelectNextCreatedObject = true;
                (self->m_Data.*make)();
                // Only after the item is made, since it is the last one in the list that gets
                // moved.
                self->SpreadOutNewest(self->m_Data.*list);
            });
    };
    Gui::BeginRow();
    create("+ Powerup", &RETileData::CreateNewPowerup, &RETileData::Powerups);
    create("+ Obstacle", &RETileData::CreateNewObstacle, &RETileData::Obstacles);
    Gui::EndRow();
    Gui::BeginRow();
    create("+ Coin Set", &RETileData::CreateNewCoinSet, &RETileData::CoinSetData);
    create("+ Coin Curve", &RETileData::CreateNewCoinCurve, &RETileData::CoinCurveData);
    Gui::EndRow();
    Gui::Space(kGap);
    Gui::BeginRow();
    if (Gui::Button("Move Up List")) MoveUpParentSegmentList();
    if (Gui::Button("Move Down List")) MoveDownParentSegmentList();
    Gui::EndRow();
    Gui::Space(2 * kGap);
    // A view sits either in a segment or in the workspace, so only the removal that applies is
    // offered.
    if (CurrentParent) {
        if (Gui::Button("Remove Tile From Segment")) RemoveFromParentSegment();
    } else if (Gui::Button("Remove Tile From Workspace")) {
        RemoveFromWorkspace();
    }
    Gui::EndScrollView();
    Gui::EndArea();
    return rect.Contains(Gui::MousePosition());
}
