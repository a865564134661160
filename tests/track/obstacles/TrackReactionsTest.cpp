/*
 * Sets up four kinds of track piece and checks how they react: colliders after a hit, a broken
 * part in flight and put back, the rainbow wall's sweep, and zones that block jumps. The tests
 * move game time on with Run, which takes seconds, or Frames, which takes a count, and then read
 * the state at a known moment. The rainbow wall needs a whole track scene with cells; the others
 * build their objects by hand in a bare game.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "track/NoJumpZone.h"
#include "track/SmashObstacle.h"
#include "track/TrackFixture.h"
#include "track/obstacles/RainbowWall.h"
#include "track/obstacles/WZBreakableObject.h"

namespace track_test {
namespace {

TEST(SmashObstacle, AHitSwitchesOffEveryColliderButTheOneItKeeps) {
    rig::GameRig game;
    engine::GameObject& bench = engine::GameObject::Create("Bench");
    auto& smash = bench.AddComponent<SmashObstacle>();
    std::vector<engine::BoxCollider*> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(&engine::GameObject::Create("Part", &bench.GetTransform())
                             .AddComponent<engine::BoxCollider>());
    // The order given here fixes the indexes that Ignore refers to.
    smash.OnStart({boxes[0], boxes[1], boxes[2]});
    const auto enabled = [&] {
        std::vector<bool> on;
        for (const auto* box : boxes) on.push_back(box->Enabled());
        return on;
    };
    // Ignore is an index into the collider list. Neither -1 nor 7 matches one of the three boxes,
    // so all go off, while 1 spares the middle one.
    for (const auto& [keep, after] : {std::pair{-1, std::vector{false, false, false}},
                                      {7, std::vector{false, false, false}},
                                      {1, std::vector{false, true, false}}}) {
        // Each round starts from a restored obstacle, so what it shows comes from its own hit and
        // not from the one before.
        smash.Restore();
        smash.Ignore = keep;
        smash.OnHit(true);
        EXPECT_EQ(enabled(), after) << keep;
        EXPECT_TRUE(smash.beenHit);
        // Either sign is accepted; only the size of the turn is fixed.
        EXPECT_EQ(std::abs(smash.hitRotationDirection), 10);
    }
    smash.OnHit(false);  // a second hit changes nothing to see
    EXPECT_EQ(enabled(), (std::vector{false, true, false}));
}

TEST(Breakable, FliesOffUnderGravityUntilItIsPutBack) {
    rig::GameRig game;
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    lamp.GetTransform().SetLocalPosition({2, 0, 5});
    auto& part = lamp.AddComponent<WZBreakableObject>();
    part.ResetPosition();
    part.BreakWithVelocity({0, 5, 0}, {0, 90, 0});
    EXPECT_FALSE(part.IsActive);
    game.Run(0.5);
    const engine::Vec3 flying = part.Position();
    // Half a second at 5 units a second would lift the part by 2.5 without gravity, hence the
    // upper bound below.
    EXPECT_GT(flying.y, 1);
    EXPECT_LT(flying.y, 2.5f);  // gravity slows it
    part.ResetPosition();
    EXPECT_TRUE(part.IsActive);
    // Further frames show that the reset also ended the flight, as leftover velocity would carry
    // the part away again.
    game.Frames(5);
    EXPECT_EQ(part.Position(), (engine::Vec3{2, 0, 5}));
    EXPECT_NEAR(glm::angle(lamp.GetTransform().LocalRotation()), 0, 1e-5);
}

TEST(RainbowWall, SweepsForOneAndAHalfSecondsAndClearsWhatLiesBeyondAtHalfASecond) {
    TrackScene scene{{.Tiles = TilesFile({Tile("Bench", "Run",
                                               R"(, "CoinLocations": ["0,0.5,30"],
                                                  "Obstacles": [)" +
                                                   Obstacle("BENCH", "-10,0,30") + "]")}),
                      .Segments = SegmentsFile({Segment("Benches", {"Bench"})})},
                     [](TrackScene& track) {
                         engine::GameObject& wall = engine::GameObject::Create("Rainbow");
                         auto& rainbow = wall.AddComponent<RainbowWall>();
                         rainbow.rainbow = &engine::GameObject::Create("Arc", &wall.GetTransform());
                         rainbow.particles = &wall.AddComponent<engine::ParticleSystem>();
                         // Starts hidden, so that the active state checked later must come from
                         // ShowRainbow.
                         wall.SetActive(false);
                         track.Track->RainbowObject = &rainbow;
                     }};
    scene.StartRun();
    scene.StandOn(2, 0.1f);
    RainbowWall& rainbow = *scene.Track->RainbowObject;
    scene.Track->ShowRainbow();
    EXPECT_TRUE(rainbow.Owner().ActiveSelf());
    const float wallZ = rainbow.GetTransform().Position().z;
    EXPECT_NEAR(wallZ, scene.Cells()[2]->CellPosition.z + 59.985f, 1e-3);
    EXPECT_EQ(rainbow.GetTransform().Parent(), nullptr);  // it stays where it was shown

    int frames = 1;
    // Adds up obstacles and coins past the wall over all cells, so it reaches zero only once both
    // kinds are gone.
    const auto countBeyond = [&] {
        int beyond = 0;
        for (const auto& cell : scene.Cells()) {
            for (const auto& obstacle : cell->m_ObstacleList)
                beyond += obstacle->ObjectMesh->Transform()->Position().z > wallZ;
            for (const auto& coin : cell->m_Coins) beyond += coin->Position.z > wallZ;
        }
        return beyond;
    };
    EXPECT_GT(countBeyond(), 0);
    // The limit ends the loop if nothing is ever cleared; the frame check below then fails with
    // 100.
    while (countBeyond() > 0 && frames < 100) {
        scene.Game.Frames();
        ++frames;
    }
    // Half a second is 30 frames at sixty a second, and the count began at 1.
    EXPECT_NEAR(frames, 31, 1);  // the clearing comes at half a second
    const float arcAt30 = rainbow.rainbow->GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(arcAt30, 270 + 60, 5);  // a third of the sweep
    // Sixty more frames complete the sweep. 270 + 180 is 450, which reads as 90 within one turn.
    scene.Game.Frames(60);
    EXPECT_NEAR(rainbow.rainbow->GetTransform().LocalEulerAngles().z, 90, 3);  // 270 + 180
    // The wall outlasts its sweep: it is still shown after about 2.9 seconds and gone after about
    // 3.1.
    scene.Game.Run(1.4);
    EXPECT_TRUE(rainbow.Owner().ActiveSelf());
    scene.Game.Run(0.2);
    EXPECT_FALSE(rainbow.Owner().ActiveSelf());
    EXPECT_TRUE(scene.Game.Logged("removing rainbow "));
}

TEST(NoJumpZone, BlocksJumpsStrictlyInsideItsActiveBallsOnly) {
    rig::GameRig game;
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 0}));
    engine::GameObject& bridge = engine::GameObject::Create("Bridge");
    bridge.GetTransform().SetPosition({0, 0, 100});
    bridge.AddComponent<NoJumpZone>().Radius = 3;
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    hidden.AddComponent<NoJumpZone>().Radius = 50;
    // Both zones get a frame while active, so the hidden one is switched off only after it has
    // been running.
    game.Frames();
    hidden.SetActive(false);
    // The zone's centre is at z 100 with radius 3, so 98 lies 2 away and is inside.
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0, 0, 98}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 97}));  // exactly on the edge
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 10}));  // the inactive zone never blocks
    engine::GameObject::Destroy(&bridge);
    game.Frames();
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 100}));
}

}  // namespace
}  // namespace track_test
