/*
 * Checks what the run controller puts on a tile: power-ups, starting coins, obstacles with their
 * coins, and coin arcs. The random parts are dressed thousands of times through Dresser and
 * compared with expected shares, within a tolerance. The fixed parts come from small level files
 * written for one test, whose tiles appear on the track from the third cell on. A last test pins
 * the store and speed constants.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "track/GameConstants.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

// A cell of the given tile, dressed again and again by the run controller.
struct Dresser {
    TrackScene Scene;
    std::shared_ptr<ZQTile> Tile = std::make_shared<ZQTile>();
    // The cell starts at z 400, so a slot's place along the tile can be read back from its mesh: a
    // slot at 20 stands at 420.
    stCell Cell{{0, 0, 400}};

    Dresser() {
        Cell.TileDefinition = Tile;
        // Without a daily word, a slot that draws a letter stays empty.
        engine::GameObject::Destroy(Scene.Daily);
        // A destroyed object goes at the end of the frame, so one frame is played before the first
        // dressing.
        Scene.Game.Frames();
    }

    // The kinds each slot got, for one dressing.
    std::vector<PowerUpType> Dress() {
        // Each power-up is released before the list is cleared, since clearing drops the entries
        // through which their meshes are reached.
        for (auto& powerUp : Cell.PowerUps) powerUp.Release();
        Cell.PowerUps.clear();
        Scene.Track->CreatePowerups(Cell);
        std::vector<PowerUpType> kinds;
        for (const auto& powerUp : Cell.PowerUps) kinds.push_back(powerUp.type);
        return kinds;
    }
};

TEST(Dressing, APowerUpSlotGivesOneOfThreeKindsAndCanEndTheTilesSlots) {
    Dresser dresser;
    // The kinds named here are not the ones that come out: the test expects a slot to draw from
    // three others, whatever its Type says.
    dresser.Tile->Powerups = {{.Type = PowerUpType::MysteryBox, .Position = {1.5f, 1, 10}},
                              {.Type = PowerUpType::Invincibility, .Position = {0, 1, 20}}};
    std::map<PowerUpType, int> kinds;
    int secondOnly = 0;
    constexpr int kDressings = 4000;
    for (int i = 0; i < kDressings; ++i) {
        const auto got = dresser.Dress();
        for (PowerUpType kind : got) ++kinds[kind];
        // One power-up alone does not say which slot it came from. The first slot stands at z 410
        // and the second at 420, so the position tells them apart.
        if (got.size() == 1 && dresser.Cell.PowerUps[0].mesh->Transform()->Position().z == 420)
            ++secondOnly;
    }
    // Checked before the loop below, because kinds[kind] adds a missing kind to the map and would
    // change its size. In the loop, a kind fills 0.16 of the slots reached; the first slot is
    // always reached and the second 0.76 of the time (0.48 filled, 0.24 letter, 0.04 nothing).
    // That averages 0.16 * 1.76 / 2 = 0.1408 for each slot of a dressing.
    EXPECT_EQ(kinds.size(), 3u);
    for (PowerUpType kind :
         {PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump})
        EXPECT_NEAR(double(kinds[kind]) / (2 * kDressings), 0.16 * (1 + 0.76) / 2, 0.02);
    // The second slot fills alone only after a first slot that drew a letter, never after one
    // that ended the tile's slots: 0.04 + 0.24 of the time, then filled half the time.
    EXPECT_NEAR(double(secondOnly) / kDressings, (0.04 + 0.96 * 0.25) * 0.48, 0.02);
}

TEST(Dressing, ASlotOfItsOwnChanceIsFilledAsOftenAsItSays) {
    Dresser dresser;
    // A chance of 0 still passes one roll in a hundred, and half of the passing rolls give a
    // power-up: about 20 of 4000 dressings. A chance of 100 fills about 2000.
    for (const auto& [chance, filled] : {std::pair{0.0f, 0.01 * 0.5}, {100.0f, 0.5}}) {
        dresser.Tile->Powerups = {{.Chance = chance, .UseGlobalPowerupChance = false}};
        int count = 0;
        for (int i = 0; i < 4000; ++i) count += int(dresser.Dress().size());
        EXPECT_NEAR(count / 4000.0, filled, 0.025) << chance;
    }
    // The tile still has its slot of chance 100 from the last round, and the sprint has to leave
    // it empty all the same.
    TempData::CoinSprintEnabled = true;
    EXPECT_TRUE(dresser.Dress().empty());
}

TEST(Dressing, TheStartingCoinsFollowOneOfThreePatterns) {
    TrackScene scene;
    const std::vector<std::vector<std::pair<float, float>>> patterns{
        {{0, 10}, {1.5f, 15}, {0, 20}, {-1.5f, 25}, {0, 30}, {1.5f, 35}, {0, 40}},
        {{0, 10},
         {0, 13},
         {1.5f, 16},
         {1.5f, 19},
         {0, 22},
         {0, 25},
         {-1.5f, 28},
         {-1.5f, 31},
         {0, 34},
         {0, 37}},
        {{0, 10},
         {-1.5f, 14},
         {0, 18},
         {-1.5f, 22},
         {0, 26},
         {1.5f, 30},
         {0, 34},
         {-1.5f, 38},
         {0, 42}}};
    std::set<std::size_t> seen;
    for (int track = 0; track < 30; ++track) {
        // Ending the game lays a fresh track with a new draw of the pattern. If the three are
        // equally likely, 30 tracks miss one of them about once in 60,000 runs.
        scene.Track->EndGame();
        std::vector<std::pair<float, float>> laid;
        for (const auto& coin : scene.Cells()[0]->m_Coins) {
            EXPECT_EQ(coin->Position.y, 0.5f);
            laid.emplace_back(coin->Position.x, coin->Position.z);
        }
        // Compares whole lists, so the order in which the coins were laid counts as well as their
        // places.
        const auto match = std::ranges::find(patterns, laid);
        // Stops here on an unknown pattern, as the index taken below would otherwise be one past
        // the last pattern.
        ASSERT_NE(match, patterns.end());
        seen.insert(std::size_t(match - patterns.begin()));
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Dressing, ObstaclesCarryTheirCoinsWhereverTheyGo) {
    TrackScene scene{
        {.Tiles = TilesFile({Tile("Bus Lane", "Run",
                                  R"(, "Obstacles": [)" +
                                      Obstacle("TREE", "1.5,0,10",
                                               R"(, "locationNodes": ["1.5,0,10", "1.5,0,30"],
                                          "wrapMode": "Loop", "speed": "4",
                                          "activationDistance": "500",
                                          "CoinLocations": ["0,2,0", "0,2,1"])") +
                                      "]")}),
         .Segments = SegmentsFile({Segment("Buses", {"Bus Lane"})})}};
    scene.StartRun();
    const stCell& lane = *scene.Cells()[2];
    ASSERT_EQ(lane.m_Coins.size(), 2u);
    const engine::Transform& tree = *lane.m_ObstacleList[0]->ObjectMesh->Transform();
    // The name carries the obstacle type's number: TREE is 8, counting from 0.
    EXPECT_EQ(tree.Owner().Name(), "Obstacle 8");
    scene.StandOn(2, 0.1f);
    scene.Game.Run(1);
    // The tree starts 10 into its tile and travels towards 30, so after one second it must be past
    // 10. The coins are then compared with where the tree is now, offset by their own locations.
    EXPECT_GT(tree.Position().z, lane.CellPosition.z + 10);
    EXPECT_EQ(lane.m_Coins[0]->Position, (tree.Position() + engine::Vec3{0, 2, 0}));
    EXPECT_EQ(lane.m_Coins[1]->Position, (tree.Position() + engine::Vec3{0, 2, 1}));
}

TEST(Dressing, AnObstacleTheLevelCannotPlaceLeavesTheRestOfItsCell) {
    TrackScene scene{
        {.Tiles = TilesFile({Tile("Broken", "Run",
                                  R"(, "Obstacles": [{"type": "BENCH", "activationDistance": "0",
                                              "rotationActivationDistance": "0", "speed": "0"},)" +
                                      Obstacle("HYDRANT") + "]")}),
         .Segments = SegmentsFile({Segment("Broken", {"Broken"})})}};
    // The bench entry gives no position. It is reported with the name of its tile and dropped, and
    // the hydrant after it, type number 3, is still placed.
    EXPECT_TRUE(scene.Game.Logged("tile \"Broken\""));
    ASSERT_EQ(scene.Cells()[2]->m_ObstacleList.size(), 1u);
    EXPECT_EQ(scene.Cells()[2]->m_ObstacleList[0]->ObjectMesh->Name(), "Obstacle 3");
}

TEST(Dressing, ACoinArcOfAbsurdCountsLaysAJumpsWorthOfCoins) {
    // Counts the level editor's number boxes let an author type, one jump to a tile; the third
    // pair spans the whole numbers, whose difference does not fit in one.
    const auto jump = [](std::string_view name, std::string_view minCoins,
                         std::string_view maxCoins) {
        // The doubled braces are fmt's way to write a single one. The empty CoinLocations list
        // leaves the arc as the source of the coins counted later.
        return Tile(name, "Run",
                    fmt::format(R"(, "CoinLocations": [], "CoinCurveData": [
                                   {{"Position": "0,0,10", "MinCoins": "{}", "MaxCoins": "{}",
                                     "JumpType": "STANDARD"}}])",
                                minCoins, maxCoins));
    };
    TrackScene scene{
        {.Tiles = TilesFile({jump("Long", "6", "100000"), jump("Backwards", "100000", "6"),
                             jump("Everything", "2147483647", "-2147483648"),
                             jump("Below nothing", "-50", "-40")}),
         .Segments = SegmentsFile(
             {Segment("Jumps", {"Long", "Backwards", "Everything", "Below nothing"})})}};
    const auto names = scene.TileNames();
    // Makes sure the four tiles lie in file order at places 2 to 5; otherwise the counts below
    // would be matched with the wrong tiles.
    ASSERT_THAT(std::vector(names.begin() + 2, names.begin() + 6),
                testing::ElementsAre("Long", "Backwards", "Everything", "Below nothing"));
    std::vector<std::size_t> coins;
    for (std::size_t place = 2; place < 6; ++place)
        coins.push_back(scene.Cells()[place]->m_Coins.size());
    // An arc stops at 100 coins, takes its two counts in either order, and lays nothing when both
    // are negative. In the third pair the difference is 4294967295, beyond the 2147483647 a 32-bit
    // int can hold.
    EXPECT_THAT(coins, testing::ElementsAre(100u, 100u, 100u, 0u));
}

TEST(GameConstants, AreThoseOfThisStoreAndSpeed) {
    EXPECT_EQ(GameConstants::VersionNumber(), "1.0.0");
    EXPECT_TRUE(GameConstants::UsingGems());
    TempData::PlayerRunSpeed = 0.6f;
    // The chance is still 95 at a speed of exactly 0.6 and has dropped to 75 by 0.7.
    EXPECT_EQ(GameConstants::GlobalPowerupChance(), 95);
    TempData::PlayerRunSpeed = 0.7f;
    EXPECT_EQ(GameConstants::GlobalPowerupChance(), 75);
}

}  // namespace
}  // namespace track_test
