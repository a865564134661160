/*
 * Draws the choice between saving, quitting and staying, with the unsaved changes counted afresh
 * at each draw. Saving is queued on the editor, while quitting without saving asks the world
 * directly. Only "Stay" closes the window here, so after "Save and Quit" it can show "Saving..."
 * once the count reaches zero.
 */
#include "editor/windows/QuitDialog.h"

#include <fmt/format.h>

#include "editor/REMain.h"
#include "editor/util/REUtility.h"
#include "engine/core/World.h"

using engine::gui::Gui;

namespace RunEdit {

QuitDialog::QuitDialog() : BaseWindow("Unsaved Changes", CentredOnScreen(400, 150)) {}

void QuitDialog::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    REMain* editor = Editor();
    const int unsaved = editor ? editor->UnsavedCount() : 0;
    if (unsaved > 0)
        REUtility::Label(fmt::format("{} {} not been saved.", unsaved,
                                     unsaved == 1 ? "change has" : "changes have"));
    else
        REUtility::Label("Saving...");
    Gui::Space(20);
    Gui::BeginRow();
    if (Gui::Button("Save and Quit") && editor)
        editor->QueueGUIOperation([editor] { editor->SaveAndQuit(); });
    if (Gui::Button("Quit Without Saving")) engine::World::Instance().RequestQuit();
    if (Gui::Button("Stay")) Close();
    Gui::EndRow();
}

}  // namespace RunEdit
