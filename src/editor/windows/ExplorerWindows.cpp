// The segment and tile explorers.
#include <fmt/format.h>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "editor/windows/TileExplorerWindow.h"

using engine::gui::Gui;

namespace RunEdit {
namespace {

// The window's starting size, handed to BesideToolbox in the constructor.
constexpr float kWidth = 270;
constexpr float kHeight = 400;
constexpr float kSearchWidth = 200;
// Two rows of buttons below the list.
constexpr float kButtonsHeight = 60;

}  // namespace

// Both explorers subscribe to the same delete responses, so each one hears about tiles and
// segments alike and has to sort out its own by the isTile flag it was built with.
template <class Record>
ExplorerWindow<Record>::ExplorerWindow(std::string title, bool isTile)
    : BaseWindow(std::move(title), BesideToolbox(kWidth, kHeight)), m_IsTile(isTile) {
    REDataStore::Instance().OnDeleteResponse.Subscribe(
        *this, [this](const std::string& name, bool tile) { OnDeleteResponse(name, tile); });
}

template <class Record>
void ExplorerWindow<Record>::Open() {
    // Opening starts with nothing chosen, so no buttons show until a row is pressed. The search
    // term and its results stay as they were.
    m_Selected = nullptr;
    BaseWindow::Open();
}

template <class Record>
void ExplorerWindow<Record>::OnDeleteResponse(const std::string& name, bool isTile) {
    // The kind is compared as well as the name, because a tile and a segment may share one: the
    // deletion of a segment "A" must not touch the tile explorer's entry "A". The handle is tested
    // before it is dereferenced for its name.
    if (isTile != m_IsTile || !m_Selected || NameOf(*m_Selected) != name) return;
    std::erase(m_SearchList, m_Selected);
}

// Names that hold the term, letter case and all, in the editor's order.
template <class Record>
void ExplorerWindow<Record>::Search(const std::string& term) {
    m_SearchTerm = term;
    const auto* records = MasterList();
    // An empty term leaves m_SearchList alone, since DrawWindow then shows the master list and
    // doesn't read it. The term itself is stored first, so clearing the field takes effect even
    // though the function returns here.
    if (term.empty() || !records) return;
    m_SearchList.clear();
    for (const auto& record : *records)
        if (NameOf(*record).find(term) != std::string::npos)
            m_SearchList.emplace_back(record.get());
}

// Draws the search field, the list and the chosen record's buttons. Typing and choosing only queue
// an operation, so the term and the selection don't change halfway through a draw. Queued work
// holds this window and the record by handle and tests them when it runs, as either may be gone by
// then.
template <class Record>
void ExplorerWindow<Record>::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    REMain* editor = Editor();
    Gui::BeginRow();
    REUtility::Label("Search:");
    // The field edits a copy; m_SearchTerm takes the new text when the queued Search runs.
    std::string term = m_SearchTerm;
    const bool typed = Gui::TextField("Search", term, kSearchWidth).Changed;
    Gui::EndRow();
    if (typed && editor)
        editor->QueueGUIOperation([self = engine::Handle<ExplorerWindow>{this}, term] {
            if (self) self->Search(term);
        });

    // Records deleted meanwhile leave the list.
    std::erase_if(m_SearchList, [](const auto& record) { return !record; });
    // Plain pointers serve for this one draw. They are gathered again each time, from the master
    // list without a term or from the search results with one.
    std::vector<Record*> shown;
    if (m_SearchTerm.empty()) {
        if (const auto* records = MasterList())
            for (const auto& record : *records) shown.push_back(record.get());
    } else {
        for (const auto& record : m_SearchList) shown.push_back(record.Get());
    }
    // kButtonsHeight keeps room under the list for what DrawButtons adds after EndList.
    BeginList("Entries", kButtonsHeight);
    for (Record* record : shown) {
        // Rows can hold the same control, such as the segments' " Test" toggle, so the record's
        // address tells them apart. Each PushId needs its PopId at the end of the row.
        Gui::PushId(record);
        Gui::BeginRow();
        DrawRowStart(*record);
        if (m_Selected == record)
            REUtility::Label(NameOf(*record), RESettings::LabelSelectedStyle());
        else
            REUtility::Label(NameOf(*record));
        REUtility::CheckLastGUIObjectMouseDown([this, editor, record] {
            // A press counts only with the mouse inside the list, and only while there is an
            // editor to queue the choice on.
            if (!MouseInList() || !editor) return;
            editor->QueueGUIOperation([self = engine::Handle<ExplorerWindow>{this},
                                       chosen = engine::Handle<Record>{record}] {
                if (self) self->m_Selected = chosen;
            });
        });
        Gui::EndRow();
        Gui::PopId();
    }
    EndList();
    // The handle is empty once its record is gone, and the buttons go with it.
    if (m_Selected) DrawButtons(*m_Selected);
}

// A record others use goes only at a second press, on a button that says what else it takes.
template <class Record>
void ExplorerWindow<Record>::QueueDelete(Record& selected) {
    // For a tile in 3 segments, the first press finds asked false and only stores the tile in
    // m_ConfirmingDelete. The next draw labels the button with the 3 segments, and a press then
    // deletes. With no users, as for every segment, the first press is enough. The confirmation is
    // tied to one record, so it doesn't carry over to another that is chosen next.
    const std::size_t users = UsersOf(selected);
    const bool asked = users > 0 && m_ConfirmingDelete.Get() == &selected;
    const std::string label =
        asked ? fmt::format("Delete From {} Too", REUtility::Counted(users, "Segment"))
              : std::string{"Delete"};
    if (!Gui::Button(label, {0, 0}, RESettings::ButtonRedStyle()) || !Editor()) return;
    if (users > 0 && !asked) {
        m_ConfirmingDelete = &selected;
        return;
    }
    m_ConfirmingDelete = nullptr;
    // The name is copied at the press, so the queued deletion doesn't need the record to be alive
    // still.
    Editor()->QueueGUIOperation([name = NameOf(selected), isTile = m_IsTile] {
        REDataStore::Instance().Delete(name, isTile);
    });
}

// The members are defined in this source file, not in the header, so each record type needs its
// instantiation here; a new kind of explorer won't link without one.
template class ExplorerWindow<RESegmentInstance>;
template class ExplorerWindow<RETileData>;

SegmentExplorerWindow::SegmentExplorerWindow() : ExplorerWindow("Segment Explorer", false) {}

void SegmentExplorerWindow::OnRequiresRefresh() { m_Selected = nullptr; }

std::string SegmentExplorerWindow::NameOf(const RESegmentInstance& segment) const {
    return segment.GetHeirarchyName();
}

const std::vector<std::unique_ptr<RESegmentInstance>>* SegmentExplorerWindow::MasterList() const {
    // Null without an editor; Search and DrawWindow both test for it.
    return Editor() ? &Editor()->GetMasterSegmentList() : nullptr;
}

void SegmentExplorerWindow::DrawRowStart(RESegmentInstance& segment) {
    // Toggle works on a local copy, and the segment is written to only when the player of the
    // mouse changes it.
    bool test = segment.ShouldTest();
    if (Gui::Toggle(" Test", test)) segment.SetShouldTest(test);
}

void SegmentExplorerWindow::DrawButtons(RESegmentInstance& selected) {
    REMain* editor = Editor();
    if (Gui::Button("Add To Workspace") && editor)
        editor->QueueGUIOperation([editor, segment = engine::Handle<RESegmentInstance>{&selected}] {
            if (segment) editor->AddToWorkspace(*segment);
        });
    QueueDelete(selected);
}

TileExplorerWindow::TileExplorerWindow() : ExplorerWindow("Tile Explorer", true) {}

const std::vector<std::unique_ptr<RETileData>>* TileExplorerWindow::MasterList() const {
    return Editor() ? &Editor()->GetMasterTileList() : nullptr;
}

std::size_t TileExplorerWindow::UsersOf(const RETileData& tile) const {
    // QueueDelete asks for this on each draw while a tile is selected, so the count on the button
    // follows the segments as they change.
    return Editor() ? Editor()->SegmentsUsing(tile).size() : 0;
}

void TileExplorerWindow::DrawButtons(RETileData& selected) {
    REMain* editor = Editor();
    Gui::BeginRow();
    if (Gui::Button("Add To Workspace") && editor)
        editor->QueueGUIOperation([editor, tile = engine::Handle<RETileData>{&selected}] {
            if (tile) editor->AddToWorkspace(*tile);
        });
    if (Gui::Button("Add To Segment") && editor)
        editor->QueueGUIOperation([editor, tile = engine::Handle<RETileData>{&selected}] {
            if (tile) editor->AddToSegment(*tile);
        });
    Gui::EndRow();
    QueueDelete(selected);
}

}  // namespace RunEdit
