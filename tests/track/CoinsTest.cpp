/*
 * Exercises the coin pool, the coin ring and the coin arc directly, with one test on a whole track
 * scene. CoinBench supplies a pool with both coin templates set; RingBench and ArcBench add a cell
 * and the generator call under test. Coins are owned by the pool and listed in the cell, so the
 * tests check both sides. The generators read the run speed and the sprint flag from the shared
 * TempData, which is why tests set those before laying coins. A frame has to pass before a
 * hand-made OnUpdate or magnet call, since the movement is worked out from the frame time.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "support/NamedTemplate.h"
#include "track/CoinCircleGenerator.h"
#include "track/CoinCurveGenerator.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

// Member order matters: members are built in the order they are declared, so the rig stands before
// the first game object is created, and the pool is added to an object that already exists. The
// templates must be set before a test asks for a coin.
struct CoinBench {
    rig::GameRig Game;
    engine::GameObject& Root = engine::GameObject::Create("Coins");
    GameCoinManager& Pool = Root.AddComponent<GameCoinManager>();

    CoinBench() {
        Pool.CoinTemplate = rig::NamedTemplate("Coin");
        Pool.SpecialCoinTemplate = rig::NamedTemplate("Special Coin");
    }
    // Counts the coins under the pool's object, in use or parked alike, so a coin that is reused
    // leaves the number unchanged while a newly made one raises it.
    std::size_t Made() const { return Root.GetTransform().ChildCount(); }
};

float Yaw(const Coin& coin) { return coin.GetTransform().EulerAnglesWorld().y; }

TEST(CoinPool, ASpawnFromAnEmptyPoolGrowsItByOneCoin) {
    CoinBench bench;
    Coin* coin = bench.Pool.SpawnCoin({1.5f, 0.5f, 20});
    EXPECT_EQ(bench.Made(), 1u);
    EXPECT_TRUE(coin->IsActive);
    EXPECT_EQ(coin->Position, (engine::Vec3{1.5f, 0.5f, 20}));
    EXPECT_EQ(coin->GetTransform().Position(), coin->Position);
    // Destroying a coin parks it away from the track and keeps the object. The next spawn must
    // therefore return the same pointer, and Made() stays at 1.
    bench.Pool.DestroyCoin(*coin, CoinDestroyReason::PLAYER_PICKUP);
    EXPECT_EQ(coin->GetTransform().Position(), Coin::kParked);
    EXPECT_EQ(bench.Pool.SpawnCoin({0, 0, 0}), coin);  // kept, and handed out again
    EXPECT_EQ(bench.Made(), 1u);
}

TEST(CoinPool, EachKindReturnsToItsOwnPoolAndOnlyOnce) {
    CoinBench bench;
    bench.Pool.CreateCoins(2);
    bench.Pool.CreateSpecialCoins(2);
    Coin* normal = bench.Pool.SpawnCoin({0, 0, 1});
    Coin* special = bench.Pool.SpawnSpecialCoin({0, 0, 2});
    EXPECT_TRUE(special->isShiny);
    // RecycleCoin is static and is given no pool, so it has to find the right one from the coin
    // itself. The special coin must land back among the special ones.
    GameCoinManager::RecycleCoin(*special, CoinDestroyReason::RECYCLING_TILE);
    bench.Pool.DestroyCoin(*normal);
    EXPECT_EQ(bench.Pool.InactiveCoins.size(), 2u);
    EXPECT_EQ(bench.Pool.InactiveSpecialCoins.size(), 2u);
    EXPECT_TRUE(bench.Pool.Coins.empty());
    EXPECT_TRUE(bench.Pool.SpecialCoins.empty());

    // The coin is already inactive here. A second entry in the list would let two later spawns
    // hand out the same coin, so the repeat is logged once and the list stays at 2.
    bench.Pool.DestroyCoin(*normal);
    EXPECT_EQ(std::ranges::count_if(bench.Game.LogLines(),
                                    [](const rig::LogLine& line) {
                                        return line.Text == "Inactive coins already has this coin!";
                                    }),
              1);
    EXPECT_EQ(bench.Pool.InactiveCoins.size(), 2u);
    EXPECT_EQ(bench.Made(), 4u);
}

TEST(CoinPool, CoinsSpinApartAndTheyRideOnWhatTheyWereGiven) {
    CoinBench bench;
    engine::GameObject& bus = engine::GameObject::Create("Bus");
    bus.GetTransform().SetPosition({0, 0, 50});
    const auto cell = std::make_shared<stCell>(engine::Vec3{0, 0, 40});
    // The pool's update turns the coins listed in the cell around the runner, so the cell has to
    // be made current and the coins added to it by hand.
    TempData::PlayerCurrentCell = cell;
    Coin* first = bench.Pool.SpawnCoin({0, 0.5f, 45});
    Coin* second = bench.Pool.SpawnCoin({0, 1, 0}, &bus);
    Coin* third = bench.Pool.SpawnCoin({0, 0.5f, 55});
    for (Coin* coin : {first, second, third}) cell->m_Coins.emplace_back(coin);
    // With an object to ride on, the position given is an offset from it: {0, 1, 0} on a bus at z
    // 50 puts the coin at {0, 1, 50}.
    EXPECT_EQ(second->Position, (engine::Vec3{0, 1, 50}));

    bench.Game.Frames();
    bench.Pool.OnUpdate();
    // Yaw wraps at 360, so the plain difference can be negative. Adding 360 before the remainder
    // mends that: from 350 to 10 gives -340 + 360 = 20.
    EXPECT_NEAR(std::fmod(Yaw(*second) - Yaw(*first) + 360, 360), Coin::kYawStep, 1e-3);
    EXPECT_NEAR(std::fmod(Yaw(*third) - Yaw(*first) + 360, 360), 2 * Coin::kYawStep, 1e-3);

    // The bus moves by {1.5, 0, 10}. The riding coin follows at the next pool update with its
    // offset kept, while the first coin, given no object, stays where it was laid.
    bus.GetTransform().SetPosition({1.5f, 0, 60});
    bench.Game.Frames();
    bench.Pool.OnUpdate();
    EXPECT_EQ(second->Position, (engine::Vec3{1.5f, 1, 60}));
    EXPECT_EQ(second->GetTransform().Position(), second->Position);
    EXPECT_EQ(first->Position, (engine::Vec3{0, 0.5f, 45}));
}

TEST(CoinPool, TwoSecondsOfPlayTurnTheCoinsOnceAroundTheCellsNearTheRunner) {
    TrackScene scene;
    scene.StartRun();
    const float before = scene.Coins->rot;
    scene.Game.Run(2);
    // A full turn in two seconds is 180 degrees a second. The angle has to keep counting past 360
    // for this difference to hold.
    EXPECT_NEAR(scene.Coins->rot - before, 360, 1e-2);
    // Coins two cells ahead keep the pose they were placed with.
    const Coin& far = *scene.Cells()[3]->m_Coins.front();
    EXPECT_NEAR(glm::angle(far.GetTransform().Rotation()), 0, 1e-4);
    const Coin& near = *scene.Cells()[0]->m_Coins.front();  // a starting coin
    EXPECT_GT(glm::angle(near.GetTransform().Rotation()), 0);
}

// ---- coin rings

struct RingBench : CoinBench {
    stCell Cell{{0, 0, 40}};
    CoinCircleGenerator Ring;

    // Asks for 5 coins around {0, 1, 60}. The cell receives the centre coin first and then the
    // ring's own, hence 6 entries with ring coin i at index i + 1.
    RingBench() { Ring.OnStart(Cell, Pool, 5, {0, 1, 60}); }
    // Plays one frame, then updates the ring once, and returns its present radius. The frame comes
    // first because the update moves by that frame's time.
    float Step() {
        Game.Frames();
        Ring.OnUpdate();
        return Ring.currentMoveAmount;
    }
};

TEST(CoinRing, OpensAroundOneMoreCoinAndCollapsesOntoIt) {
    RingBench bench;
    ASSERT_EQ(bench.Cell.m_Coins.size(), 6u);
    const Coin& centre = *bench.Cell.m_Coins[0];
    EXPECT_EQ(centre.GetTransform().Parent(), &bench.Root.GetTransform());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bench.Cell.m_Coins[i + 1], bench.Ring.coins[i]);
        EXPECT_TRUE(bench.Cell.m_Coins[i + 1]->isShiny);
    }
    const float dt = float(rig::GameRig::kFrameTime);
    // The ring starts closed and aims for 0.5, so the first step covers 3 * dt of that distance.
    EXPECT_NEAR(bench.Step(), 0.5f * 3 * dt, 1e-5);
    for (int i = 0; i < 240; ++i) bench.Step();
    EXPECT_NEAR(bench.Ring.currentMoveAmount, 0.5f, 1e-3);
    // The coins stand upright around the centre, across the track.
    for (const auto& coin : bench.Ring.coins) {
        EXPECT_NEAR(glm::distance(coin->Position, engine::Vec3{0, 1, 60}), 0.5f, 1e-3);
        EXPECT_NEAR(coin->Position.z, 60, 1e-4);
    }

    bench.Ring.CollectAllCoins(bench.Pool);
    const float open = bench.Ring.currentMoveAmount;
    // Collapsing takes 5 * dt of the present radius away, so the expected value is worked out from
    // the radius read just before the step.
    EXPECT_NEAR(bench.Step(), open - open * 5 * dt, 1e-5);
    // The 1 is a marker. If the second call started the collapse over, it would overwrite the
    // target and the check below would see it.
    bench.Ring.moveTarget = 1;
    bench.Ring.CollectAllCoins(bench.Pool);  // a second collapse changes nothing
    EXPECT_EQ(bench.Ring.moveTarget, 1);
}

TEST(CoinRing, TheMagnetFreezesTheRingAndPullsItsCoinsToTheRunner) {
    RingBench bench;
    for (int i = 0; i < 30; ++i) bench.Step();
    const engine::Vec3 runner{0, 1, 55};
    const engine::Vec3 before = bench.Ring.coins[0]->Position;
    bench.Game.Frames();
    bench.Ring.ApplyMagnet(runner);
    const float pulled =
        glm::distance(before, runner) - glm::distance(bench.Ring.coins[0]->Position, runner);
    // The pull is 10 units a second straight towards the runner, so the distance to the runner
    // shrinks by exactly that much in one frame.
    EXPECT_NEAR(pulled, 10 * float(rig::GameRig::kFrameTime), 1e-4);
    const float radius = bench.Ring.currentMoveAmount;
    // Read after the magnet has acted, so that the next step shows whether the ring still drives
    // its coins. Were it not frozen, it would set them back on the circle.
    const engine::Vec3 held = bench.Ring.coins[1]->Position;
    bench.Step();
    EXPECT_EQ(bench.Ring.currentMoveAmount, radius);
    EXPECT_EQ(bench.Ring.coins[1]->Position, held);
}

TEST(CoinRing, AReleasedRingIsFarFromAnyRunner) {
    RingBench bench;
    // The coins must be handed back to the pool's object before the ring's holder is destroyed, or
    // they would go with it.
    bench.Ring.Release();
    EXPECT_EQ(bench.Ring.GetRingPos(), CoinCircleGenerator::kGone);
    EXPECT_FALSE(bench.Ring.active);
    for (const auto& coin : bench.Ring.coins)
        EXPECT_EQ(coin->GetTransform().Parent(), &bench.Root.GetTransform());
    bench.Game.Frames();  // the holder goes at the end of the frame
    EXPECT_EQ(engine::GameObject::Find("CoinRing"), nullptr);

    CoinCircleGenerator lone;
    // A ring of zero coins still lays its centre coin, which takes the cell from 6 entries to 7.
    lone.OnStart(bench.Cell, bench.Pool, 0, {0, 1, 70});
    EXPECT_TRUE(lone.coins.empty());
    EXPECT_EQ(bench.Cell.m_Coins.size(), 7u);  // its centre coin alone
}

// ---- coin arcs

struct ArcBench : CoinBench {
    stCell Cell{{0, 0, 40}};

    // Empties the cell first, so the result holds the positions of this one curve, in the order
    // its coins were laid.
    std::vector<engine::Vec3> Lay(CoinCurveGenerator::JumpType type, int minCoins, int maxCoins,
                                  float length = 10, bool fromCenter = false) {
        Cell.m_Coins.clear();
        CoinCurveGenerator::GenerateCurve({1.5f, 0, 50}, length, Cell, Pool, minCoins, maxCoins,
                                          type, fromCenter, 1);
        std::vector<engine::Vec3> at;
        for (const auto& coin : Cell.m_Coins) {
            EXPECT_TRUE(coin->FromCurve);
            at.push_back(coin->Position);
        }
        return at;
    }
};

TEST(CoinArc, MoreCoinsFollowTheJumpTheFasterTheRun) {
    ArcBench bench;
    using Jump = CoinCurveGenerator::JumpType;
    // The count runs evenly from the minimum at speed 0.3 to the maximum at 0.6. Halfway, at 0.45,
    // it is 6 + (12 - 6) / 2 = 9.
    for (const auto& [speed, count] : {std::pair{0.3f, 6u}, {0.45f, 9u}, {0.6f, 12u}}) {
        TempData::PlayerRunSpeed = speed;
        EXPECT_EQ(bench.Lay(Jump::STANDARD, 6, 12).size(), count) << speed;
    }
    TempData::PlayerRunSpeed = 0.3f;
    // Equal minimum and maximum fix the count at 6, which leaves the shape of the curve as the
    // thing compared.
    const auto standard = bench.Lay(Jump::STANDARD, 6, 6);
    ASSERT_EQ(standard.size(), 6u);
    EXPECT_EQ(standard.front(), (engine::Vec3{1.5f, 0, 50}));
    EXPECT_NEAR(standard.back().z, 60, 1e-4);
    EXPECT_NEAR(standard.back().y, 0, 1e-4);
    EXPECT_GT(standard[2].y, 0.8f);  // over the top of the jump
    EXPECT_NEAR(standard[1].z, 50 + 10 * 0.2f, 0.6f);

    // The limits take a spring arc as 25 long although 10 is passed in. With 0.15 of it bare at
    // both ends, the coins lie between z 53.75 and 71.25.
    const auto spring = bench.Lay(Jump::SPRING, 6, 6);
    EXPECT_GT(spring.front().z, 50 + 25 * 0.15f);  // the ends of the curve stay bare
    EXPECT_LT(spring.back().z, 75 - 25 * 0.15f);
    // Laid from the centre, the curve starts half its length earlier: 50 - 10 / 2 = 45.
    const auto centred = bench.Lay(Jump::STANDARD, 6, 6, 10, true);
    EXPECT_EQ(centred.front(), (engine::Vec3{1.5f, 0, 45}));

    TempData::CoinSprintEnabled = true;
    EXPECT_TRUE(bench.Lay(Jump::STANDARD, 6, 12).empty());
}

TEST(CoinArc, AnArcOfOneCoinLaysItAtTheTopOfItsCurve) {
    ArcBench bench;
    TempData::PlayerRunSpeed = 0.3f;
    for (const auto type :
         {CoinCurveGenerator::JumpType::STANDARD, CoinCurveGenerator::JumpType::RAMP}) {
        const auto one = bench.Lay(type, 1, 1);
        ASSERT_EQ(one.size(), 1u);
        // A lone coin has no gap to its neighbour, so a spacing divided by count - 1 would divide
        // by zero. An infinite or undefined position fails here.
        EXPECT_TRUE(std::isfinite(one[0].y) && std::isfinite(one[0].z));
        EXPECT_GT(one[0].y, 0.9f);
        EXPECT_GT(one[0].z, 50);
    }
    EXPECT_TRUE(bench.Lay(CoinCurveGenerator::JumpType::STANDARD, 0, 0).empty());
}

}  // namespace
}  // namespace track_test
