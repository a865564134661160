// What the editor draws: the live-device panel, or the desktop interface.
#include <fmt/format.h>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "editor/windows/CreateSegmentDialog.h"
#include "editor/windows/CreateTileDialog.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "editor/windows/TileExplorerWindow.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

using engine::gui::Gui;
using engine::gui::Rect;
using RunEdit::BaseWindow;

namespace {

// The trial speed bar runs over 0.3 to 0.7 with a thumb of 0.1, so its value reaches 0.6.
constexpr float kSpeedThumbShare = 0.1f / 0.4f;
constexpr float kToolboxWidth = 75;
constexpr float kToolboxGap = 24;
constexpr float kHierarchyWidth = 240;
constexpr float kHierarchyHeaderHeight = 32;
constexpr float kStatusLineHeight = 28;
constexpr engine::Vec4 kRed{1, 0, 0, 1};
constexpr engine::Vec4 kYellow{1, 0.92f, 0.016f, 1};

}  // namespace

void REMain::OnGUI() {
    if (!IsInTestingMode) OnPostRender();
    if (DesktopGui)
        DrawDesktopGui();
    else
        DrawLiveDevicePanel();
}

void REMain::OnPostRender() {
    for (REBaseInstance* selected : Selection()) selected->OnPostRender();
}

void REMain::DrawLiveDevicePanel() {
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    if (REDataStore::IsDownloadingNewData) {
        Gui::LabelAt("Downloading", {0, 0, width, height}, "Downloading", RESettings::PanelStyle());
        return;
    }
    if (!m_HasEverDownloaded) {
        if (Gui::ButtonAt("Download", {0, 0, width, height}, "Download", RESettings::PanelStyle()))
            QueueGUIOperation([] { REDataStore::Instance().Load(); });
        return;
    }
    Gui::Slider("Trial Speed", {0.2f * width, 0.2f * height, 0.6f * width, 0.3f * height},
                TestingSpeed, kSlowestTrialSpeed, kFastestTrialSpeed, kSpeedThumbShare);
    std::string speed = "Speed: Incrementing";
    IsIncrementingSpeed = TestingSpeed <= kSlowestTrialSpeed;
    if (!IsIncrementingSpeed) speed = fmt::format("Speed: {:.3f}", TestingSpeed);
    Gui::LabelAt("Speed", {0.2f * width, 0.3f * height, 0.6f * width, 0.3f * height}, speed,
                 RESettings::PanelStyle());
    const Rect play{0, float(engine::Screen::Height() / 2), width,
                    float(engine::Screen::Height() / 2)};
    if (Gui::ButtonAt("Play", play, "Play! " + m_LastUpdateTime, RESettings::PanelStyle()))
        QueueGUIOperation([this] { StartTest(); });
}

void REMain::DrawDesktopGui() {
    DrawToolbox();
    DrawWorkspaceHierarchy();
    const std::vector<REBaseInstance*> selected = Selection();
    if (!selected.empty() && selected.back()->DrawInspectorWindow())
        HasInteractedWithGUILastFrame = true;
    DrawPolyCountWarning();
    DrawStatusLine();
    BaseWindow::DrawAllWindows();
}

// Along the bottom between the toolbox and the hierarchy: what the last save, load, download or
// refusal did, a problem in red.
void REMain::DrawStatusLine() {
    if (m_Status.Text.empty()) return;
    const float left = kToolboxWidth + 8;
    const Rect line{left, float(engine::Screen::Height()) - kStatusLineHeight,
                    float(engine::Screen::Width()) - left - kHierarchyWidth, kStatusLineHeight};
    // Outlined, to read over the sky of the 3D view.
    static const engine::gui::Style plain{.TextEdge = engine::gui::Style::Edge::Outline};
    static const engine::gui::Style problem{.TextColor = kRed,
                                            .TextEdge = engine::gui::Style::Edge::Outline};
    Gui::LabelAt("Status", line, m_Status.Text, m_Status.Problem ? problem : plain);
}

bool REMain::DrawToolbox() {
    const Rect toolbox{0, 0, kToolboxWidth, float(engine::Screen::Height())};
    Gui::BeginArea("Toolbox", toolbox, true);
    const engine::Vec2 wide{kToolboxWidth - 12, 0};
    if (Gui::Button("New Seg.", wide)) BaseWindow::GetWindow<RunEdit::CreateSegmentDialog>().Open();
    if (Gui::Button("New Tile", wide)) RunEdit::CreateTileDialog::OpenFor(nullptr);
    Gui::Space(kToolboxGap);
    if (Gui::Button("Save", wide)) QueueGUIOperation([this] { Save(kStandaloneFile, true); });
    if (Gui::Button("Load", wide)) QueueGUIOperation([this] { Load(kWorkingFile); });
    Gui::Space(kToolboxGap);
    if (Gui::Button("Coin Sett.", wide))
        BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>().Open();
    Gui::Space(kToolboxGap);
    if (Gui::Button("Segments", wide))
        BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>().Open();
    if (Gui::Button("Tiles", wide)) BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    Gui::Space(kToolboxGap);
    if (Gui::Button("Test", wide)) QueueGUIOperation([this] { StartTest(); });
    if (Gui::Button("Logs", wide)) BaseWindow::GetWindow<RunEdit::DebugLogWindow>().Open();
    Gui::EndArea();
    return toolbox.Contains(Gui::MousePosition());
}

bool REMain::DrawWorkspaceHierarchy() {
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    Gui::BeginArea("Workspace Header",
                   {width - kHierarchyWidth, 0, kHierarchyWidth, kHierarchyHeaderHeight}, true);
    Gui::Label("Workspace", RESettings::LabelSelectedStyle());
    Gui::EndArea();
    Gui::BeginArea("Workspace",
                   {width - kHierarchyWidth, kHierarchyHeaderHeight, kHierarchyWidth,
                    height - kHierarchyHeaderHeight},
                   true);
    Gui::BeginScrollView("Workspace Scroll");
    if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty())
        Gui::Label(
            "Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
    for (const auto& segment : m_WorkspaceSegments)
        if (segment) segment->DrawGUIInHierarchy(0);
    for (const auto& view : m_WorkspaceTiles) {
        view->CurrentParent = nullptr;
        view->DrawGUIInHierarchy(0);
    }
    Gui::EndScrollView();
    Gui::EndArea();
    return Gui::MousePosition().x >= width - kHierarchyWidth;
}

void REMain::DrawPolyCountWarning() {
    m_PolyWarning = false;
    std::vector<const RESegmentInstance*> heavy;
    for (const auto& segment : m_MasterSegments)
        if (segment->MaxPolyCount() > kPolyWarning) heavy.push_back(segment.get());
    if (heavy.empty()) return;
    m_PolyWarning = true;
    const float left = kToolboxWidth;
    Gui::BeginArea("Poly Warning", {left, 0,
                                    float(engine::Screen::Width()) - left - kHierarchyWidth -
                                        REBaseInstance::kInspectorWidth,
                                    200});
    REUtility::Label("####### Poly counts high on following segments ####### ");
    for (const RESegmentInstance* segment : heavy) {
        Gui::PushColor(segment->MaxPolyCount() > kPolyDanger ? kRed : kYellow);
        REUtility::Label(fmt::format("'{}' Sequential Poly Count: {}", segment->Name(),
                                     segment->MaxPolyCount()));
        Gui::PopColor();
    }
    Gui::EndArea();
}
