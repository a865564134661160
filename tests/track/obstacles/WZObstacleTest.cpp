/*
 * Steps a single obstacle on its own cell and checks where it stands, how it moves and turns, when
 * it shows, and what a reused model gets back. Reset releases the old obstacle, puts the shared
 * TempData back to a runner at the cell's start with run speed 0.3, and has Place build the next
 * on a pooled model. Steps then runs a frame before each OnUpdate and gathers offsets from the
 * cell. Because Reset overwrites TempData, a test sets its own runner position or speed after it.
 */
#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "track/SmashObstacle.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

using Definition = WZObstacleDefinition;

// One obstacle on a cell of its own, stepped frame by frame as the cell steps it.
struct ObstacleBench {
    // Members are built from top to bottom: the rig before the scene objects, the pool before a
    // model is asked of it. Obstacle comes last and so is destroyed first, while the definition
    // and the cell it was built on still exist.
    rig::GameRig Game;
    engine::GameObject& Root = engine::GameObject::Create("Bench");
    PoolingManager& Pool = Root.AddComponent<PoolingManager>();
    engine::Template Recipe = ObstacleModel("Bus");
    stCell Cell;
    Definition Authored;
    std::unique_ptr<WZObstacle> Obstacle;

    explicit ObstacleBench(Definition definition, enCellDir heading = enCellDir::North)
        : Cell(kCellAt, heading) {
        Reset(std::move(definition));
    }

    // A new obstacle of this definition on the same cell, with the runner at the cell's start.
    void Reset(Definition definition) {
        // Released before Authored changes, since the old obstacle was built on that definition.
        // On the constructor's call there is nothing to release yet.
        if (Obstacle) Obstacle->Release();
        Authored = std::move(definition);
        TempData::PlayerPosition = kCellAt;
        TempData::PlayerRunSpeed = 0.3f;
        Place();
    }
    // Leaves TempData alone and does not release the obstacle it replaces; a test that wants the
    // same model again calls Release first.
    void Place() {
        Obstacle = std::make_unique<WZObstacle>(PoolingManager::Create(Recipe), Authored, Cell);
    }
    static constexpr engine::Vec3 kCellAt{0, 0, 400};
    engine::Transform& Model() const { return *Obstacle->ObjectMesh->Transform(); }

    // The obstacle's offsets from the cell at the end of each of `frames` frames.
    std::vector<engine::Vec3> Steps(int frames) {
        std::vector<engine::Vec3> at;
        for (int i = 0; i < frames; ++i) {
            // Sixty frames are one second of movement: a loop at speed 6 goes 6 units in
            // Steps(60).
            Game.Frames();
            Obstacle->OnUpdate();
            at.push_back(Model().Position() - Cell.CellPosition);
        }
        return at;
    }
};

// Nodes one unit apart and a speed that reaches a node every frame show the order of the visits.
Definition Path(ObstacleWrapMode mode, int nodes) {
    // Even a path slowed by the bench's run speed of 0.3 gets 300 units a second, or 5 a frame,
    // more than the widest gap here (2, from node 2 back to node 0). What is left over is not
    // carried past the node reached.
    Definition path{.NodeWrapMode = mode, .MovementSpeed = 1000, .MovementActivationDistance = 500};
    for (int i = 0; i < nodes; ++i) path.PositionNodes.push_back({float(i), 0, 0});
    return path;
}

std::vector<float> Xs(const std::vector<engine::Vec3>& at) {
    std::vector<float> xs;
    for (const engine::Vec3& v : at) xs.push_back(v.x);
    return xs;
}

TEST(Obstacle, StandsTurnedToItsCellAndWaitsHiddenUntilTheRunnerIsNear) {
    ObstacleBench east{{.PositionNodes = {{1, 0, 5}}, .RotationNodes = {{0, 10, 0}}},
                       enCellDir::East};
    // Facing east turns an offset (x, z) into (z, -x), so the node (1, 5) lands at (5, -1); the
    // heading's 90 degrees add to the node's 10.
    EXPECT_EQ(east.Model().Position(), (east.Cell.CellPosition + engine::Vec3{5, 0, -1}));
    EXPECT_NEAR(east.Model().EulerAnglesWorld().y, 100, 1e-3);
    // The runner is only a few units away, yet the model stays hidden until a step has measured
    // the distance.
    EXPECT_FALSE(east.Model().Owner().ActiveSelf());

    TempData::PlayerPosition.z = east.Model().Position().z - WZObstacle::kShowDistance;
    east.Steps(1);
    EXPECT_FALSE(east.Model().Owner().ActiveSelf());  // exactly 200 away
    TempData::PlayerPosition.z += 0.1f;
    east.Steps(1);
    EXPECT_TRUE(east.Model().Owner().ActiveSelf());

    east.Cell.CellDirection = enCellDir::South;
    east.Reset({.PositionNodes = {engine::Vec3{0}}});
    EXPECT_NEAR(east.Model().EulerAnglesWorld().y, 180, 1e-3);  // the bare heading
}

TEST(Obstacle, RunsItsNodesOnceInALoopOrToAndFro) {
    struct Case {
        ObstacleWrapMode Mode;
        int Nodes;
        std::vector<float> Visits;
    };
    ObstacleBench bench{{.PositionNodes = {engine::Vec3{0}}}};
    // The obstacle rests on node 0, so the first visit is node 1. PingPong turns at an end without
    // visiting it twice, and with two nodes simply swaps them.
    for (const Case& path : {Case{ObstacleWrapMode::Once, 3, {1, 2, 2, 2, 2, 2}},
                             Case{ObstacleWrapMode::Clamp, 3, {1, 2, 2, 2, 2, 2}},
                             Case{ObstacleWrapMode::Loop, 3, {1, 2, 0, 1, 2, 0}},
                             Case{ObstacleWrapMode::PingPong, 3, {1, 2, 1, 0, 1, 2}},
                             Case{ObstacleWrapMode::PingPong, 2, {1, 0, 1, 0, 1, 0}},
                             Case{ObstacleWrapMode::Default, 1, {0, 0, 0, 0, 0, 0}}}) {
        bench.Reset(Path(path.Mode, path.Nodes));
        EXPECT_EQ(Xs(bench.Steps(6)), path.Visits) << int(path.Mode) << " " << path.Nodes;
    }
}

TEST(Obstacle, AOncePathMovesWithTheRunSpeedAndALoopAtItsOwn) {
    ObstacleBench once{{.PositionNodes = {{0, 0, 0}, {0, 0, 10}},
                        .NodeWrapMode = ObstacleWrapMode::Once,
                        .MovementSpeed = 6,
                        .MovementActivationDistance = 500}};
    EXPECT_NEAR(once.Steps(60).back().z, 6 * 0.3f, 1e-3);
    TempData::PlayerRunSpeed = 0;
    EXPECT_NEAR(once.Steps(60).back().z, 6 * 0.3f, 1e-3);  // at run speed 0 it stands

    once.Reset({.PositionNodes = {{0, 0, 0}, {0, 0, 10}},
                .NodeWrapMode = ObstacleWrapMode::Loop,
                .MovementSpeed = 6,
                .MovementActivationDistance = 500});
    // Set again because Reset has put the run speed back to 0.3; the loop still covers its full 6
    // units.
    TempData::PlayerRunSpeed = 0;
    EXPECT_NEAR(once.Steps(60).back().z, 6, 1e-3);

    // A rest position on node 1 counts as an arrival at once.
    once.Reset({.PositionNodes = {{0, 0, 3}, {0, 0, 3}, {0, 0, 4}},
                .NodeWrapMode = ObstacleWrapMode::Once,
                .MovementSpeed = 60,
                .MovementActivationDistance = 500});
    // Speed 60 at run speed 1 is one unit a frame. Two frames are checked, so at most one may go
    // on the arrival at node 1 before the unit to node 2.
    TempData::PlayerRunSpeed = 1;
    EXPECT_EQ(once.Steps(2)[1].z, 4);
}

TEST(Obstacle, MovesAndTurnsOnlyWithinItsActivationDistances) {
    ObstacleBench bench{{.PositionNodes = {{0, 0, 0}, {0, 0, 10}},
                         .RotationNodes = {{0, 0, 0}, {0, 90, 0}},
                         .NodeWrapMode = ObstacleWrapMode::Once,
                         .MovementSpeed = 10,
                         .RotationSpeed = 100,
                         .MovementActivationDistance = 30,
                         .RotationActivationDistance = 20}};
    // 25 units back lies inside the movement distance of 30 and outside the turning distance of
    // 20, so half a second moves it about 1.5 units and leaves its angle at 0.
    TempData::PlayerPosition.z -= 25;
    bench.Steps(30);
    EXPECT_GT(bench.Model().Position().z, 400);
    EXPECT_NEAR(bench.Model().EulerAnglesWorld().y, 0, 1e-3);
    TempData::PlayerPosition.z = 400;
    bench.Steps(60);
    EXPECT_NEAR(bench.Model().EulerAnglesWorld().y, 30, 0.5f);  // 100 a second at speed 0.3

    bench.Obstacle->StopMovement();
    const engine::Vec3 frozen = bench.Model().Position();
    bench.Model().SetEulerAngles({0, 45, 0});
    bench.Steps(30);
    EXPECT_EQ(bench.Model().Position(), frozen);
    EXPECT_NEAR(bench.Model().EulerAnglesWorld().y, 45, 1e-3);  // no longer rewritten
}

TEST(Obstacle, AWrapModeThatCannotRunItsNodesIsAnError) {
    ObstacleBench turning{{.PositionNodes = {engine::Vec3{0}},
                           .RotationNodes = {engine::Vec3{0}, {0, 90, 0}},
                           .NodeWrapMode = ObstacleWrapMode::Loop,
                           .RotationActivationDistance = 10}};
    // With the runner 11 away no turn is tried, so the unusable mode goes unnoticed; at 9, inside
    // the distance of 10, the step throws.
    TempData::PlayerPosition.z -= 11;
    EXPECT_NO_THROW(turning.Steps(1));
    TempData::PlayerPosition.z += 2;
    EXPECT_THROW(turning.Steps(1), std::runtime_error);

    const Definition nowhere;  // no rest position
    EXPECT_THROW(WZObstacle(PoolingManager::Create(turning.Recipe), nowhere, turning.Cell),
                 std::invalid_argument);
}

TEST(Obstacle, AReusedModelTakesItsOwnDefaultsAndItsCollidersBack) {
    ObstacleBench bench{{.PositionNodes = {engine::Vec3{0}},
                         .animationToPlay = Definition::AnimationType::SWIM,
                         .hitSoundToPlay = Definition::HitSound::WATER}};
    engine::GameObject& model = bench.Model().Owner();
    auto& marker = *model.GetComponent<ObstacleOverride>();
    EXPECT_EQ(marker.animationToPlay, Definition::AnimationType::SWIM);
    EXPECT_EQ(marker.hitSoundToPlay, Definition::HitSound::WATER);
    // The model's own default, used where a definition names no animation. Changed after the first
    // dressing, it shows up only if the second obstacle reads it afresh.
    marker.DefaultAnimationToPlay = Definition::AnimationType::HIT_LARGE;
    auto* body = model.GetTransform().Child(0).Owner().GetComponent<engine::BoxCollider>();
    auto& smash = model.AddComponent<SmashObstacle>();
    smash.boxColliders = {body};
    smash.OnHit(true);
    EXPECT_FALSE(body->Enabled());

    bench.Obstacle->Release();
    bench.Authored = {.PositionNodes = {engine::Vec3{0}}};
    bench.Place();
    // Stops here on another model, as the marker, body and smash held from before would then say
    // nothing about this obstacle.
    ASSERT_EQ(&bench.Model().Owner(), &model);  // the pool hands the same model back
    EXPECT_EQ(marker.animationToPlay, Definition::AnimationType::HIT_LARGE);
    EXPECT_EQ(marker.hitSoundToPlay, Definition::HitSound::DEFAULT);
    EXPECT_TRUE(body->Enabled());  // not a ghost
    EXPECT_FALSE(smash.beenHit);
}

TEST(Obstacle, AnswersForAPointInsideItsColliderOnTheHarmfulLayerOnly) {
    ObstacleBench bench{{.PositionNodes = {{1.5f, 0, 10}}}};
    bench.Steps(1);
    const engine::Vec3 inside = bench.Cell.CellPosition + engine::Vec3{1.5f, 0.5f, 10.2f};
    engine::Transform* body = bench.Obstacle->CheckIfCollides(inside);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Owner().Name(), "Body");
    EXPECT_EQ(bench.Obstacle->CheckIfCollides(inside + engine::Vec3{1.5f, 0, 0}), nullptr);
    // The point is unchanged, so only the layer can make the answer differ.
    body->Owner().SetLayer(15);  // a slide-under bar does not answer
    EXPECT_EQ(bench.Obstacle->CheckIfCollides(inside), nullptr);
}

TEST(Obstacle, LoopsItsIdleSoundOnlyWhenItsDefinitionAsksAndFollowsTheMute) {
    const auto withSound = [] {
        return engine::Template{"Idle Bus", [](engine::Transform* parent) -> engine::GameObject& {
                                    engine::GameObject& bus =
                                        engine::GameObject::Create("Idle Bus", parent);
                                    bus.AddComponent<engine::AudioSource>();
                                    return bus;
                                }};
    };
    // Muted before the obstacle is made, so the loop starts enabled but at volume 0 and UnMute has
    // only the volume to raise.
    AudioManager::SFXMuted = true;
    ObstacleBench idle{
        {.PositionNodes = {engine::Vec3{0}}, .idleSoundToPlay = Definition::IdleSound::BUS_MOVING}};
    idle.Recipe = withSound();
    idle.Place();
    auto* source = idle.Model().Owner().GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->Enabled());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Volume(), 0);
    idle.Obstacle->UnMute();
    EXPECT_EQ(source->Volume(), 1);
    idle.Obstacle->StopIdleSounds();
    EXPECT_FALSE(source->Enabled());

    idle.Authored.idleSoundToPlay = Definition::IdleSound::DEFAULT;
    idle.Obstacle->Release();
    idle.Place();
    EXPECT_FALSE(source->Enabled());
}

}  // namespace
}  // namespace track_test
