#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "editor/REMain.h"
#include "engine/core/Math.h"
#include "engine/gui/Gui.h"
#include "support/GameRig.h"
#include "support/LevelServer.h"

class RESegmentInstance;
class RETileData;

namespace editor_test {

// The real scene "Editor", headless, talking to the real level service on loopback, as the game
// starts it from the settings and the shared token. The mouse and keys go in through the device,
// at GUI points (from the top left), as a designer's would.
class EditorStage {
public:
    struct Options {
        bool DesktopGui = false;
        // Where the service keeps its records; empty for a folder of its own.
        std::filesystem::path ServiceData;
        // Records for the service to start from, as its documents hold them.
        std::string Tiles;
        std::string Segments;
        // The stage loads the editor at once unless told otherwise.
        bool OpenEditor = true;
        // A service that runs elsewhere (another process), by its host; empty for one of the
        // stage's own. The stage then makes none, and the editor uses the token of the stage's.
        std::string ServiceHost;
    };

    EditorStage() : EditorStage(Options{}) {}
    explicit EditorStage(Options options);
    ~EditorStage();

    void OpenEditor();
    REMain& Editor() const;
    // Frames until the editor's download has ended.
    void WaitForDownload();
    // Frames, with real time for the service's replies, until every request has its answer.
    void WaitForService();

    void Click(engine::Vec2 guiPoint);
    // Clicks the control of this label as the last frame laid it out; false when there was none.
    bool ClickOn(std::string_view label);
    // Clicks into the text field of this id and types.
    bool TypeInto(std::string_view id, std::string_view text);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Type(std::string_view text);
    void Press(platform::Key key);
    void Hold(platform::Key key, double seconds);
    // A panel's button by its label: the middle of the last frame's rectangle for it.
    static engine::Vec2 Middle(engine::gui::Rect rect) {
        return {rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
    }

    RETileData* Tile(std::string_view name) const;
    RESegmentInstance* Segment(std::string_view name) const;
    std::filesystem::path ServiceData() const;
    // The record the service keeps under the name, or nothing.
    std::optional<std::string> ServiceTile(std::string_view name) const;
    std::optional<std::string> ServiceSegment(std::string_view name) const;

    std::unique_ptr<rig::LevelServer> Server;
    rig::GameRig Game;

private:
    Options m_Options;
};

}  // namespace editor_test
