// The global coin settings and the log.
#include <cmath>

#include <fmt/format.h>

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

// Errors and exceptions share the red; a kind not named here is drawn white.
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

// The fields start from the settings in force. The coin count is a whole number but is edited in a
// float widget, so it is converted here and cut back to whole coins in DrawWindow.
GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", CentredOnScreen(340, 250)),
      m_CoinHeightCurve("Curve Height", RESettings::CoinHeightCurve),
      m_CoinLength("Length", RESettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", float(RESettings::CoinNumberPerSpawn)) {}

// Values typed earlier but never applied are dropped, because the fields are filled again from
// RESettings.
void GlobalCoinSettingsWindow::Open() {
    ShowCurrentSettings();
    BaseWindow::Open();
}

void GlobalCoinSettingsWindow::ShowCurrentSettings() {
    m_CoinHeightCurve.SetValue(RESettings::CoinHeightCurve);
    m_CoinLength.SetValue(RESettings::CoinLength);
    m_CoinsPerSet.SetValue(float(RESettings::CoinNumberPerSpawn));
}

// The fields propose; nothing changes until the designer has seen what the proposal does to the
// level's coins and applied it. Coins Per Set counts whole coins.
void GlobalCoinSettingsWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    const float height = m_CoinHeightCurve.OnDraw();
    const float length = m_CoinLength.OnDraw();
    const float perSet = m_CoinsPerSet.OnDraw();
    // Converting a float that doesn't fit an int is undefined in C++, so the value is checked
    // first. 5.9 becomes 5, while infinity, NaN or 2000000 becomes one more than kMostCoinsPerSet.
    const RESettings::CoinSettings proposed{height, length,
                                            std::isfinite(perSet) && std::abs(perSet) < 1e6f
                                                ? int(perSet)
                                                : RESettings::kMostCoinsPerSet + 1};
    // The comparison uses the converted count: with 5 coins in force, typing 5.4 still proposes 5,
    // so there is nothing to preview or apply.
    if (proposed == RESettings::Coins()) return;
    // A proposal with a problem gets its message and a Cancel button only. Returning here keeps it
    // away from ImpactOf and from Apply.
    if (const std::string problem = RESettings::CoinSettingsProblem(proposed); !problem.empty()) {
        Gui::PushColor(kErrorColor);
        REUtility::Label(problem);
        Gui::PopColor();
        if (Gui::Button("Cancel")) ShowCurrentSettings();
        return;
    }
    REMain* editor = Editor();
    // Worked out again on each draw that has a valid proposal, so the figures follow the typing.
    // Without an editor they are those of a default CoinSettingsImpact, and Apply does nothing.
    const REMain::CoinSettingsImpact impact =
        editor ? editor->ImpactOf(proposed) : REMain::CoinSettingsImpact{};
    REUtility::Label(
        fmt::format("Lays {} on {} again:", REUtility::Counted(impact.Sets, "coin set"),
                    REUtility::Counted(impact.Tiles, "tile")));
    REUtility::Label(
        fmt::format("the level's {} set coins become {}.", impact.CoinsBefore, impact.CoinsAfter));
    // A warning only: sets left empty don't stop the designer from applying.
    if (impact.SetsLeftEmpty > 0) {
        Gui::PushColor(kWarningColor);
        REUtility::Label(fmt::format("{} would be left without coins.",
                                     REUtility::Counted(impact.SetsLeftEmpty, "set")));
        Gui::PopColor();
    }
    Gui::BeginRow();
    const bool apply = Gui::Button("Apply");
    const bool cancel = Gui::Button("Cancel");
    Gui::EndRow();
    // With the fields back at the settings in force, the next draw finds no difference and the
    // preview disappears.
    if (cancel) ShowCurrentSettings();
    if (!apply || !editor) return;
    // The proposal and the tile count are copied, so what gets applied and reported is what was on
    // show at the press, even if the fields change before the operation runs. If ApplyCoinSettings
    // returns false, the status is left as it was.
    editor->QueueGUIOperation([editor, proposed, tiles = impact.Tiles] {
        if (!RESettings::ApplyCoinSettings(proposed)) return;
        editor->SetStatus(fmt::format("Coin settings applied: {} changed; Save uploads them.",
                                      REUtility::Counted(tiles, "tile")));
    });
}

DebugLogWindow::DebugLogWindow() : BaseWindow("Logs", BesideToolbox(400, 400)) {}

// Goes through the captured log again at every draw, so new lines appear while the window is open.
// The lines are drawn between BeginList and EndList, which must stay paired.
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
