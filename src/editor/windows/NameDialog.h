#pragma once

#include <string>

#include "editor/windows/BaseWindow.h"

namespace RunEdit {

// What the create and rename dialogs share: a name to type, a warning while it is empty or taken,
// and one button that goes ahead when it will do.
class NameDialog : public BaseWindow {
protected:
    NameDialog(std::string title, std::string button);

    void DrawWindow(int index) override;
    // Whether another record of the kind has exactly this name.
    virtual bool Conflicts(const std::string& name) const = 0;
    virtual void Confirm(const std::string& name) = 0;

    std::string m_NewName;
    // Why the name will not do, shown under it; empty while it will.
    std::string m_Problem;

private:
    std::string ProblemWith(const std::string& name) const;
    std::string m_Button;
};

}  // namespace RunEdit
