/*
 * Keeps an ordered list of tile views as one track segment, lays them end to end in the scene, and
 * offers the segment's settings in the inspector. A tile's index in the list decides its place
 * along z, so adding, moving or removing one is followed by RefreshPositions. The root object
 * RenderParent exists only between AddToScene and RemoveFromScene, and the list can be edited
 * without it. Changes to the list or the location set m_IsDirty, and ConstructJSONString writes
 * the settings with the tiles' names in list order.
 */
#include "editor/level/RESegmentInstance.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/items/REItemInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "editor/widgets/MemberChoice.h"
#include "editor/windows/CreateTileDialog.h"
#include "editor/windows/RenameDialog.h"
#include "editor/windows/TileExplorerWindow.h"
#include "engine/gui/Gui.h"
#include "track/LevelFile.h"
#include "track/LevelNames.h"

using JSON = REUtility::JSONParsing;
using engine::Vec3;
using engine::gui::Gui;

namespace {

constexpr float kGap = 16;
constexpr float kSpawnFieldWidth = 40;

// Index 0 lies at the origin and index 2 at twice the tile length along z.
Vec3 TilePlace(std::size_t index) { return {0, 0, float(index) * RETileInstance::kTileLength}; }

}  // namespace

RESegmentInstance::RESegmentInstance() { ShowMember(m_TypeDropDown, m_SegmentLocation); }

void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc location) {
    if (location == m_SegmentLocation) return;
    m_SegmentLocation = location;
    m_IsDirty = true;
    // Tiles take their looks from the segment, so a new location means laying them again. Without
    // a root this waits for AddToScene.
    if (RenderParent) PlaceTiles();
}

bool RESegmentInstance::Shows(const RETileData& tile) const {
    // Compares addresses, so another record with the same name does not count.
    return std::ranges::any_of(m_Tiles, [&](const auto& view) { return &view->Data() == &tile; });
}

// Gives the size of the list when the view is not in this segment; callers must check for that
// before using the index.
std::size_t RESegmentInstance::IndexOf(const RETileInstance& view) const {
    const auto found =
        std::ranges::find_if(m_Tiles, [&](const auto& t) { return t.get() == &view; });
    return std::size_t(found - m_Tiles.begin());
}

// Takes ownership of the view and puts it at the end of the list. With addToScene false, or no
// root yet, the tile is only listed, and a later PlaceTiles puts it in the scene.
void RESegmentInstance::AddTileToSegment(std::unique_ptr<RETileInstance> view, bool addToScene) {
    RETileInstance& added = *m_Tiles.emplace_back(std::move(view));
    // The view takes this segment's looks at once, not at the next laying of the tiles.
    added.CurrentParent = this;
    if (addToScene && RenderParent)
        added.AddToScene(&RenderParent->GetTransform(), TilePlace(m_Tiles.size() - 1));
    RefreshPositions();
    m_IsDirty = true;
}

// Reordering changes the track the segment makes, so it is a change to upload.
void RESegmentInstance::MoveTileUpList(RETileInstance& view) {
    const std::size_t at = IndexOf(view);
    // Rejects both the first tile, which has nothing before it, and a view that was not found: in
    // a list of three that is index 3, which fails the second test.
    if (at > 0 && at < m_Tiles.size()) {
        std::swap(m_Tiles[at], m_Tiles[at - 1]);
        m_IsDirty = true;
    }
    RefreshPositions();
}

void RESegmentInstance::MoveTileDownList(RETileInstance& view) {
    const std::size_t at = IndexOf(view);
    // Covers the last tile and a missing view in one test: with three tiles, indexes 2 and 3 both
    // fail.
    if (at + 1 < m_Tiles.size()) {
        std::swap(m_Tiles[at], m_Tiles[at + 1]);
        m_IsDirty = true;
    }
    RefreshPositions();
}

void RESegmentInstance::RemoveTileFromList(RETileInstance& view) {
    const std::size_t at = IndexOf(view);
    if (at >= m_Tiles.size()) return;
    // The selection must let go of the view while it still exists.
    if (REMain* editor = REMain::Instance.Get()) editor->UnselectObjectIfSelected(view);
    // Holding the view here keeps it, and the reference passed in, alive after the erase until it
    // has left the scene; it is destroyed on return.
    const std::unique_ptr<RETileInstance> gone = std::move(m_Tiles[at]);
    m_Tiles.erase(m_Tiles.begin() + std::ptrdiff_t(at));
    gone->RemoveFromScene();
    RefreshPositions();
    m_IsDirty = true;
}

bool RESegmentInstance::RemoveTile(const RETileData& tile) {
    bool removed = false;
    // The same tile record can be shown by several views, so the search goes on after a match. It
    // runs backwards because an erase shifts only the entries behind it, which have been checked
    // already: for A, B, A it removes index 2, passes 1, then removes 0.
    for (std::size_t i = m_Tiles.size(); i-- > 0;) {
        if (&m_Tiles[i]->Data() != &tile) continue;
        RemoveTileFromList(*m_Tiles[i]);
        removed = true;
    }
    return removed;
}

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    // An index outside the list counts as no triangles, which lets GetMaxPolys run its window past
    // the end.
    if (index < 0 || std::size_t(index) >= m_Tiles.size()) return 0;
    return m_Tiles[std::size_t(index)]->GetPolyCountIncludingChildren();
}

// Finds the heaviest run of neighbouring tiles by sliding a window over the list. For counts 100,
// 300 and 200 with a window of 2 the sums are 400, 500 and 200, so the result is 500. An empty
// list gives 0.
int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    for (int start = 0; start < int(m_Tiles.size()); ++start) {
        int sum = 0;
        for (int j = 0; j < numTilesToCheck; ++j) sum += GetPolysAtTileIndex(start + j);
        most = std::max(most, sum);
    }
    return most;
}

// Tiles are written by name only, so their contents have to be saved separately. The name goes out
// without the "[DEV]" mark of the hierarchy row, as that state has its own field.
std::string RESegmentInstance::ConstructJSONString() const {
    return JSON::Writer{}
        .Add("Name", m_Name)
        .Add("ShouldTest", m_ShouldTest)
        .Add("EditorDev", m_IsEditorDevVersion)
        .Add("MaxPolyCount", m_MaxPolyCount)
        .Add("location", MemberName(m_SegmentLocation))
        .AddArray(
            "Tiles",
            JSON::Join(m_Tiles, [](const auto& view) { return JSON::Quoted(view->Data().Name); }))
        .Add("MinSpawnDistance", JSON::GeneralNumber(m_MinSpawn))
        .Add("MaxSpawnDistance", JSON::GeneralNumber(m_MaxSpawn))
        .Add("TimeUntilNextAllowed", JSON::GeneralNumber(m_TimeUntilNextAllowed))
        .Finish();
}

// ---- the scene

void RESegmentInstance::AddToScene(engine::Transform* parent, Vec3 position) {
    // The root is reused when the segment is already in the scene, so a second call moves it and
    // lays the tiles again.
    if (!RenderParent) RenderParent = &engine::GameObject::Create("Segment " + m_Name);
    if (parent) RenderParent->GetTransform().SetParent(parent, false);
    RenderParent->GetTransform().SetPosition(position);
    PlaceTiles();
}

// Needs RenderParent to be set, since it is dereferenced without a check here.
void RESegmentInstance::PlaceTiles() {
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->CurrentParent = this;
        m_Tiles[i]->AddToScene(&RenderParent->GetTransform(), TilePlace(i));
    }
    RefreshPositions();
}

void RESegmentInstance::RefreshPositions() {
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->SetPosition(TilePlace(i));
        m_Tiles[i]->RefreshPositions();
    }
}

void RESegmentInstance::SetPosition(Vec3 position) {
    if (RenderParent) RenderParent->GetTransform().SetPosition(position);
    RefreshPositions();
}

void RESegmentInstance::RemoveFromScene() {
    // Tiles leave while the root they were placed under still exists.
    for (const auto& view : m_Tiles) view->RemoveFromScene();
    if (RenderParent) engine::GameObject::Destroy(RenderParent.Get());
    // Clearing the handle makes the next AddToScene create a new root; the tile views stay in the
    // list.
    RenderParent = nullptr;
}

Vec3 RESegmentInstance::GetWorldPosition() const {
    return RenderParent ? RenderParent->GetTransform().Position() : Vec3{0};
}

// Sums the whole segment, unlike GetMaxPolys, which looks at a few neighbouring tiles at a time.
int RESegmentInstance::GetPolyCountIncludingChildren() const {
    int triangles = 0;
    for (const auto& view : m_Tiles) triangles += view->GetPolyCountIncludingChildren();
    return triangles;
}

void RESegmentInstance::Refresh() {
    for (const auto& view : m_Tiles) view->Refresh();
}

// ---- the desktop interface

std::string RESegmentInstance::GetHeirarchyName() const {
    return m_IsEditorDevVersion ? m_Name + " [DEV]" : m_Name;
}

void RESegmentInstance::UpdateGUIWidgets() { ShowMember(m_TypeDropDown, m_SegmentLocation); }

void RESegmentInstance::DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, true, [this] { OnClickedInHeirarchy(); });
    DrawExpandedGUI(level + 1);
}

void RESegmentInstance::DrawExpandedGUI(int level) {
    if (!Expanded) return;
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        // Set again before drawing, so that each row works with this segment and its present index
        // even after a reorder.
        m_Tiles[i]->CurrentParent = this;
        m_Tiles[i]->IndexOnDraw = int(i);
        m_Tiles[i]->DrawGUIInHierarchy(level);
    }
}

bool RESegmentInstance::DrawInspectorWindow() {
    DrawInspectorHeader("Segment Inspector");
    const engine::gui::Rect rect = InspectorRect();
    Gui::BeginArea("Inspector", rect, true);
    Gui::BeginScrollView("Inspector Scroll");
    DrawNameWidget();
    DrawTypeDropdownWidget();
    DrawMinMaxWidget();
    DrawButtonsWidget();
    Gui::EndScrollView();
    Gui::EndArea();
    // Tells the caller whether the mouse is over the inspector.
    return rect.Contains(Gui::MousePosition());
}

void RESegmentInstance::DrawNameWidget() {
    Gui::Label(m_Name);
    Gui::Label(fmt::format("Polys: {}", GetMaxPolys(kPolyWindow)));
    // The dialog is opened from the queue, not in the middle of drawing. The name is copied into
    // the operation, so it does not depend on the segment still existing then.
    if (Gui::Button("Rename") && REMain::Instance)
        REMain::Instance->QueueGUIOperation(
            [name = m_Name] { RunEdit::RenameDialog::OpenFor(name, false); });
    Gui::Space(kGap);
    for (int i = 0; i < int(m_Tiles.size()); ++i)
        Gui::Label(fmt::format("Poly Count ({}): {}", i, GetPolysAtTileIndex(i)));
}

void RESegmentInstance::DrawTypeDropdownWidget() {
    Gui::Space(kGap);
    ChooseMember(m_TypeDropDown, "Type:", m_SegmentLocation,
                 [this](SegmentSpawnLoc at) { SetSegmentLocation(at); });
}

void RESegmentInstance::DrawMinMaxWidget() {
    Gui::Space(kGap);
    // Draws one distance field and returns a value only when the text holds a new, acceptable
    // number. With 10 stored, typing "-5" returns nothing, and once the field loses focus it shows
    // 10 again.
    const auto field = [](const char* caption, std::string& text, bool& focused, float& value) {
        // Uses the focus from the previous draw: text being typed is left alone, otherwise it is
        // rebuilt from the stored value.
        if (!focused) text = JSON::GeneralNumber(value);
        Gui::BeginRow();
        REUtility::Label(caption);
        focused = Gui::TextField(caption, text, kSpawnFieldWidth).Focused;
        Gui::EndRow();
        // Only numbers of at least 0 are distances.
        const auto typed = LevelFile::ParseDecimal(text);
        if (typed && *typed >= 0 && *typed != value) return std::optional<float>{*typed};
        return std::optional<float>{};
    };
    if (const auto min = field("Min Spawn:", m_MinSpawnText, m_MinSpawnFocused, m_MinSpawn))
        SetMinSpawn(*min);
    Gui::Space(kSpawnFieldWidth);
    if (const auto max = field("Max Spawn:", m_MaxSpawnText, m_MaxSpawnFocused, m_MaxSpawn))
        SetMaxSpawn(*max);
}

void RESegmentInstance::DrawButtonsWidget() {
    REMain* editor = REMain::Instance.Get();
    Gui::Space(kGap);
    Gui::BeginRow();
    // The operation runs later, when the segment may be gone, so it holds a handle and checks it
    // instead of keeping a bare pointer.
    if (Gui::Button("Create New Tile") && editor)
        editor->QueueGUIOperation([self = engine::Handle<RESegmentInstance>{this}] {
            if (self) RunEdit::CreateTileDialog::OpenFor(self.Get());
        });
    if (Gui::Button("Add Existing Tile"))
        RunEdit::BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    Gui::EndRow();
    Gui::Space(2 * kGap);
    // Removal is queued too, so the segment is not taken away while its own inspector is still
    // being drawn.
    if (Gui::Button("Remove Segment From Workspace") && editor)
        editor->QueueGUIOperation([editor, self = engine::Handle<RESegmentInstance>{this}] {
            if (self) editor->RemoveFromWorkspace(*self);
        });
    Gui::BeginRow();
    REUtility::Label("Editor Use Only:");
    bool editorOnly = m_IsEditorDevVersion;
    if (Gui::Toggle("##EditorDev", editorOnly)) SetIsEditorDevVersion(editorOnly);
    Gui::EndRow();
}
