/*
 * Drives the editor's opening panel as a designer would, with taps, drags, held keys and whole
 * frames, against a level server that the stage brings up. Opening the editor starts a download,
 * so a test waits for it before it looks at tiles or segments. The trial speed, the testing flag,
 * the grid step and the service address are static and belong to no single editor, which is why
 * they can still be read once the editor is gone. Work queued on the editor takes effect only when
 * a frame runs.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/EditorStage.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileData.h"
#include "editor/windows/BaseWindow.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "track/WZSegmentManager.h"

namespace editor_test {
namespace {

using engine::Vec2;
using nlohmann::json;

constexpr std::string_view kRoad = R"({"Name":"Road","Type":"Run"})";
// Names Road twice, so the loaded segment must hold two tiles although the level has one tile
// record.
constexpr std::string_view kLoop =
    R"({"Name":"Loop","ShouldTest":"True","location":"City","Tiles":["Road","Road"],)"
    R"("MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})";

// Taps and drags are given as fractions of the screen, so they meet the same controls at any
// resolution.
float Width() { return float(engine::Screen::Width()); }
float Height() { return float(engine::Screen::Height()); }

// The lower half of the screen is the "Play! " button.
Vec2 PlayButton() { return {Width() / 2, Height() * 0.75f}; }

TEST(EditorPanel, DownloadsOnOpeningAndOffersATrialRun) {
    EditorStage stage{{.Tiles = std::string{kRoad}, .Segments = std::string{kLoop}}};
    // Read before the wait: the flag shows that opening the editor began the download without a
    // tap.
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    stage.WaitForDownload();
    EXPECT_NE(stage.Tile("Road"), nullptr);
    ASSERT_NE(stage.Segment("Loop"), nullptr);
    EXPECT_EQ(stage.Segment("Loop")->Tiles().size(), 2u);
    EXPECT_TRUE(REMain::IsIncrementingSpeed) << "the bar starts at its slowest";

    // The bar, from its slowest end to its fastest.
    stage.Drag({Width() * 0.21f, Height() * 0.35f}, {Width() * 0.79f, Height() * 0.35f});
    // The drag ends at 0.79 of the width, and the speed is worked out from that position, hence
    // the small tolerance. Reaching the fast end also turns the direction flag off.
    EXPECT_NEAR(REMain::TestingSpeed, REMain::kFastestTrialSpeed, 1e-4);
    EXPECT_FALSE(REMain::IsIncrementingSpeed);

    // The downloaded records are unchanged, so the trial run uploads nothing.
    const int calls = stage.Server->Calls();
    // The call count is taken before this tap, so an upload made by starting the trial would show
    // as a difference.
    stage.Click(PlayButton());
    stage.Game.Frames(2);
    EXPECT_TRUE(REMain::IsInTestingMode);
    EXPECT_EQ(engine::SceneManager::Active().Name(), "main");
    EXPECT_FALSE(REMain::Instance);
    // Half a second more of the game gives a late upload time to reach the server before the calls
    // are compared.
    stage.Game.Run(0.5);
    EXPECT_EQ(stage.Server->Calls(), calls);
    const json segments =
        json::parse(Tolvane::IO::ZQFile::ReadAllText("tempeditorfile_segments.json"));
    EXPECT_EQ(segments["Segments"][0]["Name"], "Loop");
    EXPECT_TRUE(Tolvane::IO::ZQFile::Exists("tempeditorfile_tiles.json"));
}

TEST(EditorPanel, OffersTheDownloadAgainWhenNothingArrived) {
    // The editor is held back so that the server can be taken away before the first download
    // begins.
    EditorStage stage{{.OpenEditor = false}};
    stage.Server.reset();  // nobody answers
    stage.OpenEditor();
    stage.WaitForDownload();
    ASSERT_TRUE(REMain::Instance);
    EXPECT_FALSE(REMain::IsInTestingMode);
    // The whole screen is the "Download" button; a tap downloads again.
    stage.Server = std::make_unique<rig::LevelServer>();
    // The new server has its own address, so the store must be pointed at it before the tap starts
    // another download.
    REDataStore::ServiceAddress = stage.Server->Address();
    stage.Click({Width() / 2, Height() / 2});
    stage.Game.Frames(1);
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    stage.WaitForDownload();
    // This server started after the failed attempt, so its single call is the retry.
    EXPECT_EQ(stage.Server->Calls(), 1);
}

// The failing operation sits between the other two. The result "last first " therefore shows both
// the reversed order and that the exception did not keep the earlier one from running.
TEST(EditorPanel, QueuedOperationsRunLastFirstAndAFailureStopsNoOther) {
    EditorStage stage;
    stage.WaitForDownload();
    std::string order;
    REMain& editor = stage.Editor();
    editor.QueueGUIOperation([&] { order += "first "; });
    editor.QueueGUIOperation([&] { throw std::runtime_error("broken"); });
    editor.QueueGUIOperation([&] { order += "last "; });
    stage.Game.Frames(1);
    EXPECT_EQ(order, "last first ");
    // The operation that threw has left the queue too, so it does not fail again on each later
    // frame.
    EXPECT_TRUE(editor.PendingGUIOperations.empty());
    EXPECT_TRUE(stage.Game.Logged("a queued operation failed: broken"));
    // The error opened the log window, which holds the line.
    stage.Game.Frames(1);
    EXPECT_TRUE(RunEdit::BaseWindow::GetWindow<RunEdit::DebugLogWindow>().IsOpen());
    const auto logs = REMain::DebugLogs();
    EXPECT_TRUE(std::ranges::any_of(logs, [](const RELog& line) {
        return line.LType == RELog::Kind::Error && line.Message.find("broken") != std::string::npos;
    }));
}

// The loop writes kMaxLogs + 1 lines and the exception adds one more, two over the limit. Lines
// "0" and "1" fall out, leaving "2" at the front. Writing more than the limit also pushes out
// whatever other tests left in the shared log.
TEST(EditorPanel, TheLogKeepsItsLatestLines) {
    for (int i = 0; i <= int(REMain::kMaxLogs); ++i)
        REMain::DebugLogCallback(std::to_string(i), "", RELog::Kind::Log);
    REMain::DebugLogCallback("boom", "at line 3", RELog::Kind::Exception);
    const auto logs = REMain::DebugLogs();
    ASSERT_EQ(logs.size(), REMain::kMaxLogs);
    EXPECT_EQ(logs.front().Message, "2");
    EXPECT_EQ(logs.back().Message, "boom\nat line 3");
}

TEST(EditorPanel, TheGridAndSpeedKeysStayInTheirBounds) {
    EditorStage stage;
    stage.WaitForDownload();
    // Held long enough to run into the lower bound, which gives the next step a known start
    // whatever the grid step was before.
    stage.Hold(platform::Key::Minus, 10);
    EXPECT_FLOAT_EQ(RESettings::Gridstep, RESettings::kMinimumGridstep);
    stage.Hold(platform::Key::Equals, 1);
    // The step grows while the key is held, so the result depends on frame lengths and is compared
    // loosely. The values at a bound or after a reset are exact.
    EXPECT_NEAR(RESettings::Gridstep, RESettings::kMinimumGridstep + 0.2f, 0.01f);
    stage.Hold(platform::Key::Backspace, 0.1);
    EXPECT_FLOAT_EQ(RESettings::Gridstep, 1.5f);
    stage.Hold(platform::Key::Period, 5);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.6f);
    stage.Hold(platform::Key::Comma, 5);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.3f);
    stage.Press(platform::Key::Escape);
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

TEST(EditorPanel, ADuplicateOrBrokenRecordIsPassedOver) {
    // One good and one broken record arrive in the same download: a coin position that is text
    // cannot be read, and only that tile is dropped.
    EditorStage stage{
        {.Tiles = fmt::format("{},{}", kRoad, R"({"Name":"Bad","CoinSetData":[{"Position":"x"}]})"),
         .Segments = std::string{kLoop}}};
    stage.WaitForDownload();
    REMain& editor = stage.Editor();
    EXPECT_EQ(editor.GetMasterTileList().size(), 1u);
    EXPECT_TRUE(stage.Game.Logged("the tile record \"Bad\" was skipped"));
    // The same tile again leaves the first unchanged.
    editor.OnTileLoad("Road", R"({"Name":"Road","Type":"CrossRoad"})");
    EXPECT_EQ(editor.GetMasterTileList().size(), 1u);
    // The count alone would not tell a kept tile from a replaced one; the type does, since the
    // second record says CrossRoad.
    EXPECT_EQ(stage.Tile("Road")->Type(), enCellType::Run);
}

}  // namespace
}  // namespace editor_test
