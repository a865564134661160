#include "tour/EditorStops.h"

#include <nlohmann/json.hpp>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/windows/BaseWindow.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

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

}  // namespace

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
             RunEdit::BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>().Open();
             // The camera glides to the selection.
             Frames(120);
         }},
    };
}

}  // namespace tools
