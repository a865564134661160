/*
 * Feeds the segment loader small JSON levels and checks the lists it leaves in
 * WZSegmentManager::Segments, along with its errors in the log. Tiles load first, because a
 * segment names its tiles and the loader looks them up among those already loaded. A file that
 * cannot be read or holds a malformed segment gives empty lists for all locations, and a store
 * that already has entries is left as it was. Ordinary levels go through resource files, while
 * testing mode takes the editor's in-memory files. The store and the sorted flag are static, so
 * several tests set or clear them before a load.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/REMain.h"
#include "track/LevelFixture.h"
#include "track/LevelNames.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"

namespace track_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// The resource path without its extension, in the form the error lines quote it.
constexpr std::string_view kSegmentsPath = "JSON/LevelData/ServerData_segments";

// The tiles that segments here may name. "Bandstand" is left out, which lets a later case use it
// as an unknown tile.
constexpr std::string_view kTiles = R"({"Tiles": [
    {"Name": "Lamp Row", "Type": "Run"},
    {"Name": "Fountain", "Type": "Run"},
    {"Name": "To The Park", "Type": "AreaTransition"}
]})";

// A segment as the level editor writes one, with `extra` keys after its required values.
std::string Segment(std::string_view name, std::string_view extra = "",
                    std::string_view tiles = R"("Lamp Row")") {
    // The extra keys come last so that they can override a value written before them: with
    // "TimeUntilNextAllowed" given first as "0.00" and again as "20.00", the loader reads 20.
    // Doubled braces are fmt's way of writing a literal brace.
    return fmt::format(R"({{"Name": "{}", "Tiles": [{}], "MinSpawnDistance": "0.30",
                          "MaxSpawnDistance": "0.60", "TimeUntilNextAllowed": "0.00",
                          "MaxPolyCount": "9000"{}}})",
                       name, tiles, extra);
}

std::string SegmentsFile(std::initializer_list<std::string> segments) {
    return fmt::format(R"({{"Version": "1", "Level": "Park Life", "Segments": [{}]}})",
                       fmt::join(segments, ","));
}

// The names in the chooser's list for a location.
Names NamesAt(SegmentSpawnLoc location) {
    // at() throws for a location without an entry, so a missing list fails the test instead of
    // passing for an empty one.
    Names names;
    for (const auto& segment : WZSegmentManager::Segments.at(location))
        names.push_back(segment->Name);
    return names;
}

// The nine locations that have an entry after a load. Anywhere is not among them, since its
// segments are filed into these lists instead.
constexpr std::array kHandedOver{
    SegmentSpawnLoc::City,     SegmentSpawnLoc::City2,     SegmentSpawnLoc::Park,
    SegmentSpawnLoc::Park2,    SegmentSpawnLoc::FromCity,  SegmentSpawnLoc::FromCity2,
    SegmentSpawnLoc::FromPark, SegmentSpawnLoc::FromPark2, SegmentSpawnLoc::Tutorial,
};

// Adds a whole start-up load to the shared fixture. Tests that need the loader's result call
// LoadNonStatic themselves, because it returns whether the load succeeded.
struct SegmentLevel : LevelFixture {
    // Loads the tiles and then the segments, as the run controller does at start-up.
    void Load(std::string_view segments) {
        WriteTiles(kTiles);
        WriteSegments(segments);
        // Has to run before the segments load: with no tiles in place, a segment that names one
        // makes the whole file fail.
        ZQTileLoader::Load("ServerData_tiles");
        ZQSegmentLoader::Load("ServerData_segments");
    }
};

TEST(SegmentLoader, FilesSegmentsByLocationWithTheirLoadedTiles) {
    SegmentLevel level;
    // Set to true beforehand, so that finding it false afterwards proves that the load marked the
    // sorted lists stale.
    WZSegmentManager::HasSortedLists = true;
    level.Load(SegmentsFile({
        Segment("Fountain Run", R"(, "location": "Park", "TimeUntilNextAllowed": "20.00")",
                R"("Fountain", "Lamp Row", "Fountain")"),
        Segment("Lamps", R"(, "location": "City2")"),
        Segment("Anywhere Lamps", R"(, "location": "")"),
        Segment("Leave The City", R"(, "location": "FromCity")", R"("To The Park")"),
    }));

    EXPECT_FALSE(level.LoggedAnyError());
    EXPECT_FALSE(WZSegmentManager::HasSortedLists);
    EXPECT_FALSE(WZSegmentManager::Segments.contains(SegmentSpawnLoc::Anywhere));
    EXPECT_EQ(WZSegmentManager::Segments.size(), kHandedOver.size());
    // A segment of no particular place is in every list, after those filed before it.
    for (SegmentSpawnLoc location : kHandedOver) {
        // Builds the list in file order. FromCity, for example, expects "Anywhere Lamps" before
        // "Leave The City", because that is how the two stand in the file.
        Names expected;
        if (location == SegmentSpawnLoc::Park) expected.push_back("Fountain Run");
        if (location == SegmentSpawnLoc::City2) expected.push_back("Lamps");
        expected.push_back("Anywhere Lamps");
        if (location == SegmentSpawnLoc::FromCity) expected.push_back("Leave The City");
        EXPECT_EQ(NamesAt(location), expected) << MemberName(location);
    }

    const auto& fountain = *WZSegmentManager::Segments.at(SegmentSpawnLoc::Park).front();
    const auto& tiles = *ZQTileLoader::tileList();
    // The segment shares the loaded tiles rather than copying them.
    EXPECT_THAT(fountain.Definitions,
                ElementsAre(tiles.at("Fountain"), tiles.at("Lamp Row"), tiles.at("Fountain")));
    EXPECT_FLOAT_EQ(fountain.MinSpawnDistance, 0.3f);
    EXPECT_FLOAT_EQ(fountain.MaxSpawnDistance, 0.6f);
    EXPECT_FLOAT_EQ(fountain.TimeUntilNextAllowed, 20);
    EXPECT_TRUE(fountain.CanUseSegment);
    // One record, held by every list that names it.
    EXPECT_EQ(WZSegmentManager::Segments.at(SegmentSpawnLoc::City).front(),
              WZSegmentManager::Segments.at(SegmentSpawnLoc::Tutorial).front());
}

// The skipped entries hold an unknown tile, a number that will not parse, an unknown location or
// no values at all, so the mark must be honoured before the rest of an entry can raise an error.
// Text other than "false" or nothing counts as a mark, even "0", and so does a JSON true.
TEST(SegmentLoader, SkipsWhatIsMarkedForTheEditorHoweverItIsMarked) {
    SegmentLevel level;
    level.Load(SegmentsFile({
        R"({"EditorDev": "True", "Name": "Broken", "Tiles": ["No Such Tile"]})",
        R"({"EditorDev": "yes", "MinSpawnDistance": "fast"})",
        R"({"EditorDev": "0", "location": "Nowhere"})",
        R"({"EditorDev": true})",
        Segment("Kept", R"(, "EditorDev": "false", "location": "City")"),
        Segment("Also Kept", R"(, "EditorDev": "", "location": "City")"),
        Segment("Unmarked", R"(, "location": "City")"),
    }));
    EXPECT_FALSE(level.LoggedAnyError());
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::City), (Names{"Kept", "Also Kept", "Unmarked"}));
}

// Outside testing mode a ShouldTest mark changes nothing: the marked segment is filed under its
// location and the unmarked one stays beside it.
TEST(SegmentLoader, SegmentsMarkedForTestingMatterOnlyInTestingMode) {
    SegmentLevel level;
    level.Load(SegmentsFile({
        Segment("Trial Park", R"(, "location": "Park", "ShouldTest": "true")"),
        Segment("City", R"(, "location": "City")"),
    }));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::Park), (Names{"Trial Park"}));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::City), (Names{"City"}));
}

// The editor hands a level over through its in-memory files, after emptying the store.
void LoadEditorLevel(LevelFixture& level, const std::string& segments) {
    // The flag must be set before the loads. They still ask for the ServerData names, and in
    // testing mode these lead to the in-memory files written here.
    REMain::IsInTestingMode = true;
    Tolvane::IO::ZQFile::WriteAllText("tempeditorfile_tiles.json", std::string{kTiles});
    Tolvane::IO::ZQFile::WriteAllText("tempeditorfile_segments.json", segments);
    ZQTileLoader::Load("ServerData_tiles");
    EXPECT_TRUE(level.Segments.LoadNonStatic("ServerData_segments"));
}

// The marked segment pushes out both the one filed under City and the one that names no location,
// so Park holds "Trial" alone and the other eight lists are empty.
TEST(SegmentLoader, InTestingModeOneMarkedAreaSegmentReplacesTheWholeLevel) {
    LevelFixture level;
    LoadEditorLevel(level, SegmentsFile({
                               Segment("City", R"(, "location": "City")"),
                               Segment("Everywhere"),
                               Segment("Trial", R"(, "location": "Park", "ShouldTest": "1")"),
                           }));
    for (SegmentSpawnLoc location : kHandedOver)
        EXPECT_EQ(NamesAt(location), location == SegmentSpawnLoc::Park ? Names{"Trial"} : Names{})
            << MemberName(location);
}

// Marks on a Tutorial or FromPark segment do not set off the replacement, so the unmarked City
// segment survives and the marked ones are filed as usual.
TEST(SegmentLoader, InTestingModeMarkedSegmentsOutsideTheAreasLeaveTheLevelAsItIs) {
    LevelFixture level;
    LoadEditorLevel(level, SegmentsFile({
                               Segment("City", R"(, "location": "City")"),
                               Segment("Lesson", R"(, "location": "Tutorial", "ShouldTest": "x")"),
                               Segment("Exit", R"(, "location": "FromPark", "ShouldTest": "x")"),
                           }));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::City), (Names{"City"}));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::Tutorial), (Names{"Lesson"}));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::FromPark), (Names{"Exit"}));
}

// One bad entry and the fault expected in the log. GoogleTest finds PrintTo through the argument's
// type, so that function has to stay in the same namespace as this struct.
struct Malformed {
    std::string Text;        // follows a good segment
    std::string_view Error;  // what the error line says of it
};

// Names each case by what it should be refused for.
void PrintTo(const Malformed& c, std::ostream* out) { *out << c.Error; }

// Carries just the parameter; each case builds its own level in the test body, so no case starts
// from another's fixture.
class SegmentLoaderRefuses : public testing::TestWithParam<Malformed> {};

// Each fault costs the whole file: every location gets an empty list, so the track runs empty
// rather than with half a level, and the log says which file, which segment and what.
TEST_P(SegmentLoaderRefuses, AMalformedSegmentWithAnErrorAndEmptyLists) {
    SegmentLevel level;
    level.WriteTiles(kTiles);
    // The good segment takes index 0, which is why the error must speak of Segments[1]. It also
    // shows that a valid neighbour is dropped along with the bad one.
    level.WriteSegments(SegmentsFile({Segment("Good"), GetParam().Text}));
    ZQTileLoader::Load("ServerData_tiles");
    EXPECT_FALSE(level.Segments.LoadNonStatic("ServerData_segments"));

    // If the check fails, the last log line is printed to show what was said instead. The empty
    // test comes first because back() on an empty list is undefined.
    EXPECT_TRUE(level.LoggedError({kSegmentsPath, R"(Segments[1] "Bad")", GetParam().Error}))
        << (level.Game.LogLines().empty() ? "" : level.Game.LogLines().back().Text);
    for (SegmentSpawnLoc location : kHandedOver) EXPECT_THAT(NamesAt(location), IsEmpty());
}

// Indices in the messages count from zero, so "Bandstand", the second tile, is Tiles[1]. Empty
// text for a required number is reported as missing, just like an absent key. Location names are
// matched by case, so "park" is not Park.
INSTANTIATE_TEST_SUITE_P(
    SegmentLoader, SegmentLoaderRefuses,
    testing::Values(Malformed{Segment("Bad", "", R"("Lamp Row", "Bandstand")"),
                              R"("Tiles[1]" names no loaded tile: "Bandstand")"},
                    Malformed{Segment("Bad", R"(, "TimeUntilNextAllowed": "")"),
                              R"("TimeUntilNextAllowed" is missing)"},
                    Malformed{R"({"Name": "Bad", "Tiles": [], "MaxSpawnDistance": "1",
                      "TimeUntilNextAllowed": "0"})",
                              R"("MinSpawnDistance" is missing)"},
                    Malformed{Segment("Bad", R"(, "MaxSpawnDistance": "lots")"),
                              R"("MaxSpawnDistance" is not a decimal number: "lots")"},
                    Malformed{Segment("Bad", R"(, "location": "park")"),
                              R"("location" names no member: "park")"}));

TEST(SegmentLoader, WithoutTilesEverySegmentThatNamesOneFailsAndTheTrackRunsEmpty) {
    LevelFixture level;
    // "Straight" is not a tile type, so the tile load fails and "Lamp Row" never becomes
    // available. The segment itself is well formed and fails only because of that.
    level.WriteTiles(R"({"Tiles": [{"Name": "Lamp Row", "Type": "Straight"}]})");
    level.WriteSegments(SegmentsFile({Segment("Lamps")}));
    ZQTileLoader::Load("ServerData_tiles");
    ZQSegmentLoader::Load("ServerData_segments");
    EXPECT_TRUE(level.LoggedError({"ZQTileLoader", R"("Type" names no member: "Straight")"}));
    EXPECT_TRUE(level.LoggedError({"ZQSegmentLoader", R"(names no loaded tile: "Lamp Row")"}));
    // The entries must exist even after a failure; the lists are empty rather than absent.
    EXPECT_EQ(WZSegmentManager::Segments.size(), kHandedOver.size());
    for (SegmentSpawnLoc location : kHandedOver) EXPECT_THAT(NamesAt(location), IsEmpty());
}

TEST(SegmentLoader, AFileThatWillNotReadLeavesEveryLocationEmpty) {
    SegmentLevel level;
    level.Load(SegmentsFile({Segment("Lamps")}));
    // Cut off inside the array, so the file is there but does not parse; "Missing" covers the file
    // that does not exist.
    level.Game.WriteResource("JSON/LevelData/Broken.json", R"({"Segments": [)");
    for (std::string_view file : {"Missing", "Broken"}) {
        // Needed on both rounds: the loader refuses a store that has entries, and the failed load
        // of the first round leaves nine empty lists behind.
        WZSegmentManager::Segments.clear();  // as the editor does before a trial run
        EXPECT_FALSE(level.Segments.LoadNonStatic(file));
        EXPECT_TRUE(level.LoggedError({"ZQSegmentLoader", fmt::format("JSON/LevelData/{}", file)}));
        for (SegmentSpawnLoc location : kHandedOver) EXPECT_THAT(NamesAt(location), IsEmpty());
    }
}

// A missing "Segments" key counts as a level with no segments, not as a fault, so the nine entries
// appear and nothing is logged as an error.
TEST(SegmentLoader, ARootWithoutSegmentsHandsOverEmptyListsWithoutComplaint) {
    SegmentLevel level;
    level.Load(R"({"Version": "1"})");
    EXPECT_FALSE(level.LoggedAnyError());
    EXPECT_EQ(WZSegmentManager::Segments.size(), kHandedOver.size());
}

TEST(SegmentLoader, AStoreThatAlreadyHoldsSegmentsKeepsThemWhole) {
    SegmentLevel level;
    level.Load(SegmentsFile({Segment("First", R"(, "location": "Park")")}));
    // A second load without the editor's reset would otherwise mix two levels.
    WZSegmentManager::Segments.erase(SegmentSpawnLoc::City);
    // Set to true so that the last check can show that a refused load leaves the sorted lists
    // valid.
    WZSegmentManager::HasSortedLists = true;
    // The new segment belongs to City, the one location just made free. A loader that checked
    // places only as it filled them could store it before meeting the others.
    level.WriteSegments(SegmentsFile({Segment("Second", R"(, "location": "City")")}));
    EXPECT_FALSE(level.Segments.LoadNonStatic("ServerData_segments"));

    // City2 holds no segments after the first load, yet its entry alone is enough for a refusal.
    EXPECT_TRUE(level.LoggedError({kSegmentsPath, "already holds City2"}));
    // City is still absent, so the loader refused before it wrote anything.
    EXPECT_FALSE(WZSegmentManager::Segments.contains(SegmentSpawnLoc::City));
    EXPECT_EQ(NamesAt(SegmentSpawnLoc::Park), (Names{"First"}));
    EXPECT_TRUE(WZSegmentManager::HasSortedLists);
}

// Empty text is a valid answer, Anywhere, while an unknown name gives nullopt. The match is exact:
// "fromPark2" fails on its first letter alone.
TEST(SegmentLoader, GetSpawnLocFromNameTakesEmptyTextForAnywhere) {
    EXPECT_EQ(ZQSegmentLoader::GetSpawnLocFromName(""), SegmentSpawnLoc::Anywhere);
    EXPECT_EQ(ZQSegmentLoader::GetSpawnLocFromName("FromPark2"), SegmentSpawnLoc::FromPark2);
    EXPECT_EQ(ZQSegmentLoader::GetSpawnLocFromName("fromPark2"), std::nullopt);
}

}  // namespace
}  // namespace track_test
