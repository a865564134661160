/*
 * Runs the editor scene in a test rig, feeds it input and lets it talk to a level service. The
 * constructor lays out the service's records, starts a service or takes the given host, writes the
 * settings and then loads the scene, and the destructor lets open requests finish first. Points
 * come in GUI coordinates and are flipped for the rig on their way in. The record lookups read the
 * service's files from disk, so they show what was stored and not what the editor holds in memory.
 */
#include "editor/EditorStage.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "editor/REDataStore.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileData.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "scenes/Scenes.h"
#include "services/PluginInterface.h"

namespace editor_test {
namespace {

// The service's records as a document of the level files.
void WriteDocument(const std::filesystem::path& file, std::string_view head,
                   std::string_view records) {
    // An ofstream makes no folders, so without this the open would fail quietly and the records
    // would be lost.
    std::filesystem::create_directories(file.parent_path());
    // The head leaves an object and an array open and the tail closes both, so the records must be
    // joined by commas with none at the end: {"Name":"Road"} gives
    // {"Version":1,"Tiles":[{"Name":"Road"}]}. The temporary stream closes with the statement, so
    // the file is complete on return.
    std::ofstream{file, std::ios::binary} << head << records << "]}";
}

// The rig counts y up from the bottom: on a screen 600 high, a GUI y of 100 becomes 500. The
// height is read at each call, so the flip still holds after OpenEditor has changed the size.
engine::Vec2 ToRig(engine::Vec2 gui) { return {gui.x, float(engine::Screen::Height()) - gui.y}; }

}  // namespace

EditorStage::EditorStage(Options options) : m_Options(std::move(options)) {
    // Records of one kind are enough to write both documents; the other then holds an empty array.
    if (!m_Options.Tiles.empty() || !m_Options.Segments.empty()) {
        const std::filesystem::path data =
            m_Options.ServiceData.empty() ? Game.DataFolder() / "service" : m_Options.ServiceData;
        // Kept because the server below starts from this folder, and ServiceData() falls back to
        // it when the stage has no server.
        m_Options.ServiceData = data;
        WriteDocument(data / "ServerData_tiles.json", R"({"Version":1,"Tiles":[)", m_Options.Tiles);
        WriteDocument(data / "ServerData_segments.json",
                      R"({"Version":1,"Level":"default","Segments":[)", m_Options.Segments);
    }
    // With a host given, Server stays null, which is how ServiceData() later tells the two cases
    // apart.
    if (m_Options.ServiceHost.empty())
        Server = std::make_unique<rig::LevelServer>(
            rig::LevelServer::Options{.Data = m_Options.ServiceData});
    const std::string host = Server ? Server->Host() : m_Options.ServiceHost;
    ::setenv(REDataStore::kTokenVariable, rig::LevelServer::kToken, 1);
    // The host is known only once the server is up, and the settings have to be in place before
    // the keys are loaded and the scene starts.
    Game.WriteResource(
        "Keys.json",
        nlohmann::json{
            {"Editor", {{"DesktopGui", m_Options.DesktopGui}, {"LevelServiceHost", host}}}}
            .dump());
    PluginInterface::LoadKeys();
    scenes::RegisterAll();
    if (m_Options.OpenEditor) OpenEditor();
}

EditorStage::~EditorStage() {
    // Uploads still in flight would keep the service waiting for the rest of their forms.
    Game.RunUntilReplied([] { return REDataStore::RequestsInProgress == 0; });
    // The store is shared by the whole process, so handlers of this stage's editor would otherwise
    // still be called in the next test.
    REDataStore::Instance().ClearNotifications();
}

void EditorStage::OpenEditor() {
    engine::World::Instance().LoadNow("Editor");
    Game.Frames(1);
    // The window grows for the desktop interface as the game's loop would have it.
    if (const auto size = engine::Screen::TakeRequestedSize()) {
        // The screen and the input device must both learn the new size, or clicks would be placed
        // by the old one.
        engine::Screen::Set({size->x, size->y, 0, platform::ScreenOrientation::Landscape,
                             engine::Screen::DeviceModel()});
        engine::Input::Device().SetScreenSize(*size);
    }
    // Lays the controls out at the new size, so that ClickOn finds rectangles that match it.
    Game.Frames(1);
}

// Valid only once the scene is loaded: a stage made with OpenEditor false must call OpenEditor()
// before this, Tile or Segment.
REMain& EditorStage::Editor() const { return *REMain::Instance; }

void EditorStage::WaitForDownload() {
    // This looks at the download flag alone, so uploads may still be under way; WaitForService
    // looks at the request count instead.
    EXPECT_TRUE(Game.RunUntilReplied([] { return !REDataStore::IsDownloadingNewData; }));
    Game.Frames(2);
}

void EditorStage::WaitForService() {
    EXPECT_TRUE(Game.RunUntilReplied([] { return REDataStore::RequestsInProgress == 0; }));
    Game.Frames(2);
}

void EditorStage::Click(engine::Vec2 guiPoint) { Game.Tap(ToRig(guiPoint)); }

bool EditorStage::ClickOn(std::string_view label) {
    const auto rect = engine::gui::Gui::Find(label);
    if (!rect) return false;
    Click(Middle(*rect));
    return true;
}

bool EditorStage::TypeInto(std::string_view id, std::string_view text) {
    // The click puts the focus in the field. When the field is not found nothing is typed, so the
    // text can't land in another control.
    if (!ClickOn(id)) return false;
    Type(text);
    return true;
}

void EditorStage::Drag(engine::Vec2 from, engine::Vec2 to) { Game.Drag(ToRig(from), ToRig(to), 6); }

void EditorStage::Type(std::string_view text) {
    engine::Input::Device().OnText(text);
    Game.Frames(2);
}

void EditorStage::Press(platform::Key key) { Game.PressKey(key); }

void EditorStage::Hold(platform::Key key, double seconds) {
    Game.HoldKey(key, true);
    Game.Run(seconds);
    Game.HoldKey(key, false);
    // One more frame lets the editor see the release before the next step.
    Game.Frames(1);
}

RETileData* EditorStage::Tile(std::string_view name) const { return Editor().GetTileByName(name); }

// The first segment of that name wins. The pointer is borrowed from the editor's list and lasts
// only as long as the segment does.
RESegmentInstance* EditorStage::Segment(std::string_view name) const {
    for (const auto& segment : Editor().GetMasterSegmentList())
        if (segment->Name() == name) return segment.get();
    return nullptr;
}

namespace {

// A missing file, broken JSON and an unknown name all give nothing. The dump is compact with its
// keys sorted, so {"Type":"Run","Name":"Road"} comes back as {"Name":"Road","Type":"Run"}.
std::optional<std::string> RecordOf(const std::filesystem::path& file, const char* key,
                                    std::string_view name) {
    std::ifstream in{file};
    if (!in) return std::nullopt;
    // With exceptions off, broken text gives a discarded value, which is no object and so is
    // caught by the next check.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    for (const nlohmann::json& record : document.value(key, nlohmann::json::array()))
        if (record.value("Name", "") == name) return record.dump();
    return std::nullopt;
}

}  // namespace

std::filesystem::path EditorStage::ServiceData() const {
    return Server ? Server->DataFolder() : m_Options.ServiceData;
}

std::optional<std::string> EditorStage::ServiceTile(std::string_view name) const {
    return RecordOf(ServiceData() / "ServerData_tiles.json", "Tiles", name);
}

std::optional<std::string> EditorStage::ServiceSegment(std::string_view name) const {
    return RecordOf(ServiceData() / "ServerData_segments.json", "Segments", name);
}

}  // namespace editor_test
