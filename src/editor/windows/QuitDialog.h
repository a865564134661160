#pragma once

#include "editor/windows/BaseWindow.h"

namespace RunEdit {

// Asked before the editor closes over changes that the level service has not been sent: they can
// be saved first, left behind on purpose, or kept by staying.
class QuitDialog final : public BaseWindow {
public:
    QuitDialog();

private:
    void DrawWindow(int index) override;
};

}  // namespace RunEdit
