/*
 * Checks how the records of a tile are written, read, copied and marked as changed. Reading is
 * lenient for most single values, which fall back or become zero, and strict for vectors, which
 * throw; a tile then drops an obstacle that threw but lets an error in its own coin sets through.
 * Coin sets and curves work out their coin positions from their own values, and sets also from the
 * static coin settings, whose change event they listen to. Tests that touch those settings use a
 * fixture that puts them back.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/RESettings.h"
#include "editor/level/RETileData.h"
#include "editor/util/REUtility.h"

namespace {

using engine::Vec3;
using JSON = REUtility::JSONParsing;
using nlohmann::json;
using testing::ElementsAre;

// Compares each component to within 0.0001, since computed coin positions are rarely exact floats.
// The empty description lets the library word the failure from the matcher's name.
MATCHER_P(Near, expected, "") {
    return glm::all(glm::lessThan(glm::abs(arg - expected), Vec3{1e-4f}));
}

// Broken JSON text throws here before any record is made, so a slip in a test's text is not taken
// for a lenient read.
std::unique_ptr<RETileData> ReadTile(std::string_view text) {
    return RETileData::CreateFromJSONNode(json::parse(text));
}

TEST(LevelRecords, NewRecordsAreWrittenAsTheLevelFilesHaveThem) {
    EXPECT_EQ(REObstacleData{}.ConstructJSONString(),
              R"({"type":"BARRICADE","locationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],)"
              R"("rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"CoinLocations":[],)"
              R"("CoinSetData":[],"scale":1,"activationDistance":0,)"
              R"("rotationActivationDistance":0,"wrapMode":"","speed":1,"rotationSpeed":1,)"
              R"("animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"})");
    EXPECT_EQ(REPowerupData{}.ConstructJSONString(),
              R"({"type":"Invincibility","chance":"100","location":"0.00,0.00,0.00",)"
              R"("UseGlobalChance":"False"})");
    const RECoinSetData set;
    // The editor's form holds the values a set is made from, and the form below lists the finished
    // coin positions.
    EXPECT_EQ(set.ConstructEditorJSONString(),
              R"({"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00",)"
              R"("YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"})");
    // Four coins share a length of 8 over three gaps, so each gap is 8 / 3: z runs 0.00, 2.67,
    // 5.33, 8.00.
    EXPECT_EQ(set.ConstructJSONString(),
              R"("0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00")");
    EXPECT_EQ(RECoinCurveData{}.ConstructJSONString(),
              R"({"Position":"0.00,0.50,0.00","CurrentSpeed":"0.3","MinCoins":"6",)"
              R"("MaxCoins":"12","JumpType":"STANDARD","FromCenter":"False"})");
    RETileData tile;
    tile.Name = "New Tile 0";
    EXPECT_EQ(tile.ConstructJSONString(),
              R"({"Name":"New Tile 0","Type":"StartTile","Powerups":[],"Obstacles":[],)"
              R"("CoinLocations":[],"CoinSetData":[],"CoinCurveData":[],"CameraEffect":""})");
}

TEST(LevelRecords, ValuesAreWrittenInTheFilesOwnForms) {
    EXPECT_EQ(JSON::Vec3ToJSON({0, 0, 0}), R"("0.00,0.00,0.00")");
    EXPECT_EQ(JSON::Vec3ToJSON({-1.5f, 20, 0.25f}), R"("-1.50,20.00,0.25")");
    // A value that rounds to zero loses its sign too, so no "-0.00" gets into the files.
    EXPECT_EQ(JSON::Vec3ToJSON({-0.001f, 0, 0}), R"("0.00,0.00,0.00")");
    // The forms keep up to seven significant digits: 12345678 is rounded to 1.234568E+07. Small
    // values stay plain down to 0.0001, while 0.00001 takes an exponent of at least two digits.
    for (const auto& [value, text] :
         {std::pair{0.3f, "0.3"}, std::pair{12.0f, "12"}, std::pair{0.5f, "0.5"},
          std::pair{1e-5f, "1E-05"}, std::pair{12.5f, "12.5"}, std::pair{-2.5f, "-2.5"},
          std::pair{0.0001f, "0.0001"}, std::pair{-0.0f, "0"},
          std::pair{12345678.0f, "1.234568E+07"}})
        EXPECT_EQ(JSON::GeneralNumber(value), text) << value;

    // The calls append to the text, so it is cleared between them. Text and flags come out quoted
    // and whole numbers bare.
    std::string builder;
    JSON::AppendKeyValueJSONPair("Name", "A", builder);
    EXPECT_EQ(builder, R"("Name":"A")");
    builder.clear();
    JSON::AppendKeyValueJSONPair("ShouldTest", true, builder);
    EXPECT_EQ(builder, R"("ShouldTest":"True")");
    builder.clear();
    JSON::AppendKeyValueJSONPair("MaxPolyCount", -3, builder);
    EXPECT_EQ(builder, R"("MaxPolyCount":-3)");
}

TEST(LevelRecords, AnyNameGivesValidJsonThatReadsBack) {
    // Quotes, backslashes, line breaks and control characters have to be escaped on writing, or
    // the parse in ReadTile would throw. The last name checks that text beyond ASCII survives.
    for (const std::string& name : std::vector<std::string>{
             R"(Bob's "big" jump)", R"(C:\tiles\one)", "two\nlines\ttab", "bell\x07", "Grüße"}) {
        RETileData tile;
        tile.Name = name;
        tile.CameraEffect = name;
        const auto back = ReadTile(tile.ConstructJSONString());
        EXPECT_EQ(back->Name, name);
        EXPECT_EQ(back->CameraEffect, name);
    }
}

TEST(LevelRecords, VectorsReadStrictlyAndNumbersLeniently) {
    EXPECT_EQ(JSON::JSONToVec3("1.5,2,-3"), (Vec3{1.5f, 2, -3}));
    // Numbers after the third are ignored, while too few numbers or one that can't be read throw.
    EXPECT_EQ(JSON::JSONToVec3("1,2,3,4"), (Vec3{1, 2, 3}));
    for (const char* bad : {"", "1,2", "1,x,3"}) EXPECT_THROW(JSON::JSONToVec3(bad), JSON::Error);

    const json node = json::parse(R"({"n":"abc","v":"1,2,3","b":"FALSE","e":""})");
    // The fallback is for a missing key or a null node only. A number that is present but
    // unreadable becomes 0, not 7.
    EXPECT_EQ(JSON::SafeParse(&node, "n", 7.0f), 0.0f);
    EXPECT_EQ(JSON::SafeParse(&node, "missing", 7.0f), 7.0f);
    EXPECT_EQ(JSON::SafeParse(nullptr, "n", 7), 7);
    // False is matched in either case and empty text is false too, but other text such as "abc"
    // counts as true.
    EXPECT_FALSE(JSON::SafeParse(&node, "b", true));
    EXPECT_TRUE(JSON::SafeParse(&node, "n", false));
    EXPECT_FALSE(JSON::SafeParse(&node, "e", true));
    EXPECT_EQ(JSON::SafeParse(&node, "v", Vec3{0}), (Vec3{1, 2, 3}));
    // A vector that is present but unreadable throws even though a fallback is given, unlike the
    // number under the same key.
    EXPECT_THROW(JSON::SafeParse(&node, "n", Vec3{0}), JSON::Error);
}

TEST(ObstacleRecord, ReadsItsNodesSoundsAndSpeeds) {
    // One location node serves as both start and end, and of three rotation nodes only the first
    // two are used. The unreadable activation distance becomes 0.
    const REObstacleData one{json::parse(
        R"({"type":"BENCH","locationNodes":["1,0,5"],"rotationNodes":["0,90,0","0,0,0","9,9,9"],
            "speed":"2.5","activationDistance":"x"})")};
    EXPECT_EQ(one.ObsType(), WZObstacleType::BENCH);
    EXPECT_EQ(one.StartPosition(), (Vec3{1, 0, 5}));
    EXPECT_EQ(one.EndPosition(), (Vec3{1, 0, 5}));
    EXPECT_EQ(one.StartRotation(), (Vec3{0, 90, 0}));
    EXPECT_EQ(one.EndRotation(), (Vec3{0}));
    EXPECT_EQ(one.Speed(), 2.5f);
    EXPECT_EQ(one.ActivationDistance(), 0.0f);
    // What the game plays when the level leaves them out, so a round trip changes nothing.
    EXPECT_EQ(one.AnimationOverride(), WZObstacleDefinition::AnimationType::DEFAULT);
    EXPECT_EQ(one.RotationSpeed(), 1.0f);

    const REObstacleData bus{json::parse(
        R"({"type":"BENCH","idleSound":"BUS_MOVING","wrapMode":"PingPong","scale":"3"})")};
    EXPECT_EQ(bus.IdleSound(), WZObstacleDefinition::IdleSound::BUS_MOVING);
    EXPECT_EQ(bus.HitSound(), WZObstacleDefinition::HitSound::DEFAULT);
    const json written = json::parse(bus.ConstructJSONString());
    EXPECT_EQ(written["wrapMode"], "PingPong");
    // The scale is written as 1 whatever was read, here 3.
    EXPECT_EQ(written["scale"], 1);

    // A copy takes over the type and the place, but its rotation speed is back at 1 and it has no
    // coin sets.
    const auto copy = REObstacleData::Duplicate(REObstacleData{json::parse(
        R"({"type":"TREE","rotationSpeed":"4","CoinSetData":[{}],"locationNodes":["0,0,9"]})")});
    EXPECT_EQ(copy->ObsType(), WZObstacleType::TREE);
    EXPECT_EQ(copy->StartPosition(), (Vec3{0, 0, 9}));
    EXPECT_EQ(copy->RotationSpeed(), 1.0f);
    EXPECT_TRUE(copy->CoinSetData.empty());
}

TEST(TileRecord, LeavesOutObstaclesItCannotRead) {
    // Three of the five are dropped: CAR is no known type, TREE has a location of two numbers, and
    // POND has a coin set with an unreadable position. BENCH and HOOP stay in their order, so HOOP
    // is at index 1.
    const auto tile = ReadTile(R"({"Name":"T","Type":"Run","Obstacles":[
        {"type":"BENCH"},{"type":"CAR"},{"type":"TREE","locationNodes":["1,2"]},
        {"type":"POND","CoinSetData":[{"Position":"nope"}]},{"type":"HOOP"}]})");
    ASSERT_EQ(tile->Obstacles.size(), 2u);
    EXPECT_EQ(tile->Obstacles.All()[1]->ObsType(), WZObstacleType::HOOP);
    EXPECT_EQ(tile->Type(), enCellType::Run);
    EXPECT_FALSE(tile->IsDirty());
    // A type has to match as a whole: Runway is not taken for Run and falls back to StartTile.
    EXPECT_EQ(ReadTile(R"({"Name":"T","Type":"Runway"})")->Type(), enCellType::StartTile);
    // An unreadable coin set of the tile itself is not skipped as an obstacle would be; it makes
    // the whole tile fail.
    EXPECT_THROW(ReadTile(R"({"Name":"T","CoinSetData":[{"Position":"1"}]})"), JSON::Error);
}

TEST(PowerupRecord, ReadsEachValueOnItsOwn) {
    const REPowerupData noPlace{json::parse(R"({"type":"Magnet","chance":"35"})")};
    EXPECT_EQ(noPlace.PowType(), PowerUpType::Magnet);
    EXPECT_EQ(noPlace.SpawnChance(), 35.0f);
    EXPECT_EQ(noPlace.Position(), (Vec3{0}));
    // A missing flag reads as true, although a new powerup is written with False.
    EXPECT_TRUE(noPlace.UseGlobalChance());

    // An unknown type falls back to Invincibility without spoiling the values next to it, and the
    // flag is read whatever its case.
    const REPowerupData badType{json::parse(
        R"({"type":"Magnet2","chance":"5","location":"1,2,3","UseGlobalChance":"fAlSe"})")};
    EXPECT_EQ(badType.PowType(), PowerUpType::Invincibility);
    EXPECT_EQ(badType.SpawnChance(), 5.0f);
    EXPECT_EQ(badType.Position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(badType.UseGlobalChance());
    // The game fills a slot without a chance every time; so does the slot after a round trip.
    EXPECT_EQ(REPowerupData{json::parse(R"({"type":"Sprint"})")}.SpawnChance(), 100.0f);

    const REPowerupData global{json::parse(
        R"({"type":"Sprint","chance":"12.5","location":"0,0,0","UseGlobalChance":"True"})")};
    EXPECT_EQ(global.ConstructJSONString(),
              R"({"type":"Sprint","chance":"12.5","location":"0.00,0.00,0.00",)"
              R"("UseGlobalChance":"True"})");
    // A copy does not take over the use of the global chance.
    EXPECT_FALSE(REPowerupData::Duplicate(global)->UseGlobalChance());
}

// The settings are static, so a changed value would carry over into later tests. TearDown also
// runs after a failed assertion, which a reset at the end of the test body would not.
struct CoinSettings : testing::Test {
    void TearDown() override {
        RESettings::CoinLength = 8;
        RESettings::CoinNumberPerSpawn = 4;
    }
};

TEST_F(CoinSettings, CoinSetLaysItsCoinsFromItsOffsetsAndTheGlobalSettings) {
    RECoinSetData set;
    set.SetCurved(true);
    // Curving raises the two middle coins from 0.50 to 1.03 and leaves both ends where they were.
    EXPECT_EQ(set.ConstructJSONString(),
              R"("0.00,0.50,0.00","0.00,1.03,2.64","0.00,1.03,5.30","0.00,0.50,8.00")");
    set.SetCurved(false);
    set.SetXOffset(1.5f);
    EXPECT_THAT(set.CoinPositions().back(), Near(Vec3{1.5f, 0.5f, 8}));

    // The offset is added to the global count of 4. An offset of -4 would leave no coins, so the
    // setter refuses it and keeps 0; -3 leaves one.
    set.SetCoinNumOffset(-4);
    EXPECT_EQ(set.CoinNumOffset(), 0);
    EXPECT_EQ(set.CoinPositions().size(), 4u);
    set.SetCoinNumOffset(-3);
    // One coin stands at the set's start rather than nowhere.
    EXPECT_THAT(set.CoinPositions(), ElementsAre(Near(Vec3{0, 0.5f, 0})));

    set.SetCoinNumOffset(0);
    RESettings::CoinLength = 12;
    // Writing the static fields tells nobody, so the event has to be raised for the sets to lay
    // their coins again.
    RESettings::OnCoinSettingsChanged.Invoke();
    EXPECT_THAT(set.CoinPositions().back(), Near(Vec3{1.5f, 0.5f, 12}));
}

TEST_F(CoinSettings, ReadCoinSetsKeepTheirCountsEvenWithoutCoins) {
    // Reading accepts what the setter refuses: 4 - 4 leaves no coins, and the count of -2 from an
    // offset of -6 is treated as none.
    const RECoinSetData none{json::parse(R"({"CoinNumOffset":"-4","Curved":"True"})")};
    EXPECT_EQ(none.CoinNumOffset(), -4);
    EXPECT_TRUE(none.CoinPositions().empty());
    // A position left out reads as zero, while a new set starts at a height of 0.5.
    EXPECT_EQ(none.Position(), (Vec3{0}));
    const RECoinSetData negative{json::parse(R"({"CoinNumOffset":"-6"})")};
    EXPECT_TRUE(negative.CoinPositions().empty());

    const auto tile = ReadTile(R"({"Name":"T","CoinSetData":[{"CoinNumOffset":"-4"},{}]})");
    const json written = json::parse(tile->ConstructJSONString());
    // The set without coins stays in the file beside the full one, which alone supplies the four
    // locations.
    EXPECT_EQ(written["CoinSetData"].size(), 2u);
    EXPECT_EQ(written["CoinLocations"].size(), 4u);
}

TEST(CoinCurveRecord, PreviewsTheCoinsOfARunAtItsSpeed) {
    struct Case {
        float Speed;
        RECoinCurveData::JumpKind Jump;
        float Length;
        std::size_t Coins;
    };
    using Jump = RECoinCurveData::JumpKind;
    // In these cases the length is the speed times 25 for STANDARD, 62.5 for SPRING and 40 for
    // RAMP, so 0.45 on a spring gives 28.125. The coins come to 20 times the speed: 6 at 0.3, 12
    // at 0.6, and 20 at 1.0, so the maximum of 12 is no upper limit.
    for (const Case& c : {Case{0.3f, Jump::STANDARD, 7.5f, 6}, Case{0.6f, Jump::STANDARD, 15, 12},
                          Case{0.45f, Jump::SPRING, 28.125f, 9}, Case{0.5f, Jump::RAMP, 20, 10},
                          Case{1.0f, Jump::STANDARD, 25, 20}}) {
        RECoinCurveData curve;
        // With the start at zero, the z of the last coin is the length itself.
        curve.SetPosition({0, 0, 0});
        curve.SetJumpType(c.Jump);
        curve.SetCurrentSpeed(c.Speed);
        ASSERT_EQ(curve.CoinPositions().size(), c.Coins) << c.Speed;
        EXPECT_NEAR(curve.CoinPositions().back().z, c.Length, 1e-4) << c.Speed;
    }
    RECoinCurveData centred;
    centred.SetFromCenter(true);
    centred.SetPosition({0, 0, 10});
    // At the default speed of 0.3 the run is 7.5 long, so centring puts 3.75 on either side of 10.
    EXPECT_NEAR(centred.CoinPositions().front().z, 6.25f, 1e-4);
    EXPECT_NEAR(centred.CoinPositions().back().z, 13.75f, 1e-4);

    // No speed means no length to spread coins over; one coin is left, and its place must not
    // become NaN or infinite.
    RECoinCurveData stopped;
    stopped.SetCurrentSpeed(0);
    ASSERT_EQ(stopped.CoinPositions().size(), 1u);
    EXPECT_TRUE(std::isfinite(stopped.CoinPositions()[0].z));
    RECoinCurveData fewerThanNone;
    // A negative minimum with a maximum of 0 must give an empty list, not a negative count turned
    // into a huge size.
    fewerThanNone.SetMinCoins(-5);
    fewerThanNone.SetMaxCoins(0);
    EXPECT_TRUE(fewerThanNone.CoinPositions().empty());
}

TEST(CoinCurveRecord, ReadsAsTheGameDoes) {
    const RECoinCurveData bare{json::parse(R"({"JumpType":"spring","CurrentSpeed":"0.5"})")};
    EXPECT_EQ(bare.MinCoins(), 6);
    EXPECT_EQ(bare.MaxCoins(), 12);
    // Jump types are matched with their case, so "spring" falls back to STANDARD.
    EXPECT_EQ(bare.JumpType(), RECoinCurveData::JumpKind::STANDARD);
    EXPECT_EQ(bare.Position(), (Vec3{0}));
    // The speed in the file is not taken over: 0.5 goes in and the default 0.3 is written.
    EXPECT_EQ(json::parse(bare.ConstructJSONString())["CurrentSpeed"], "0.3");
}

TEST(TileRecord, EveryEditOfItsItemsMarksItChanged) {
    const auto tile = ReadTile(R"({"Name":"T","Obstacles":[{"type":"BENCH"}]})");
    ASSERT_FALSE(tile->IsDirty());
    REObstacleData& bench = *tile->Obstacles.All()[0];
    bench.CreateNewCoinSet();
    EXPECT_TRUE(tile->IsDirty());
    // The mark is cleared before each edit, so each check speaks for one edit alone.
    tile->SetIsDirty(false);
    bench.CoinSetData.All()[0]->SetZOffset(2);
    EXPECT_TRUE(tile->IsDirty()) << "a coin set on an obstacle is part of the tile";

    tile->SetIsDirty(false);
    // This powerup was never in the tile, yet the request to remove it still marks the tile as
    // changed.
    const REPowerupData stranger;
    tile->RemovePowerup(stranger);
    EXPECT_TRUE(tile->IsDirty());
    EXPECT_TRUE(tile->Powerups.empty());

    tile->SetIsDirty(false);
    tile->CoinData.Append(std::make_unique<RECoinData>());
    // Cleared again after the append, so that only the move on the next line is tested.
    tile->SetIsDirty(false);
    tile->CoinData.All()[0]->SetPosition({1, 0, 0});
    EXPECT_FALSE(tile->IsDirty()) << "loose coins are never saved";
    EXPECT_EQ(json::parse(tile->ConstructJSONString())["CoinLocations"].size(), 0u);
}

TEST(TileRecord, RecordsLetGoOfTheCoinSettingsWhenTheyGo) {
    // The event is shared by all records in the process, so the counts are taken relative to this
    // one.
    const std::size_t before = RESettings::OnCoinSettingsChanged.Count();
    {
        const auto tile = ReadTile(R"({"Name":"T","CoinSetData":[{},{}],"CoinCurveData":[{}],
                                       "Obstacles":[{"type":"BENCH","CoinSetData":[{}]}]})");
        // Four records listen: the tile's two coin sets, its curve and the set on the obstacle.
        // All must be gone after the block, or the event would call into destroyed records.
        EXPECT_EQ(RESettings::OnCoinSettingsChanged.Count(), before + 4);
    }
    EXPECT_EQ(RESettings::OnCoinSettingsChanged.Count(), before);
}

}  // namespace
