#include "editor/windows/NameDialog.h"

#include "editor/util/REUtility.h"

using engine::gui::Gui;

namespace RunEdit {
namespace {

constexpr float kWidth = 400;
constexpr float kHeight = 150;
constexpr float kFieldWidth = 370;

}  // namespace

NameDialog::NameDialog(std::string title, std::string button)
    : BaseWindow(std::move(title), CentredOnScreen(kWidth, kHeight)), m_Button(std::move(button)) {}

// The check runs when the name changes and when the button is pressed, not on opening.
void NameDialog::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    if (Gui::TextField("Name", m_NewName, kFieldWidth).Changed)
        m_IsConflicting = Conflicts(m_NewName);
    Gui::Space(20);
    if (m_IsConflicting) REUtility::Label("Name already in use.");
    if (!Gui::Button(m_Button)) return;
    m_IsConflicting = Conflicts(m_NewName);
    if (m_IsConflicting) return;
    Confirm(m_NewName);
    Close();
}

}  // namespace RunEdit
