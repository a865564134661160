// The global coin settings and the log.
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"

using engine::gui::Gui;

namespace RunEdit {
namespace {

constexpr engine::Vec4 kWarningColor{1, 0.92f, 0.016f, 1};
constexpr engine::Vec4 kErrorColor{1, 0, 0, 1};
constexpr engine::Vec4 kPlainColor{1, 1, 1, 1};

engine::Vec4 ColorOf(RELog::Kind kind) {
    switch (kind) {
        case RELog::Kind::Warning:
            return kWarningColor;
        case RELog::Kind::Error:
        case RELog::Kind::Exception:
            return kErrorColor;
        default:
            return kPlainColor;
    }
}

}  // namespace

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", CentredOnScreen(200, 150)),
      m_CoinHeightCurve("Curve Height", RESettings::CoinHeightCurve),
      m_CoinLength("Length", RESettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", float(RESettings::CoinNumberPerSpawn)) {}

void GlobalCoinSettingsWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    const auto change = [](auto& setting, auto value) {
        if (value == setting) return;
        setting = value;
        RESettings::OnCoinSettingsChanged.Invoke();
    };
    change(RESettings::CoinHeightCurve, m_CoinHeightCurve.OnDraw());
    change(RESettings::CoinLength, m_CoinLength.OnDraw());
    change(RESettings::CoinNumberPerSpawn, int(m_CoinsPerSet.OnDraw()));
    m_CoinsPerSet.Keep(float(RESettings::CoinNumberPerSpawn));
}

DebugLogWindow::DebugLogWindow() : BaseWindow("Logs", BesideToolbox(400, 400)) {}

void DebugLogWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    BeginList("Lines");
    REMain::ForEachLog([](const RELog& line) {
        // Outlined as every label over the editor; long lines go on below, never cut off.
        Gui::Label(line.Message, {.TextColor = ColorOf(line.LType),
                                  .TextEdge = engine::gui::Style::Edge::Outline,
                                  .Wrap = true});
    });
    EndList();
}

}  // namespace RunEdit
