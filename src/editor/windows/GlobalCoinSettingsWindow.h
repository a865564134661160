#pragma once

#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/windows/BaseWindow.h"

namespace RunEdit {

// The coin settings every coin set lays its coins by: the arch's height, the run's length and the
// coins in a run. Values typed are a proposal: the window checks them, tells what they would do
// to the level's coins, and lays every set again only when the designer applies them.
class GlobalCoinSettingsWindow final : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

    void Open() override;

private:
    void DrawWindow(int index) override;
    void ShowCurrentSettings();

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
