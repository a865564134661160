/*
 * Takes level documents through the editor and checks what it keeps, drops and writes back. Each
 * test has an editor of its own and reads tiles before segments, because a segment keeps only the
 * tiles the editor already knows. Results are compared as exact text where the written form
 * matters, and otherwise through the segment and tile objects. The last two tests take the shipped
 * level along the same path, so a change in the written form or in the poly count shows up there
 * too.
 */
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "support/GameRig.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"

namespace {

using nlohmann::json;
using Tolvane::IO::ZQFile;

// The editor on an object of its own; its records are all these tests need, so it never runs a
// frame and never downloads.
struct Editor {
    // Members are built in this order, so the rig is up before the next line creates the game
    // object.
    rig::GameRig Game;
    REMain& Main = engine::GameObject::Create("Editor").AddComponent<REMain>();

    // The document must have a "Tiles" array, since looking up a missing key in a const json is
    // undefined. ReadSegments needs "Segments" in the same way.
    void ReadTiles(std::string_view document) {
        const json parsed = json::parse(document);
        for (const json& tile : parsed["Tiles"]) Main.ParseTile(tile);
    }
    void ReadSegments(std::string_view document) {
        const json parsed = json::parse(document);
        for (const json& segment : parsed["Segments"]) Main.ParseSegment(segment);
    }
    // Each call saves afresh and then reads one document back: the part "tiles" gives
    // level_tiles.json.
    std::string Saved(std::string_view part) {
        Main.Save("level", false);
        return ZQFile::ReadAllText(fmt::format("level_{}.json", part));
    }
    RESegmentInstance& Segment(std::size_t index) const {
        // An index past the end throws and fails the test instead of reading beyond the list.
        return *Main.GetMasterSegmentList().at(index);
    }
};

TEST(LevelFiles, AnEmptyEditorWritesEmptyDocuments) {
    Editor editor;
    EXPECT_EQ(editor.Saved("segments"), R"({"Version":1,"Level":"default","Segments":[]})");
    EXPECT_EQ(editor.Saved("tiles"), R"({"Version":1,"Tiles":[]})");
}

TEST(LevelFiles, SegmentsAreWrittenAsTheGameReadsThem) {
    Editor editor;
    editor.ReadTiles(R"({"Tiles":[{"Name":"Road"},{"Name":"Bend"}]})");
    RESegmentInstance& fresh = editor.Main.CreateNewSegment("Fresh");
    // The whole text is compared because the forms differ by key: the poly count is a bare number,
    // while distances and flags are quoted.
    EXPECT_EQ(fresh.ConstructJSONString(),
              R"({"Name":"Fresh","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,)"
              R"("location":"Anywhere","Tiles":[],"MinSpawnDistance":"0","MaxSpawnDistance":"0",)"
              R"("TimeUntilNextAllowed":"0"})");
    fresh.SetMinSpawn(0.5f);
    fresh.SetMaxSpawn(12);
    fresh.SetIsEditorDevVersion(true);
    editor.Main.AddNewTileWithDataToSegment(*editor.Main.GetTileByName("Bend"), fresh);
    const json written = json::parse(fresh.ConstructJSONString());
    EXPECT_EQ(written["MinSpawnDistance"], "0.5");
    EXPECT_EQ(written["MaxSpawnDistance"], "12");
    EXPECT_EQ(written["EditorDev"], "True");
    // A segment stores its tiles by name only; their data stays in the tiles document.
    EXPECT_EQ(written["Tiles"], json::array({"Bend"}));
    EXPECT_EQ(fresh.GetHeirarchyName(), "Fresh [DEV]");
}

TEST(LevelFiles, SegmentsReadBackWhatTheyCanAndDropTilesTheEditorLacks) {
    Editor editor;
    // The first Road wins, so its type stays StartTile although the second one says Run.
    editor.ReadTiles(R"({"Tiles":[{"Name":"Road"},{"Name":"Road","Type":"Run"}]})");
    ASSERT_EQ(editor.Main.GetMasterTileList().size(), 1u) << "the second Road is dropped";
    EXPECT_EQ(editor.Main.GetTileByName("Road")->Type(), enCellType::StartTile);
    // Odd holds values the editor can't take as they stand. The location Moon falls back to
    // Anywhere, Gone is dropped while both uses of Road stay, the quoted "77" is read as a number,
    // and "yes" counts as true.
    editor.ReadSegments(R"({"Segments":[
        {"Name":"Odd","location":"Moon","EditorDev":"True","Tiles":["Road","Gone","Road"],
         "MaxPolyCount":"77","ShouldTest":"yes","TimeUntilNextAllowed":"30"},
        {"Name":"Blank","location":"","EditorDev":"true","MinSpawnDistance":"x"}]})");
    const RESegmentInstance& odd = editor.Segment(0);
    EXPECT_EQ(odd.SegmentLocation(), SegmentSpawnLoc::Anywhere);
    EXPECT_EQ(odd.Tiles().size(), 2u);
    EXPECT_EQ(odd.MaxPolyCount(), 77);
    EXPECT_TRUE(odd.ShouldTest());
    // Reading a segment is no edit, even when a tile was dropped on the way.
    EXPECT_FALSE(odd.IsDirty());
    // Kept through the editor, or the game would get editor-only segments, and lose its
    // lock-outs.
    EXPECT_TRUE(odd.IsEditorDevVersion());
    EXPECT_EQ(json::parse(odd.ConstructJSONString())["TimeUntilNextAllowed"], "30");
    const RESegmentInstance& blank = editor.Segment(1);
    EXPECT_TRUE(blank.IsEditorDevVersion());
    // A distance that is no number reads as 0 and the segment is still kept.
    EXPECT_EQ(blank.MinSpawn(), 0.0f);
}

TEST(LevelFiles, WorkingFilesLoadBackOnceWithTheStandaloneBuildsAfterThem) {
    Editor editor;
    // Each segment names one tile from its own file and one from the other, so the tile counts
    // below show the order of loading.
    ZQFile::WriteAllText("tempeditorfile_tiles.json", R"({"Tiles":[{"Name":"Mine"}]})");
    ZQFile::WriteAllText("tempeditorfile_segments.json",
                         R"({"Segments":[{"Name":"My Run","Tiles":["Mine","Built"]}]})");
    ZQFile::WriteAllText(std::string{REMain::kStandaloneFile} + "_tiles.json",
                         R"({"Tiles":[{"Name":"Built"}]})");
    ZQFile::WriteAllText(std::string{REMain::kStandaloneFile} + "_segments.json",
                         R"({"Segments":[{"Name":"Built Run","Tiles":["Built","Mine"]}]})");
    editor.Main.Load(REMain::kWorkingFile);
    ASSERT_EQ(editor.Main.GetMasterTileList().size(), 2u);
    ASSERT_EQ(editor.Main.GetMasterSegmentList().size(), 2u);
    // My Run is read before the standalone tiles, so Built is still unknown and only Mine stays.
    // Built Run comes last, when both tiles are known, and keeps two.
    EXPECT_EQ(editor.Segment(0).Tiles().size(), 1u);
    EXPECT_EQ(editor.Segment(1).Tiles().size(), 2u);
}

// The level the game ships, through the editor and back: the same files, byte for byte.
// The two level files the game ships.
auto ShippedLevel() {
    // Either asset may be null, so the tests check both before they use the text.
    return std::pair{
        engine::Resources::Load<engine::TextAsset>("JSON/LevelData/ServerData_tiles"),
        engine::Resources::Load<engine::TextAsset>("JSON/LevelData/ServerData_segments")};
}

TEST(LevelFiles, TheShippedLevelsComeBackFromTheEditorAsTheyWent) {
    Editor editor;
    const auto [tiles, segments] = ShippedLevel();
    ASSERT_TRUE(tiles && segments);
    editor.ReadTiles(tiles->Text);
    editor.ReadSegments(segments->Text);
    // Compared as text and not as parsed JSON, so key order, spacing and number forms count as
    // well.
    EXPECT_EQ(editor.Saved("tiles"), tiles->Text);
    EXPECT_EQ(editor.Saved("segments"), segments->Text);
}

TEST(LevelFiles, NoShippedSegmentTripsThePolyCountWarning) {
    Editor editor;
    const auto [tiles, segments] = ShippedLevel();
    ASSERT_TRUE(tiles && segments);
    editor.ReadTiles(tiles->Text);
    editor.ReadSegments(segments->Text);
    // Without a lower bound the loop below would pass on an empty list.
    ASSERT_GE(editor.Main.GetMasterSegmentList().size(), 80u);
    // Each segment in the workspace on its own, its models counted as the editor counts them.
    for (const auto& segment : editor.Main.GetMasterSegmentList()) {
        editor.Main.AddToWorkspace(*segment);
        const int polys = segment->GetMaxPolys(RESegmentInstance::kPolyWindow);
        // A count of 0 would pass the limit below without a single model having been counted.
        EXPECT_GT(polys, 0) << segment->Name();
        EXPECT_LE(polys, REMain::kPolyWarning) << segment->Name();
        EXPECT_EQ(polys, segment->MaxPolyCount()) << segment->Name() << ": its file says otherwise";
        // Taken out again so that the next segment is counted alone.
        editor.Main.RemoveFromWorkspace(*segment);
    }
}

}  // namespace
