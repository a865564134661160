#include "tour/EditorStops.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/windows/BaseWindow.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/RenameDialog.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "editor/windows/TileExplorerWindow.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"
#include "services/BrackwellAdManager.h"

namespace tools {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A segment of the shipped level with an obstacle on its first tiles.
constexpr const char* kTourSegment = "City Bench Street";

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(kFrame);
}

// Every record of the shipped level, delivered as the service delivers them: tiles first.
void DeliverShippedLevel(REMain& editor) {
    for (const auto& [part, list] : {std::pair{"JSON/LevelData/ServerData_tiles", "Tiles"},
                                     std::pair{"JSON/LevelData/ServerData_segments", "Segments"}}) {
        const auto document = engine::Resources::Load<engine::TextAsset>(part);
        if (!document) continue;
        const nlohmann::json parsed = nlohmann::json::parse(document->Text, nullptr, false);
        for (const nlohmann::json& record : parsed.value(list, nlohmann::json::array())) {
            const std::string name = record.value("Name", "");
            if (std::string_view{list} == "Tiles")
                editor.OnTileLoad(name, record.dump());
            else
                editor.OnSegmentLoad(name, record.dump());
        }
    }
}

RESegmentInstance* SegmentNamed(REMain& editor, std::string_view name) {
    for (const auto& segment : editor.GetMasterSegmentList())
        if (segment->Name() == name) return segment.get();
    return editor.GetMasterSegmentList().empty() ? nullptr
                                                 : editor.GetMasterSegmentList().front().get();
}

// What went wrong while a stop was arranged, for its check.
std::vector<std::string>& ArrangeFaults() {
    static std::vector<std::string> faults;
    return faults;
}

void UseScreen(int width, int height) {
    engine::Screen::Set({width, height, 0, platform::ScreenOrientation::Landscape, "Tour"});
    engine::Input::Device().SetScreenSize({width, height});
}

// The mouse comes from over the 3D view and clicks at once at a GUI point, as a quick hand does.
void ArriveAndClick(engine::Vec2 point) {
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove({float(engine::Screen::Width()) / 2, 40});
    Frames(1);
    device.OnMouseMove(point);
    device.OnMouseButton(platform::MouseButton::Left, true);
    Frames(1);
    device.OnMouseButton(platform::MouseButton::Left, false);
    Frames(2);
}

// The shipped level's segment in the workspace, its first obstacle selected, and every window a
// designer keeps open: both explorers, the coin settings and the log with a long line in it.
void ArrangeDesktop() {
    OpenEditorScene(true);
    if (!REMain::Instance) return;
    REMain& editor = *REMain::Instance;
    RESegmentInstance* segment = SegmentNamed(editor, kTourSegment);
    if (!segment) return;
    editor.AddToWorkspace(*segment);
    segment->Expanded = true;
    // The first obstacle of the segment, with its inspector, its box and the grid.
    editor.UnselectAllObjects();
    for (const auto& tile : segment->Tiles()) {
        if (tile->EditorObstacles.empty()) continue;
        tile->Expanded = true;
        editor.SetSelectedHeirarchyObject(tile->EditorObstacles[0]);
        break;
    }
    using RunEdit::BaseWindow;
    BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>().Open();
    BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    BaseWindow::GetWindow<RunEdit::DebugLogWindow>().Open();
    BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>().Open();
    REMain::DebugLogCallback(
        "A line longer than the log window is wide goes on over the lines below it, and none of "
        "it is cut off at the window's edge.",
        "", RELog::Kind::Warning);
    // The camera glides to the selection.
    Frames(120);
}

// A click on a dialog's button, with a tile behind it: the dialog takes it and the selection
// stays. The unchanged name is refused, so the dialog stays up for the picture.
void ClickARenameDialog() {
    REMain* editor = REMain::Instance.Get();
    if (!editor || editor->GetMasterSegmentList().empty()) return;
    RunEdit::RenameDialog::OpenFor(SegmentNamed(*editor, kTourSegment)->Name(), false);
    Frames(2);
    const auto button = engine::gui::Gui::Find("Rename");
    if (!button) {
        ArrangeFaults().push_back("the rename dialog has no \"Rename\" button");
        return;
    }
    const std::vector<REBaseInstance*> before = editor->Selection();
    ArriveAndClick({button->X + button->Width / 2, button->Y + button->Height / 2});
    if (editor->Selection() != before)
        ArrangeFaults().push_back("a click on the rename dialog's button reached the scene");
}

}  // namespace

std::vector<std::string> CheckEditor(const engine::Texture& picture) {
    std::vector<std::string> faults = std::exchange(ArrangeFaults(), {});
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    const engine::Vec4 panel = engine::gui::Gui::PanelColor() * 255.0f;
    for (const RunEdit::BaseWindow* window : RunEdit::BaseWindow::OpenWindows()) {
        const engine::gui::Rect r = window->WindowRect();
        if (r.X < 0 || r.Y < 0 || r.X + r.Width > width || r.Y + r.Height > height) {
            faults.push_back(
                fmt::format("the window \"{}\" at ({}, {}, {}, {}) is not wholly on "
                            "the {}x{} screen",
                            window->Title(), r.X, r.Y, r.Width, r.Height, width, height));
            continue;
        }
        // Inside its bottom right corner, where no control stands, only the window shows.
        const int x = int(r.X + r.Width) - 5;
        const int y = int(r.Y + r.Height) - 5;
        if (x >= picture.Width() || y >= picture.Height()) continue;
        const engine::Vec4 seen = picture.PixelAt(x, y) * 255.0f;
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(seen[channel] - panel[channel]) > 2) {
                faults.push_back(fmt::format(
                    "the window \"{}\" lets what is behind it show through: ({}, {}, {}) at "
                    "({}, {})",
                    window->Title(), seen.r, seen.g, seen.b, x, y));
                break;
            }
    }
    // The inspector's header, with its button that puts the inspector away.
    if (const auto header = engine::gui::Gui::Find("_"))
        if (header->Y < 0 || header->Y + header->Height > height)
            faults.emplace_back("the inspector's header is off the screen");
    if (const auto* ads = engine::FindObjectOfType<PluginInterface::BrackwellAdManager>())
        if (ads->Banner.isShowing) faults.emplace_back("the advert banner shows over the editor");
    return faults;
}

void OpenEditorScene(bool desktop) {
    // No service answers on the tour: the download fails at once, and the level comes by hand.
    REDataStore::ServiceAddress.clear();
    engine::World::Instance().LoadNow("Editor");
    // Before it starts, as the setting would have it.
    if (REMain* editor = engine::FindObjectOfType<REMain>()) editor->DesktopGui = desktop;
    Frames(3);
    if (REMain::Instance) DeliverShippedLevel(*REMain::Instance);
}

std::vector<EditorStop> EditorStops() {
    return {
        {"editor-panel", 540, 960,
         [] {
             OpenEditorScene(false);
             Frames(2);
         }},
        {"editor-desktop", REMain::kDesktopWidth, REMain::kDesktopHeight,
         [] {
             ArrangeDesktop();
             ClickARenameDialog();
         }},
        {"editor-desktop-wide", 1920, 1080,
         [] {
             ArrangeDesktop();
             ClickARenameDialog();
         }},
        // The window made smaller than the editor asks for, after its windows were opened.
        {"editor-desktop-shrunk", 1000, 620,
         [] {
             UseScreen(REMain::kDesktopWidth, REMain::kDesktopHeight);
             ArrangeDesktop();
             UseScreen(1000, 620);
             Frames(3);
         }},
    };
}

}  // namespace tools
