#pragma once

#include <string>

#include "editor/windows/BaseWindow.h"

namespace RunEdit {

// What the create and rename dialogs share: a name to type, a warning while it is taken, and one
// button that goes ahead when it is free.
class NameDialog : public BaseWindow {
protected:
    NameDialog(std::string title, std::string button);

    void DrawWindow(int index) override;
    // Whether another record of the kind has exactly this name.
    virtual bool Conflicts(const std::string& name) const = 0;
    virtual void Confirm(const std::string& name) = 0;

    std::string m_NewName;
    bool m_IsConflicting = false;

private:
    std::string m_Button;
};

}  // namespace RunEdit
