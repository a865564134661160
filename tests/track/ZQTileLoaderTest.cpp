/*
 * Feeds JSON tile files to the tile loader and checks the dictionary, the return value and the log
 * it leaves behind. Most tests build a LevelFixture, write a file of one or more tile texts, call
 * Load and then look tiles up by name in the static list. Some files must load without an error,
 * with full, empty or oddly written values; others hold a fault that must end the load or cannot
 * be read at all. The fixture has to exist before the load, because without a loader in the scene
 * the list is null.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/REMain.h"
#include "track/LevelFixture.h"
#include "track/ZQTileLoader.h"

namespace track_test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Load is given only the last part of this path, yet the error line must carry the folder as well.
constexpr std::string_view kTilesPath = "JSON/LevelData/ServerData_tiles";

// A tile as the level editor writes one: every value a string, numbers with two decimals.
constexpr std::string_view kParkTile = R"({
    "Name": "Park Bench Dodge", "Type": "Run", "CameraEffect": "none",
    "CoinLocations": ["0.00,0.50,4.00", "1.50, 0.50, 8.00"],
    "CoinCurveData": [{"Position": "-1.50,0.00,20.00", "MinCoins": "4", "MaxCoins": "9",
                       "FromCenter": "True", "JumpType": "RAMP", "CurrentSpeed": "0.40"}],
    "Powerups": [{"type": "Magnet", "chance": "35.50", "UseGlobalChance": "false",
                  "location": "1.50,0.80,30.00"}],
    "Obstacles": [{"type": "BENCH", "animation": "HIT_JUMP", "hitSound": "WOOD",
                   "idleSound": "BUS_MOVING", "locationNodes": ["0.00,0.00,12.00", "1.50,0.00,12.00"],
                   "rotationNodes": ["0.00,90.00,0.00"], "activationDistance": "30.00",
                   "rotationActivationDistance": "25.00", "wrapMode": "PingPong",
                   "speed": "2.00", "rotationSpeed": "3.00", "CoinLocations": ["0.00,1.20,0.00"],
                   "CoinSetData": "ignored", "scale": "1.00"}]
})";

// A tile with nothing in it but what is required.
constexpr std::string_view kBareTile = R"({"Name": "Bare", "Type": "CrossRoad"})";

// Joins the tile texts with commas inside a root object. The doubled braces are fmt's escape for
// single ones, so two tiles A and B give {"Version": "1", "Tiles": [A,B]}.
std::string TilesFile(std::initializer_list<std::string_view> tiles) {
    return fmt::format(R"({{"Version": "1", "Tiles": [{}]}})", fmt::join(tiles, ","));
}

// A failed expectation is recorded but does not stop the test; at() then throws on the missing
// name, so no tile is read that is not there. The result refers to the tile the dictionary holds
// and is no copy, so it lasts only as long as that tile does.
const ZQTile& TileNamed(const std::string& name) {
    const ZQTileLoader::TileDictionary& tiles = *ZQTileLoader::tileList();
    EXPECT_TRUE(tiles.contains(name)) << name;
    return *tiles.at(name);
}

TEST(TileLoader, ReadsEveryPartOfATileAsTheEditorWritesIt) {
    LevelFixture level;
    level.WriteTiles(TilesFile({kParkTile, kBareTile}));
    ZQTileLoader::Load("ServerData_tiles");

    // The obstacle also has the keys CoinSetData and scale, which none of the checks below look
    // for; their presence must not count as an error.
    EXPECT_FALSE(level.LoggedAnyError());
    ASSERT_EQ(ZQTileLoader::tileList()->size(), 2u);
    const ZQTile& tile = TileNamed("Park Bench Dodge");
    EXPECT_EQ(tile.Type, enCellType::Run);
    // The second location has blanks after its commas and must read just like the compact first
    // one.
    EXPECT_THAT(tile.CoinLocations,
                ElementsAre(engine::Vec3{0, 0.5f, 4}, engine::Vec3{1.5f, 0.5f, 8}));

    // ASSERT ends the test on a wrong count, because the next line indexes element 0 without a
    // bounds check.
    ASSERT_EQ(tile.CoinCurves.size(), 1u);
    const ZQCoinCurveDefinition& curve = tile.CoinCurves[0];
    EXPECT_EQ(curve.Position, (engine::Vec3{-1.5f, 0, 20}));
    EXPECT_EQ(curve.MinCoins, 4);
    EXPECT_EQ(curve.MaxCoins, 9);
    EXPECT_TRUE(curve.FromCenter);
    EXPECT_EQ(curve.JumpType, CoinCurveGenerator::JumpType::RAMP);

    ASSERT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::Magnet);
    EXPECT_THAT(tile.Powerups[0].Chance, FloatEq(35.5f));
    EXPECT_FALSE(tile.Powerups[0].UseGlobalPowerupChance);
    EXPECT_EQ(tile.Powerups[0].Position, (engine::Vec3{1.5f, 0.8f, 30}));

    ASSERT_EQ(tile.Obstacles.size(), 1u);
    const WZObstacleDefinition& bench = tile.Obstacles[0];
    EXPECT_EQ(bench.Type, WZObstacleType::BENCH);
    EXPECT_EQ(bench.animationToPlay, WZObstacleDefinition::AnimationType::HIT_JUMP);
    EXPECT_EQ(bench.hitSoundToPlay, WZObstacleDefinition::HitSound::WOOD);
    EXPECT_EQ(bench.idleSoundToPlay, WZObstacleDefinition::IdleSound::BUS_MOVING);
    EXPECT_THAT(bench.PositionNodes,
                ElementsAre(engine::Vec3{0, 0, 12}, engine::Vec3{1.5f, 0, 12}));
    EXPECT_THAT(bench.RotationNodes, ElementsAre(engine::Vec3{0, 90, 0}));
    EXPECT_EQ(bench.MovementActivationDistance, 30);
    EXPECT_EQ(bench.RotationActivationDistance, 25);
    EXPECT_EQ(bench.NodeWrapMode, ObstacleWrapMode::PingPong);
    EXPECT_EQ(bench.MovementSpeed, 2);
    EXPECT_EQ(bench.RotationSpeed, 3);
    EXPECT_THAT(bench.CoinLocations, ElementsAre(engine::Vec3{0, 1.2f, 0}));

    // The bare tile comes after the full one in the file, so its empty lists also show that
    // nothing is carried over from the tile before.
    const ZQTile& bare = TileNamed("Bare");
    EXPECT_EQ(bare.Type, enCellType::CrossRoad);
    EXPECT_TRUE(bare.CoinLocations.empty() && bare.CoinCurves.empty() && bare.Powerups.empty() &&
                bare.Obstacles.empty());
}

// Values without a default, such as the types, JumpType, the activation distances and the speed,
// are filled in here, since leaving one out ends the load. The rest are empty texts or absent
// keys, which must load silently.
TEST(TileLoader, EmptyValuesTakeTheirDefaults) {
    LevelFixture level;
    level.WriteTiles(TilesFile({R"({
        "Name": "", "Type": "CoinBurst",
        "CoinCurveData": [{"Position": "", "MinCoins": "", "MaxCoins": "", "FromCenter": "",
                           "JumpType": "SPRING"},
                          {"MinCoins": "15", "MaxCoins": "3", "JumpType": "STANDARD"}],
        "Powerups": [{"type": "DoubleJump", "chance": "", "UseGlobalChance": "", "location": ""}],
        "Obstacles": [{"type": "POND", "animation": "", "hitSound": "", "idleSound": "",
                       "activationDistance": "0", "rotationActivationDistance": "0",
                       "wrapMode": "", "speed": "0"}]
    })"}));
    ZQTileLoader::Load("ServerData_tiles");

    EXPECT_FALSE(level.LoggedAnyError());
    const ZQTile& tile = TileNamed("");  // an empty name is a name like any other
    ASSERT_EQ(tile.CoinCurves.size(), 2u);
    EXPECT_EQ(tile.CoinCurves[0].Position, engine::Vec3{0});
    // Empty counts fall back to 6 and 12, not to 0, so a default cannot be mistaken for a number
    // that was written.
    EXPECT_EQ(tile.CoinCurves[0].MinCoins, 6);
    EXPECT_EQ(tile.CoinCurves[0].MaxCoins, 12);
    EXPECT_FALSE(tile.CoinCurves[0].FromCenter);
    // Counts the wrong way round are the author's to mend; the loader keeps them.
    EXPECT_EQ(tile.CoinCurves[1].MinCoins, 15);
    EXPECT_EQ(tile.CoinCurves[1].MaxCoins, 3);

    const ZQPowerupDefinition& slot = tile.Powerups.at(0);
    // An empty chance means 100 and an empty UseGlobalChance means true, the opposite of the coin
    // curve's FromCenter, where empty means false.
    EXPECT_EQ(slot.Chance, 100);
    EXPECT_TRUE(slot.UseGlobalPowerupChance);
    EXPECT_EQ(slot.Position, engine::Vec3{0});

    const WZObstacleDefinition& pond = tile.Obstacles.at(0);
    EXPECT_EQ(pond.animationToPlay, WZObstacleDefinition::AnimationType::DEFAULT);
    EXPECT_EQ(pond.hitSoundToPlay, WZObstacleDefinition::HitSound::DEFAULT);
    EXPECT_EQ(pond.idleSoundToPlay, WZObstacleDefinition::IdleSound::DEFAULT);
    // Empty text gives Once. The enum also has a member called Default, but that one is chosen
    // only when the file names it.
    EXPECT_EQ(pond.NodeWrapMode, ObstacleWrapMode::Once);
    EXPECT_TRUE(pond.PositionNodes.empty() && pond.RotationNodes.empty());
    EXPECT_EQ(pond.RotationSpeed, 1);  // no key at all
}

// An obstacle with all its required values, and `extra` keys after them.
std::string Obstacle(std::string_view extra) {
    // The extra text lands straight after the last required value, so it must be empty or begin
    // with a comma; without the comma the whole file would not parse.
    return fmt::format(R"({{"type": "HYDRANT", "activationDistance": "10",
                          "rotationActivationDistance": "10", "speed": "1"{}}})",
                       extra);
}

// Callers name each tile by the index of its case. That keeps the names unique, which the loader
// insists on, and leads from a loaded tile back to its case.
std::string TileWithObstacle(std::string_view name, std::string_view extra) {
    return fmt::format(R"({{"Name": "{}", "Type": "Run", "Obstacles": [{}]}})", name,
                       Obstacle(extra));
}

// A missing key gives 1, while a key that is present but empty or unreadable gives 0 without an
// error. That differs from chance or activationDistance, where unreadable text ends the load.
TEST(TileLoader, OnlyThePresenceOfARotationSpeedDecidesItsDefault) {
    struct Case {
        std::string_view Extra;
        float Speed;
    };
    const Case cases[] = {
        {"", 1.0f},
        {R"(, "rotationSpeed": "")", 0.0f},
        {R"(, "rotationSpeed": "2.5")", 2.5f},
        {R"(, "rotationSpeed": "quickly")", 0.0f},  // and the load goes on
        {R"(, "rotationSpeed": 4)", 4.0f},          // an unquoted number reads as its text
    };
    LevelFixture level;
    std::vector<std::string> tiles;
    // The name is the list's size before the new tile is added, so the five cases become tiles "0"
    // to "4" and a single load serves them all.
    for (const Case& c : cases)
        tiles.push_back(TileWithObstacle(std::to_string(tiles.size()), c.Extra));
    level.WriteTiles(fmt::format(R"({{"Tiles": [{}]}})", fmt::join(tiles, ",")));
    ZQTileLoader::Load("ServerData_tiles");

    EXPECT_FALSE(level.LoggedAnyError());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(TileNamed(std::to_string(i)).Obstacles.at(0).RotationSpeed, cases[i].Speed)
            << cases[i].Extra;
}

// Each case adds one unusual form to an otherwise valid obstacle and brings its own predicate,
// because the cases look at different fields.
TEST(TileLoader, AcceptsTheTextFormsTheEditorAndAuthorsUse) {
    struct Case {
        std::string_view Extra;
        std::function<bool(const WZObstacleDefinition&)> Holds;
    };
    using Mode = ObstacleWrapMode;
    // Clamp is a second spelling of Once, while ClampForever is a mode of its own.
    const Case cases[] = {
        {R"(, "wrapMode": "Clamp")", [](auto& o) { return o.NodeWrapMode == Mode::Once; }},
        {R"(, "wrapMode": "Default")", [](auto& o) { return o.NodeWrapMode == Mode::Default; }},
        {R"(, "wrapMode": "ClampForever")",
         [](auto& o) { return o.NodeWrapMode == Mode::ClampForever; }},
        {R"(, "wrapMode": "Loop")", [](auto& o) { return o.NodeWrapMode == Mode::Loop; }},
        {R"(, "locationNodes": ["1.00, 2.00 ,3.00"])",
         [](auto& o) {
             // Blanks on either side of a number are dropped.
             return o.PositionNodes.at(0) == engine::Vec3{1, 2, 3};
         }},
        {R"(, "locationNodes": ["1,2,3,4"])",
         [](auto& o) {
             // A fourth number is ignored, whereas fewer than three are refused.
             return o.PositionNodes.at(0) == engine::Vec3{1, 2, 3};
         }},
        {R"(, "locationNodes": [" +1.5e1,-.5,7."])",
         [](auto& o) {
             // A leading blank, a plus sign, an exponent and a point with digits on one side only
             // are all accepted: +1.5e1 is 15, -.5 is -0.5 and 7. is 7.
             return o.PositionNodes.at(0) == engine::Vec3{15, -0.5f, 7};
         }},
        {R"(, "rotationNodes": "1,2,3")",  // a text where a list belongs is no list
         [](auto& o) { return o.RotationNodes.empty(); }},
        {R"(, "CoinLocations": {"x": "1"})", [](auto& o) { return o.CoinLocations.empty(); }},
    };
    LevelFixture level;
    std::vector<std::string> tiles;
    for (const Case& c : cases)
        tiles.push_back(TileWithObstacle(std::to_string(tiles.size()), c.Extra));
    // Coin curves are read with the same tolerance: TRUE in capitals counts as true, blanks around
    // a value are dropped, and an unquoted negative count is kept as it stands. The tile's name
    // must differ from the numbered ones.
    tiles.push_back(R"({"Name": "Curves", "Type": "Run", "CoinCurveData": [
        {"FromCenter": "TRUE", "MinCoins": " +3 ", "JumpType": "STANDARD"},
        {"FromCenter": " false ", "MaxCoins": -2, "JumpType": "STANDARD"}]})");
    level.WriteTiles(fmt::format(R"({{"Tiles": [{}]}})", fmt::join(tiles, ",")));
    ZQTileLoader::Load("ServerData_tiles");

    EXPECT_FALSE(level.LoggedAnyError());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(cases[i].Holds(TileNamed(std::to_string(i)).Obstacles.at(0))) << cases[i].Extra;
    const ZQTile& curves = TileNamed("Curves");
    EXPECT_TRUE(curves.CoinCurves.at(0).FromCenter);
    EXPECT_EQ(curves.CoinCurves.at(0).MinCoins, 3);
    EXPECT_FALSE(curves.CoinCurves.at(1).FromCenter);
    EXPECT_EQ(curves.CoinCurves.at(1).MaxCoins, -2);
}

// One bad tile with the fragments its error line must contain. Record says where the tile stands:
// its index is 1 because a good tile comes first. A case whose tile is not called Bad has to give
// its own Record.
struct Malformed {
    std::string_view Tile;   // follows a good tile
    std::string_view Error;  // what the error line says of it
    std::string_view Record = R"(Tiles[1] "Bad")";
};

// Names each case by what it should be refused for.
void PrintTo(const Malformed& c, std::ostream* out) { *out << c.Error; }

// Only carries the parameter; the test body builds its own LevelFixture, so no state passes from
// one case to the next through this class.
class TileLoaderRefuses : public testing::TestWithParam<Malformed> {};

// Each fault stops the load at its tile: the good tile before it stays, the bad one and every
// later one are left out, and the log says which file, which tile and what.
TEST_P(TileLoaderRefuses, AMalformedTileWithAnErrorKeepingOnlyTheTilesBeforeIt) {
    LevelFixture level;
    // The bad tile stands between two good ones. A loader that merely skipped it would end with
    // two tiles, so the size of 1 checked below proves that loading stopped there.
    level.WriteTiles(
        TilesFile({kBareTile, GetParam().Tile, R"({"Name": "After", "Type": "Run"})"}));
    // Called on the loader itself for its result, which must be false even though one tile has
    // been kept.
    EXPECT_FALSE(level.Tiles.LoadNonStatic("ServerData_tiles"));
    ASSERT_EQ(ZQTileLoader::tileList()->size(), 1u);
    // In the duplicate name case the second Bare is a Run tile, so CrossRoad here shows that the
    // earlier tile was not overwritten.
    EXPECT_EQ(TileNamed("Bare").Type, enCellType::CrossRoad);
    // On failure the last log line is printed as a hint. The emptiness test guards back(), which
    // is undefined on an empty list.
    EXPECT_TRUE(level.LoggedError({kTilesPath, GetParam().Record, GetParam().Error}))
        << (level.Game.LogLines().empty() ? "" : level.Game.LogLines().back().Text);
}

// These cases mark where tolerance ends. Member names must match in case, so "run" is not Run; a
// count must be whole, so 6.5 is refused; truth values are the words true and false, not 1 or yes;
// decimals take a point and neither inf nor hexadecimal. Faults inside a list also give the
// entry's index, as in Powerups[0]. The case with parentheses needs the longer raw string
// delimiter, as its text contains the two characters that would end a plain one.
INSTANTIATE_TEST_SUITE_P(
    TileLoader, TileLoaderRefuses,
    testing::Values(
        Malformed{R"({"Name": "Bad"})", R"("Type" is missing)"},
        Malformed{R"({"Name": "Bad", "Type": "run"})", R"("Type" names no member: "run")"},
        Malformed{R"({"Name": "Bad", "Type": 1})", R"("Type" names no member: "1")"},
        Malformed{R"({"Name": "Bad", "Type": "Run", "CoinLocations": ["1,2"]})",
                  R"("CoinLocations[0]" is not three numbers between commas: "1,2")"},
        Malformed{R"({"Name": "Bad", "Type": "Run", "CoinLocations": ["1,2,3", ""]})",
                  R"("CoinLocations[1]" is missing)"},
        Malformed{R"x({"Name": "Bad", "Type": "Run", "CoinLocations": ["(1,2,3)"]})x",
                  "is not three numbers"},
        Malformed{R"({"Name": "Bad", "Type": "Run", "CoinCurveData": [{"MinCoins": "6"}]})",
                  R"(CoinCurveData[0]: "JumpType" is missing)"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "CoinCurveData": [{"MinCoins": "6.5", "JumpType": "RAMP"}]})",
                  R"("MinCoins" is not a whole number: "6.5")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "CoinCurveData": [{"FromCenter": "1", "JumpType": "RAMP"}]})",
                  R"("FromCenter" is neither true nor false: "1")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "CoinCurveData": [{"FromCenter": "yes", "JumpType": "RAMP"}]})",
                  R"("FromCenter" is neither true nor false: "yes")"},
        Malformed{R"({"Name": "Bad", "Type": "Run", "Powerups": [{"chance": "50"}]})",
                  R"(Powerups[0]: "type" is missing)"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Powerups": [{"type": "Magnet", "chance": "12,5"}]})",
                  R"("chance" is not a decimal number: "12,5")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Powerups": [{"type": "Magnet", "chance": "inf"}]})",
                  R"("chance" is not a decimal number: "inf")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Powerups": [{"type": "Magnet", "chance": "0x10"}]})",
                  R"("chance" is not a decimal number: "0x10")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "HYDRANT", "activationDistance": "10",
                                     "rotationActivationDistance": "10"}]})",
                  R"(Obstacles[0]: "speed" is missing)"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "HYDRANT", "activationDistance": "near",
                                     "rotationActivationDistance": "10", "speed": "1"}]})",
                  R"("activationDistance" is not a decimal number: "near")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "Hydrant", "activationDistance": "10",
                                     "rotationActivationDistance": "10", "speed": "1"}]})",
                  R"("type" names no member: "Hydrant")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "HYDRANT", "activationDistance": "10",
                                     "rotationActivationDistance": "10", "speed": "1",
                                     "wrapMode": "pingpong"}]})",
                  R"("wrapMode" names no member: "pingpong")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "HYDRANT", "animation": "Hit_Large",
                                     "activationDistance": "10",
                                     "rotationActivationDistance": "10", "speed": "1"}]})",
                  R"("animation" names no member: "Hit_Large")"},
        Malformed{R"({"Name": "Bad", "Type": "Run",
                      "Obstacles": [{"type": "HYDRANT", "activationDistance": "10",
                                     "rotationActivationDistance": "10", "speed": "1",
                                     "locationNodes": ["0,0,x"]}]})",
                  R"("locationNodes[0]" is not three numbers between commas: "0,0,x")"},
        Malformed{R"({"Name": "Bare", "Type": "Run"})", "an earlier tile has that name",
                  R"(Tiles[1] "Bare")"}));

TEST(TileLoader, AFileThatWillNotReadIsReportedAndLoadsNoTiles) {
    LevelFixture level;
    // Tile A is complete, but the text breaks off inside the list. A reader that stored tiles as
    // it met them would have kept it.
    level.Game.WriteResource("JSON/LevelData/Broken.json",
                             R"({"Tiles": [{"Name": "A", "Type": "Run"},)");
    ZQTileLoader::Load("Missing");
    // The list is empty but not null, because a loader is in the scene; a failed load leaves no
    // tiles rather than no list.
    EXPECT_TRUE(ZQTileLoader::tileList()->empty());
    EXPECT_TRUE(
        level.LoggedError({"ZQTileLoader", "JSON/LevelData/Missing", "no such text resource"}));

    ZQTileLoader::Load("Broken");  // nothing is read from text that does not parse whole
    EXPECT_TRUE(ZQTileLoader::tileList()->empty());
    EXPECT_TRUE(level.LoggedError({"ZQTileLoader", "JSON/LevelData/Broken", "parse error"}));
}

TEST(TileLoader, ARootWithoutTilesLoadsNothingAndSaysNothing) {
    LevelFixture level;
    // The three files have no Tiles key, a Tiles value that is not a list, and a root that is not
    // an object. All of them parse, so each counts as a successful load of zero tiles, unlike a
    // file that cannot be read.
    const std::pair<std::string_view, std::string_view> files[] = {
        {"NoTiles", R"({"Version": 1})"}, {"TextTiles", R"({"Tiles": "none"})"}, {"List", "[]"}};
    for (const auto& [file, text] : files) {
        level.Game.WriteResource(fmt::format("JSON/LevelData/{}.json", file), text);
        EXPECT_TRUE(level.Tiles.LoadNonStatic(file));
        EXPECT_TRUE(ZQTileLoader::tileList()->empty());
    }
    EXPECT_FALSE(level.LoggedAnyError());
}

TEST(TileLoader, InTestingModeReadsTheEditorsFileWhateverTheName) {
    LevelFixture level;
    level.WriteTiles(TilesFile({kBareTile}));
    REMain::IsInTestingMode = true;

    // A resource with this name exists and holds one tile, so the empty list shows that the loader
    // does not fall back to it when the in-memory file is absent.
    ZQTileLoader::Load("ServerData_tiles");
    EXPECT_TRUE(ZQTileLoader::tileList()->empty());
    EXPECT_TRUE(level.LoggedError({"tempeditorfile_tiles.json", "no such in-memory file"}));

    Tolvane::IO::ZQFile::WriteAllText("tempeditorfile_tiles.json", TilesFile({kParkTile}));
    // No resource has this name, so the tile found afterwards can only have come from the
    // in-memory file.
    ZQTileLoader::Load("no file of this name");
    EXPECT_EQ(ZQTileLoader::tileList()->size(), 1u);
    EXPECT_TRUE(ZQTileLoader::tileList()->contains("Park Bench Dodge"));
}

// A plain GameRig stands in for the LevelFixture here. The file is written all the same, so that
// the null list is due to the absent loader and not to an absent file.
TEST(TileLoader, WithoutALoaderInTheSceneLoadingDoesNothing) {
    rig::GameRig game;
    game.WriteResource("JSON/LevelData/ServerData_tiles.json", TilesFile({kBareTile}));
    ZQTileLoader::Load("ServerData_tiles");
    EXPECT_EQ(ZQTileLoader::tileList(), nullptr);
}

// The converters are static and work without a loader or a game. An empty result stands for text
// that cannot be read, and it is up to the caller whether that is an error.
TEST(TileLoader, TheConvertersReadOneValueAsTheLoaderDoes) {
    EXPECT_EQ(ZQTileLoader::GetWrapModeFromName(""), ObstacleWrapMode::Once);
    EXPECT_EQ(ZQTileLoader::GetWrapModeFromName("PingPong"), ObstacleWrapMode::PingPong);
    EXPECT_EQ(ZQTileLoader::GetWrapModeFromName("pingPong"), std::nullopt);
    EXPECT_EQ(ZQTileLoader::GetObstacleTypeFromName("TREE_BRANCH_FLIPPED"),
              WZObstacleType::TREE_BRANCH_FLIPPED);
    // Empty text has a default for the wrap mode but none for the tile type, which matches Type
    // being a required key.
    EXPECT_EQ(ZQTileLoader::GetTileTypeFromName(""), std::nullopt);
    EXPECT_EQ(ZQTileLoader::GetVectorFromString("0.00, 1.25 ,-3.50"),
              (engine::Vec3{0, 1.25f, -3.5f}));
    // A gap between commas is not read as zero.
    EXPECT_EQ(ZQTileLoader::GetVectorFromString("1,,3"), std::nullopt);
    // The converter has no default for empty text, although an empty Position in a coin curve
    // loads as zero: that default belongs to the field.
    EXPECT_EQ(ZQTileLoader::GetVectorFromString(""), std::nullopt);
}

// A level is loaded first so that the tile can be looked for in a list that really has entries.
TEST(StraightEmpty, IsABareRunTileThatNoLoaderHolds) {
    LevelFixture level;
    level.WriteTiles(TilesFile({kBareTile}));
    ZQTileLoader::Load("ServerData_tiles");
    const ZQTile& straight = *ZQTile::StraightEmpty();
    EXPECT_EQ(straight.Name, "Straight empty");
    EXPECT_EQ(straight.Type, enCellType::Run);
    EXPECT_TRUE(straight.CoinLocations.empty() && straight.CoinCurves.empty() &&
                straight.Powerups.empty() && straight.Obstacles.empty());
    EXPECT_FALSE(ZQTileLoader::tileList()->contains("Straight empty"));
    // Both calls must give the same tile, not two equal copies, so code may recognise it by
    // comparing what the call returns.
    EXPECT_EQ(ZQTile::StraightEmpty(), ZQTile::StraightEmpty());
}

}  // namespace
}  // namespace track_test
