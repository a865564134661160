// The create and rename dialogs: what each proposes, checks against and does.
#include <algorithm>

#include <fmt/format.h>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileData.h"
#include "editor/windows/CreateSegmentDialog.h"
#include "editor/windows/CreateTileDialog.h"
#include "editor/windows/RenameDialog.h"

namespace RunEdit {
namespace {

// Without an editor no name counts as taken. The create dialogs then do nothing on Confirm, so no
// duplicate can come of it.
bool SegmentNamed(const REMain* editor, const std::string& name) {
    return editor && editor->IsNameTaken(name, false);
}

bool TileNamed(const REMain* editor, const std::string& name) {
    return editor && editor->IsNameTaken(name, true);
}

}  // namespace

// The proposal is only a starting point and may itself be taken: with 4 segments it is "New
// Segment 4", which can exist already if an earlier one was deleted. The check on the button
// catches that.
void CreateSegmentDialog::Open() {
    m_NewName =
        fmt::format("New Segment {}", Editor() ? Editor()->GetMasterSegmentList().size() : 0);
    NameDialog::Open();
}

bool CreateSegmentDialog::Conflicts(const std::string& name) const {
    return SegmentNamed(Editor(), name);
}

void CreateSegmentDialog::Confirm(const std::string& name) {
    if (REMain* editor = Editor())
        editor->QueueGUIOperation([editor, name] { editor->CreateNewSegmentInWorkspace(name); });
}

void CreateTileDialog::OpenFor(RESegmentInstance* segment) {
    CreateTileDialog& dialog = GetWindow<CreateTileDialog>();
    // Set at every opening, null included, so that a segment from an earlier opening isn't used
    // again.
    dialog.SegmentToAddTo = segment;
    dialog.Open();
}

void CreateTileDialog::Open() {
    m_NewName = fmt::format("New Tile {}", Editor() ? Editor()->GetMasterTileList().size() : 0);
    NameDialog::Open();
}

bool CreateTileDialog::Conflicts(const std::string& name) const {
    return TileNamed(Editor(), name);
}

void CreateTileDialog::Confirm(const std::string& name) {
    REMain* editor = Editor();
    if (!editor) return;
    // The target is copied as a handle and tested when the operation runs. A segment that is gone
    // by then counts as none, and the tile goes to the workspace.
    editor->QueueGUIOperation([editor, name, target = SegmentToAddTo] {
        if (target)
            editor->CreateNewTileInSegment(*target, name);
        else
            editor->CreateNewTileInWorkspace(name);
    });
}

void RenameDialog::OpenFor(const std::string& name, bool isTile) {
    RenameDialog& dialog = GetWindow<RenameDialog>();
    dialog.IsTile = isTile;
    // Both fields must be set before Open, which copies OriginalName into the text field.
    dialog.OriginalName = name;
    dialog.Open();
}

void RenameDialog::Open() {
    m_NewName = OriginalName;
    NameDialog::Open();
}

bool RenameDialog::Conflicts(const std::string& name) const {
    return IsTile ? TileNamed(Editor(), name) : SegmentNamed(Editor(), name);
}

void RenameDialog::Confirm(const std::string& name) {
    // Goes straight to the data store and not through the editor's queue, as creating does.
    REDataStore::Instance().Rename(OriginalName, name, IsTile);
}

}  // namespace RunEdit
