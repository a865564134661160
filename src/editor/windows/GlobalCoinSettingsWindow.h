#pragma once

#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/windows/BaseWindow.h"

namespace RunEdit {

// The coin settings every coin set lays its coins by: the arch's height, the run's length and the
// coins in a run. A change lays every set again.
class GlobalCoinSettingsWindow final : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

private:
    void DrawWindow(int index) override;

    REGUIFloatWidget m_CoinHeightCurve;
    REGUIFloatWidget m_CoinLength;
    REGUIFloatWidget m_CoinsPerSet;
};

// The game's log as the editor captured it, coloured by kind.
class DebugLogWindow final : public BaseWindow {
public:
    DebugLogWindow();

private:
    void DrawWindow(int index) override;
};

}  // namespace RunEdit
