/*
 * Follows tiles and segments from an edit in the editor to the record the level service stores,
 * and back through loads. Edits mark records as changed, saves and store operations send them, and
 * WaitForService lets the answers arrive before the dirty flags, the status line and the stored
 * JSON are compared. A refusal is staged by swapping the static service address for one with a
 * wrong token, and undone by putting the first address back. Checks made before the wait would see
 * a request still under way.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/EditorStage.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "engine/input/Input.h"
#include "support/LevelServer.h"

namespace editor_test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// An open editor whose level has already come down. Stage must stay declared before Editor,
// because members are initialised in that order and the reference is taken from the stage. The
// reference belongs to the first editor: after the stage opens another, or a trial run replaces
// the scene, go through Stage instead.
struct Records {
    EditorStage Stage{{.DesktopGui = true}};
    REMain& Editor = Stage.Editor();

    // Without this wait the editor would still lack the level, and it uploads nothing until it has
    // it.
    Records() { Stage.WaitForDownload(); }
    // A segment in the workspace, with the tile in it twice.
    RESegmentInstance& SegmentWith(std::string_view tileName, std::string segmentName = "Run") {
        RESegmentInstance& segment = Editor.CreateNewSegmentInWorkspace(std::move(segmentName));
        // An existing tile is reused, so both places in the segment share one tile record and a
        // change to it must show in both.
        if (!Editor.GetTileByName(tileName)) Editor.CreateNewTile(std::string{tileName});
        RETileData& tile = *Editor.GetTileByName(tileName);
        Editor.AddNewTileWithDataToSegment(tile, segment);
        Editor.AddNewTileWithDataToSegment(tile, segment);
        return segment;
    }
};

// The first upload succeeds, the second is refused and the third carries the same edit again. The
// tile must stay marked as changed through the refusal, since that mark is what makes the next
// save send it.
TEST(EditorRecords, AnUploadTheServiceRefusesStaysChangedAndGoesWithTheNextSave) {
    Records records;
    records.Editor.CreateNewTileInWorkspace("Ramp Run");
    // Creating the tile already sends it. Once that is settled, the type change is the only edit
    // left, which gives the "1 of 1" in the status below.
    records.Stage.WaitForService();
    RETileData& tile = *records.Stage.Tile("Ramp Run");
    ASSERT_FALSE(tile.IsDirty());

    const std::string address = REDataStore::ServiceAddress;
    // The same server is still reached, but it turns the request down, so this is a refusal and
    // not a lost connection.
    REDataStore::ServiceAddress = records.Stage.Server->AddressWithToken("not-the-token");
    tile.SetType(enCellType::CrossRoad);
    records.Editor.Save(REMain::kWorkingFile);
    records.Stage.WaitForService();
    EXPECT_TRUE(tile.IsDirty());
    EXPECT_TRUE(records.Stage.Game.Logged("the tile \"Ramp Run\" was not saved"));
    EXPECT_TRUE(records.Editor.Status().Problem);
    EXPECT_THAT(records.Editor.Status().Text,
                HasSubstr("Not saved: 1 of 1 changed records did not reach the level service"));
    EXPECT_TRUE(records.Editor.HasUnsavedChanges());
    // The service still holds the type the tile was created with, so the refused save changed
    // nothing there.
    EXPECT_THAT(records.Stage.ServiceTile("Ramp Run").value_or(""),
                HasSubstr(R"("Type":"StartTile")"));

    REDataStore::ServiceAddress = address;
    // Nothing is edited again before this save; the CrossRoad that arrives is the one left over
    // from the refusal.
    records.Editor.Save(REMain::kWorkingFile);
    records.Stage.WaitForService();
    EXPECT_FALSE(tile.IsDirty());
    EXPECT_THAT(records.Stage.ServiceTile("Ramp Run").value_or(""),
                HasSubstr(R"("Type":"CrossRoad")"));
    EXPECT_EQ(records.Editor.Status().Text, "Saved: the level service took 1 changed record.");
    EXPECT_FALSE(records.Editor.HasUnsavedChanges());
}

TEST(EditorRecords, ARenamedTileGoesAgainUnderItsNewNameWithTheSegmentsThatUseIt) {
    Records records;
    records.SegmentWith("Old Name");
    records.Stage.WaitForService();
    // The last argument picks the kind of record: true for a tile, false for a segment.
    REDataStore::Instance().Rename("Old Name", "New Name", true);
    records.Stage.WaitForService();
    EXPECT_NE(records.Stage.Tile("New Name"), nullptr);
    EXPECT_THAT(records.Stage.ServiceTile("New Name").value_or(""),
                HasSubstr(R"("Name":"New Name")"));
    // The record under the old name must go as well, or the next download would bring the tile
    // back beside its renamed self.
    EXPECT_FALSE(records.Stage.ServiceTile("Old Name"));
    const json segment = json::parse(records.Stage.ServiceSegment("Run").value_or("{}"));
    // The segment stores its tiles by name, so both entries have to change: two of "Old Name"
    // become two of "New Name".
    EXPECT_EQ(segment["Tiles"], json::array({"New Name", "New Name"}));
}

TEST(EditorRecords, ADeletedTileLeavesEverySegmentAndViewThatShowedIt) {
    Records records;
    RESegmentInstance& segment = records.SegmentWith("Doomed");
    // Two views of one tile, so that a deletion which removed just the first it found would be
    // noticed.
    records.Editor.AddToWorkspace(*records.Stage.Tile("Doomed"));
    records.Editor.AddToWorkspace(*records.Stage.Tile("Doomed"));
    RETileInstance& shown = *records.Editor.WorkspaceTiles().back();
    // The selection holds pointers to views. If the deletion left this one in it, the selection
    // would point at a view the workspace no longer has.
    records.Editor.SetSelectedHeirarchyObject(shown);
    records.Stage.WaitForService();
    // Clears any change left from building the segment, so that its upload below comes from the
    // deletion.
    segment.SetIsDirty(false);

    REDataStore::Instance().Delete("Doomed", true);
    records.Stage.WaitForService();
    EXPECT_EQ(records.Stage.Tile("Doomed"), nullptr);
    // Both uses of the tile are gone, yet the message below says 1 segment: it counts segments,
    // not places in them.
    EXPECT_TRUE(segment.Tiles().empty());
    // The service holds the segment without it too.
    EXPECT_EQ(json::parse(records.Stage.ServiceSegment("Run").value_or("{}"))["Tiles"],
              json::array());
    EXPECT_TRUE(
        records.Stage.Game.Logged("Deleted the tile \"Doomed\" and took it out of 1 segment."));
    EXPECT_TRUE(records.Editor.WorkspaceTiles().empty());
    EXPECT_TRUE(records.Editor.Selection().empty());
    // What the trial run will read names no tile that is gone.
    records.Editor.Save(REMain::kWorkingFile, false);
    EXPECT_THAT(Tolvane::IO::ZQFile::ReadAllText("tempeditorfile_segments.json"),
                testing::Not(HasSubstr("Doomed")));
}

// The editor and its records go with the scene, so a trial run starts only once the service has
// taken what changed.
TEST(EditorRecords, ATrialRunWaitsUntilTheServiceHasTheEdits) {
    Records records;
    records.Editor.CreateNewTileInWorkspace("Ramp Run");
    records.Stage.WaitForService();
    // Made after the first upload has settled, so the service has the tile but not this type.
    records.Stage.Tile("Ramp Run")->SetType(enCellType::CrossRoad);
    const std::string address = REDataStore::ServiceAddress;
    REDataStore::ServiceAddress = records.Stage.Server->AddressWithToken("not-the-token");
    // Queued so that it starts inside a frame, as a button in the editor would start it.
    records.Editor.QueueGUIOperation([&] { records.Editor.StartTest(); });
    records.Stage.Game.Frames(2);
    // The first frames start the save, this wait brings the refusal, and the frames after it would
    // carry out a change of scene if one had been asked for.
    records.Stage.WaitForService();
    records.Stage.Game.Frames(2);
    // These two stop the test on failure, because the lines below use an editor that a trial run
    // would have taken away with its scene.
    ASSERT_FALSE(REMain::IsInTestingMode);
    ASSERT_TRUE(REMain::Instance);
    EXPECT_TRUE(records.Editor.Status().Problem);
    EXPECT_THAT(records.Editor.Status().Text,
                HasSubstr("The trial run waits until they are saved."));

    REDataStore::ServiceAddress = address;
    records.Editor.QueueGUIOperation([&] { records.Editor.StartTest(); });
    records.Stage.Game.Frames(2);
    records.Stage.WaitForService();
    records.Stage.Game.Frames(2);
    // The editor has gone with its scene by now, so only static state and the stage are read from
    // here on.
    EXPECT_TRUE(REMain::IsInTestingMode);
    EXPECT_THAT(records.Stage.ServiceTile("Ramp Run").value_or(""),
                HasSubstr(R"("Type":"CrossRoad")"));
}

// An editor that never had the level sends nothing: a record made there could overwrite one of
// the same name that it has not seen.
TEST(EditorRecords, NothingGoesUpBeforeTheLevelHasComeDown) {
    // The stage's service host is one that does not answer, so the editor opens without ever
    // having the level.
    EditorStage stage{{.DesktopGui = true, .ServiceHost = "http://127.0.0.1:9"}};
    stage.WaitForDownload();
    REMain& editor = stage.Editor();
    EXPECT_THAT(editor.Status().Text, HasSubstr("The level did not download"));
    // Takes the very name that the service's own record will turn out to have, which sets up the
    // clash resolved further down.
    editor.CreateNewTileInWorkspace("Road");
    editor.QueueGUIOperation([&] { editor.StartTest(); });
    stage.Game.Frames(2);
    stage.WaitForService();
    EXPECT_FALSE(REMain::IsInTestingMode);
    EXPECT_TRUE(editor.Status().Problem);
    EXPECT_THAT(editor.Status().Text, HasSubstr("Not saved: the level has not downloaded"));
    // The tile has to stay marked as unsaved, or the save after the download would leave it out.
    EXPECT_TRUE(editor.HasUnsavedChanges());

    rig::LevelServer server;
    const std::string road = R"({"Name":"Road","Type":"Run"})";
    // The service's Road is stored directly, not through the editor, so the editor first meets it
    // in the download. Its type, Run, tells it apart from the editor's tile.
    ASSERT_EQ(server.Service()
                  .Call(rig::LevelServer::kToken,
                        {{"_f", "level/add"}, {"n", "Road"}, {"d", road}, {"t", "1"}})
                  .Body,
              R"({"fR":{"m":"success"}})");
    REDataStore::ServiceAddress = server.Address();
    // Called without a file, this asks the service for the level again, now from the server set
    // above.
    editor.Load();
    stage.WaitForDownload();
    // The service's own Road stands; the editor's new tile takes a name of its own.
    ASSERT_NE(stage.Tile("Road"), nullptr);
    EXPECT_EQ(stage.Tile("Road")->Type(), enCellType::Run);
    // The clash is settled by a number after the name: "Road" becomes "Road 2", and neither tile
    // is lost.
    ASSERT_NE(stage.Tile("Road 2"), nullptr);
    editor.Save(REMain::kStandaloneFile);
    stage.WaitForService();
    EXPECT_FALSE(editor.HasUnsavedChanges());
    const auto stored = server.Service().Call(rig::LevelServer::kToken, {{"_f", "level/loadAll"}});
    // Records travel as JSON text inside a JSON answer, so their quotes arrive escaped and the
    // backslashes here are part of the expected text.
    EXPECT_THAT(stored.Body, HasSubstr(R"(\"Name\":\"Road\",\"Type\":\"Run\")"));
    EXPECT_THAT(stored.Body, HasSubstr(R"(\"Name\":\"Road 2\")"));
}

// Load reads the working files and then the standalone build's, which hold the same records: each
// is held once, and what the files bring that the service lacks waits for the next save.
TEST(EditorRecords, LoadingTheLevelFilesAddsOnlyWhatTheEditorLacks) {
    Records records;
    RESegmentInstance& lane = records.Editor.CreateNewSegment("Lane");
    records.Editor.AddNewTileWithDataToSegment(records.Editor.CreateNewTile("Hedge")->Data(), lane);
    // Leaves the level both on the service and in files, so the load below meets records the
    // editor already has.
    records.Editor.Save(REMain::kStandaloneFile);
    records.Stage.WaitForService();
    records.Editor.Load(REMain::kWorkingFile);
    EXPECT_EQ(records.Editor.GetMasterSegmentList().size(), 1u);
    EXPECT_EQ(records.Editor.GetMasterTileList().size(), 1u);
    EXPECT_EQ(records.Editor.Status().Text,
              "Loaded: no tile or segment that the editor does not already hold.");
    // Records that were already held must not be marked as changed merely because a file named
    // them again.
    EXPECT_FALSE(records.Editor.HasUnsavedChanges());

    // This replaces the editor, so the rest goes through the stage and not through the fixture's
    // reference.
    records.Stage.OpenEditor();
    records.Stage.WaitForDownload();
    // Removes the segment from the editor and the service while the level files still have it; its
    // tile Hedge stays in all of them.
    REDataStore::Instance().Delete("Lane", false);
    records.Stage.WaitForService();
    ASSERT_TRUE(records.Stage.Editor().GetMasterSegmentList().empty());
    records.Stage.Editor().Load(REMain::kWorkingFile);
    // Hedge came with the download, so it is not counted; Lane is found only in the files.
    EXPECT_EQ(records.Stage.Editor().Status().Text, "Loaded 0 tiles and 1 segment.");
    // The service lacks Lane, so it has to wait as unsaved until the next save sends it.
    EXPECT_THAT(records.Stage.Editor().UnsavedRecords(), testing::ElementsAre("segment \"Lane\""));
}

TEST(EditorRecords, ControlAddsToTheSelectionAndTakesFromIt) {
    Records records;
    RESegmentInstance& first = records.Editor.CreateNewSegmentInWorkspace("One");
    RESegmentInstance& second = records.Editor.CreateNewSegmentInWorkspace("Two");
    REMain& editor = records.Editor;
    // A new segment in the workspace becomes the whole selection, so the second has replaced the
    // first.
    EXPECT_THAT(editor.Selection(), testing::ElementsAre(&second));
    // Without Control, choosing what is already selected keeps it; it does not switch it off.
    editor.SetSelectedHeirarchyObject(second);
    EXPECT_THAT(editor.Selection(), testing::ElementsAre(&second));
    records.Stage.Game.HoldKey(platform::Key::LeftControl, true);
    // The held key counts only once a frame has read the input; the same goes for its release
    // below.
    records.Stage.Game.Frames(1);
    editor.SetSelectedHeirarchyObject(first);
    // The selection keeps the order in which things were added, so the new one comes last.
    EXPECT_THAT(editor.Selection(), testing::ElementsAre(&second, &first));
    editor.SetSelectedHeirarchyObject(second);
    EXPECT_THAT(editor.Selection(), testing::ElementsAre(&first));
    // Puts the second back so that both are selected, which makes the plain choice below prove
    // that it clears the rest.
    editor.SetSelectedHeirarchyObject(second);
    records.Stage.Game.HoldKey(platform::Key::LeftControl, false);
    records.Stage.Game.Frames(1);
    editor.SetSelectedHeirarchyObject(first);
    EXPECT_THAT(editor.Selection(), testing::ElementsAre(&first));
    // Each object carries its own flag besides the editor's list, and the two must agree after a
    // change.
    EXPECT_TRUE(first.Selected);
    EXPECT_FALSE(second.Selected);
}

}  // namespace
}  // namespace editor_test
