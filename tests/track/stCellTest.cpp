/*
 * Checks a track cell by itself: the clouds it makes, the cell it names as previous, what it hands
 * back when cleared, and how it steps its obstacles. The bench sets up the managers and their
 * templates first, because a cell fills its cloud slots as it is constructed. Tests then put
 * coins, obstacles and power-ups straight into the cell's lists, make one call on it, and read the
 * lists, the pools and the static counters that the call should have changed.
 */
#include <gmock/gmock.h>

#include "support/NamedTemplate.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

// A cell on its own, with the pools, the cloud maker and the daily word it hands things back to.
struct CellBench {
    rig::GameRig Game;
    engine::GameObject& Root = engine::GameObject::Create("Bench");
    PoolingManager& Pool = Root.AddComponent<PoolingManager>();
    Clouds& Sky = Root.AddComponent<Clouds>();
    GameCoinManager& Coins = Root.AddComponent<GameCoinManager>();
    DailyTaskManager& Daily = Root.AddComponent<DailyTaskManager>();

    CellBench() {
        Sky.CloudObjects = {rig::NamedTemplate("Cloud")};
        Coins.CoinTemplate = rig::NamedTemplate("Coin");
        Coins.SpecialCoinTemplate = rig::NamedTemplate("Special Coin");
        Daily.LetterTemplate = rig::NamedTemplate("Letter");
    }

    // A dressed obstacle at (x, z) from the cell's origin, in a definition that outlives it.
    WZObstacle& AddObstacle(stCell& cell, engine::Vec3 at) {
        // The new definition is used at once through this reference to its vector slot, which the
        // next AddObstacle may move; the definition itself stays where it is.
        auto& definition = m_Definitions.emplace_back(
            std::make_unique<WZObstacleDefinition>(WZObstacleDefinition{.PositionNodes = {at}}));
        cell.m_ObstacleList.push_back(std::make_unique<WZObstacle>(
            PoolingManager::Create(ObstacleModel("Hydrant")), *definition, cell));
        return *cell.m_ObstacleList.back();
    }

private:
    // Held by pointer so that growing the vector does not move a definition an obstacle was built
    // on. Tests declare the bench before the cell, so the cell and its obstacles are destroyed
    // first.
    std::vector<std::unique_ptr<WZObstacleDefinition>> m_Definitions;
};

TEST(TrackCell, AQuarterOfTheCloudSlotsAreFilledHighAboveTheCell) {
    CellBench bench;
    int clouds = 0;
    // Enough cells to steady a random share: even one draw a cell would stray by only about 0.01,
    // half the tolerance of 0.02 below.
    constexpr int kCells = 2000;
    for (int i = 0; i < kCells; ++i) {
        stCell cell{{0, 0, 100}, enCellDir::North};
        for (const auto& cloud : cell.m_Clouds) {
            const engine::Vec3 at = cloud->Transform()->Position() - cell.CellPosition;
            ASSERT_GE(at.y, 24);
            ASSERT_LE(at.y, 29);
            // Slots lie 17.5 apart and each cloud strays up to 2.5 from its slot, so an outer one
            // is at most 20 from the centre.
            ASSERT_LE(std::abs(at.x), 17.5f + 2.5f);
            ASSERT_GE(at.z, -17.5f - 2.5f);
            ASSERT_LE(at.z, 2.5f);  // slots 0 to 5: behind the centre or level with it
        }
        clouds += int(cell.m_Clouds.size());
        cell.Release();
    }
    EXPECT_NEAR(double(clouds) / (kCells * stCell::kCloudSlots), 0.26, 0.02);

    // Slot 4 is the middle one, so only the stray of up to 2.5 remains on either axis.
    const auto middle = bench.Sky.SpawnCloud({0, 0, 100}, engine::Identity(), 4);
    const engine::Vec3 at = middle->Transform()->Position() - engine::Vec3{0, 0, 100};
    EXPECT_LE(std::abs(at.x), 2.5f);
    EXPECT_LE(std::abs(at.z), 2.5f);
}

TEST(TrackCell, ThePreviousCellIsTheOneGivenOrElseTheNeighbourBehind) {
    CellBench bench;
    auto start = std::make_shared<stCell>(engine::Vec3{0}, enCellDir::North, enCellType::StartTile);
    EXPECT_EQ(start->Previous(), nullptr);
    auto behind = std::make_shared<stCell>();
    start->SetPrevious(behind);
    EXPECT_EQ(start->Previous(), behind);

    auto west = std::make_shared<stCell>(engine::Vec3{0}, enCellDir::West);
    auto east = std::make_shared<stCell>(engine::Vec3{40, 0, 0}, enCellDir::West);
    // A cell heading west has its previous cell to the east. None was set by hand here, so the
    // answer comes from the neighbour.
    west->NeighbourE = east;
    EXPECT_EQ(west->Previous(), east);

    for (enCellDir way : {enCellDir::NorthSouth, enCellDir::EastWest, enCellDir::None}) {
        stCell odd{engine::Vec3{0}, way};
        // Every side has a neighbour, so a null answer can come only from the heading, which names
        // no single way to go.
        odd.NeighbourN = odd.NeighbourS = odd.NeighbourE = odd.NeighbourW = east;
        EXPECT_EQ(odd.GetNextCell(), nullptr);
        EXPECT_EQ(odd.Previous(), nullptr);
    }
    // Each new cell takes the counter's value and moves it on by one, so no other cell may be made
    // between this line and the two checks.
    const int next = stCell::idIndex;
    EXPECT_EQ(stCell{}.id, next);
    EXPECT_EQ(stCell{}.id, next + 1);
}

TEST(TrackCell, ReleasingHandsEverythingBackAndCountsTheCoinsLeftAsMissed) {
    CellBench bench;
    stCell cell{{0, 0, 40}, enCellDir::North};
    cell.SetCellModel(PoolingManager::Create(rig::NamedTemplate("Street"), cell.CellPosition));
    const auto model = cell.CellModel();
    // Copies of the handles, taken now because Release empties the cell's lists; the hydrant's
    // model is kept below for the same reason, as the obstacle itself goes with its list.
    const auto clouds = cell.m_Clouds;
    for (float z : {41.0f, 45.0f, 50.0f, 60.0f})
        cell.m_Coins.emplace_back(bench.Coins.SpawnCoin({0, 0.5f, z}));
    WZObstacle& hydrant = bench.AddObstacle(cell, {0, 0, 10});
    const auto hydrantModel = hydrant.ObjectMesh;
    cell.PowerUps.emplace_back(PoolingManager::Create(rig::NamedTemplate("Magnet")),
                               PowerUpType::Magnet);
    // Set by hand so that Release has something to clear.
    cell.HasInitialized = cell.HasInitializedObstacles = true;
    TempData::CoinsMissed = 0;

    cell.Release();
    EXPECT_EQ(TempData::CoinsMissed, 4);
    EXPECT_TRUE(bench.Coins.Coins.empty());
    EXPECT_EQ(bench.Coins.InactiveCoins.size(), 4u);
    EXPECT_FALSE(model->ActiveInScene());
    EXPECT_FALSE(hydrantModel->ActiveInScene());
    for (const auto& cloud : clouds) EXPECT_FALSE(cloud->ActiveInScene());
    EXPECT_TRUE(cell.m_ObstacleList.empty());
    EXPECT_TRUE(cell.PowerUps.empty());
    EXPECT_TRUE(cell.m_Clouds.empty());
    EXPECT_FALSE(cell.HasInitialized);
    EXPECT_FALSE(cell.HasInitializedObstacles);
}

TEST(TrackCell, TheRainbowClearsOnlyWhatLiesBeyondItAndMissesNoCoin) {
    CellBench bench;
    stCell cell{{0, 0, 40}, enCellDir::North};
    for (float z : {50.0f, 60.0f, 70.0f})
        cell.m_Coins.emplace_back(bench.Coins.SpawnCoin({0, 0.5f, z}));
    bench.AddObstacle(cell, {0, 0, 20});   // at z 60, level with the rainbow
    bench.AddObstacle(cell, {-3, 0, 25});  // beyond it, whatever its x
    cell.PowerUps.emplace_back(PoolingManager::Create(rig::NamedTemplate("Magnet"), {0, 0, 61}),
                               PowerUpType::Magnet);
    TempData::CoinsMissed = 0;

    // Only z decides, and only what is strictly beyond 60 goes: the coin at 70, the obstacle at 40
    // + 25 = 65 and the magnet at 61. The coin and the obstacle at exactly 60 stay, and an x of
    // 100 changes nothing.
    cell.RemoveObstaclesIfPastRainbow({100, 0, 60});
    EXPECT_EQ(TempData::CoinsMissed, 0);
    ASSERT_EQ(cell.m_Coins.size(), 2u);
    EXPECT_EQ(cell.m_Coins[1]->Position.z, 60);
    ASSERT_EQ(cell.m_ObstacleList.size(), 1u);
    EXPECT_EQ(cell.m_ObstacleList[0]->AnimationPosition(), (engine::Vec3{0, 0, 20}));
    EXPECT_TRUE(cell.PowerUps.empty());
}

TEST(TrackCell, ALetterTakenOffTheTrackLetsTheDailyWordPlaceTheNext) {
    CellBench bench;
    bench.Game.Frames();
    using Clear = void (*)(stCell&);
    for (const Clear clear : {Clear{[](stCell& cell) { cell.Release(); }},
                              Clear{[](stCell& cell) { cell.RemoveObstacles(); }},
                              Clear{[](stCell& cell) { cell.RemoveObstaclesIfPastRainbow({}); }}}) {
        stCell cell{{0, 0, 40}};
        // At z 60 the letter lies beyond the rainbow of the third case, which is at the origin, so
        // that call must take it too.
        bench.Daily.SpawnLetter(cell, {0, 0, 60});
        // Without a letter in place, the check after clearing would pass for nothing.
        ASSERT_TRUE(DailyTaskManager::LetterObject);
        clear(cell);
        EXPECT_FALSE(DailyTaskManager::LetterObject);
        EXPECT_TRUE(cell.PowerUps.empty());
    }
}

TEST(TrackCell, AnObstacleThatFailsItsStepStopsOnlyThatStep) {
    CellBench bench;
    stCell cell{engine::Vec3{0}};
    const WZObstacleDefinition broken{.PositionNodes = {{0, 0, 10}, {0, 0, 20}},
                                      .NodeWrapMode = ObstacleWrapMode::ClampForever,
                                      .MovementSpeed = 1,
                                      .MovementActivationDistance = 100};
    const WZObstacleDefinition moving{.PositionNodes = {{1, 0, 10}, {1, 0, 20}},
                                      .NodeWrapMode = ObstacleWrapMode::Loop,
                                      .MovementSpeed = 6,
                                      .MovementActivationDistance = 100};
    cell.m_ObstacleList.push_back(
        std::make_unique<WZObstacle>(PoolingManager::Create(ObstacleModel("Bus")), broken, cell));
    // Added after the failing bus, so an error that escaped the bus's step would keep the van from
    // moving. One frame at speed 6 takes the van from 10 to about 10.1.
    cell.m_ObstacleList.push_back(
        std::make_unique<WZObstacle>(PoolingManager::Create(ObstacleModel("Van")), moving, cell));
    TempData::PlayerPosition = engine::Vec3{0};
    bench.Game.Frames();
    cell.OnUpdate();
    EXPECT_TRUE(bench.Game.Logged("Wrap mode not set correctly for obstacle (Bus)"));
    EXPECT_GT(cell.m_ObstacleList[1]->AnimationPosition().z, 10);  // the other obstacle moved
    // The model starts hidden, so being active means the bus was still shown in the update where
    // its movement failed.
    EXPECT_TRUE(cell.m_ObstacleList[0]->ObjectMesh->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace track_test
