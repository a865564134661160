#include "editor/windows/NameDialog.h"

#include "editor/REMain.h"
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
    if (Gui::TextField("Name", m_NewName, kFieldWidth).Changed) m_Problem = ProblemWith(m_NewName);
    Gui::Space(20);
    if (!m_Problem.empty()) REUtility::Label(m_Problem);
    if (!Gui::Button(m_Button)) return;
    m_Problem = ProblemWith(m_NewName);
    if (!m_Problem.empty()) return;
    Confirm(m_NewName);
    Close();
}

// The level web service refuses a record without a name, and keeps one record per name.
std::string NameDialog::ProblemWith(const std::string& name) const {
    if (std::string problem = REMain::NameProblem(name); !problem.empty()) return problem;
    return Conflicts(name) ? "Name already in use." : std::string{};
}

}  // namespace RunEdit
