/*
 * Drives moving scenery, the trash truck, traffic, pedestrians, shortcut keys and collision areas,
 * and checks where things stand after known steps. Simple pieces get a bare Stage with a pool,
 * while the truck and the shortcuts need the full track scene. Much of the movement depends on run
 * state shared through TempData, such as the runner's cell, timer and speed, so the tests set that
 * state first and then run frames or call the update by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "support/NamedTemplate.h"
#include "track/TrackFixture.h"
#include "track/dev/CellCollisionManager.h"
#include "track/dev/ShortcutManager.h"
#include "track/obstacles/WZTrashDumperManager.h"
#include "track/scenery/CarSceneryObjectManager.h"
#include "track/scenery/ChavManager.h"
#include "track/scenery/GameSceneryObject.h"
#include "track/scenery/MeshFloat.h"
#include "track/scenery/ScrollTexture.h"

namespace track_test {
namespace {

// A rig and a pool are all that the simpler pieces need. The rig is declared first so that it
// exists before the root object is created.
struct Stage {
    rig::GameRig Game;
    engine::GameObject& Root = engine::GameObject::Create("Stage");
    PoolingManager& Pool = Root.AddComponent<PoolingManager>();
};

TEST(Scenery, ASlidingPieceCrossesItsCellAgainstTheRunner) {
    Stage stage;
    const auto cell = std::make_shared<stCell>(engine::Vec3{0, 0, 80});
    engine::GameObject& van = engine::GameObject::Create("Van");
    auto& piece = van.AddComponent<GameSceneryObject>();
    piece.CurrentCell = cell;
    piece.IsMoving = true;
    piece.PositionOffset = {3, 0, 0};
    stage.Game.Frames();
    // The crossing starts half a cell past the cell's middle (39.99 / 2 = 19.995) and, with the
    // runner's timer at 1, ends half a cell before it. The piece therefore comes towards the
    // runner, with its sideways offset unchanged.
    EXPECT_EQ(van.GetTransform().Position(), (engine::Vec3{3, 0, 80 + 19.995f}));
    TempData::PlayerCurrentCell = cell;
    TempData::PlayerTimer = 1;
    stage.Game.Frames();
    EXPECT_EQ(van.GetTransform().Position(), (engine::Vec3{3, 0, 80 - 19.995f}));

    piece.IsOnCrossroad = true;
    cell->CellDirection = enCellDir::West;
    // On a crossroad whose cell heads west, time 0 gives 80 - 19.995, the place that time 1 gave
    // before the piece was marked.
    piece.PlaceFor(0);
    EXPECT_EQ(van.GetTransform().Position(), (engine::Vec3{3, 0, 80 - 19.995f}));
    TempData::PlayerCurrentCell = nullptr;  // off its cell, it stays where it was
    stage.Game.Frames();
    EXPECT_EQ(van.GetTransform().Position(), (engine::Vec3{3, 0, 80 - 19.995f}));
}

TEST(Scenery, SmallEffectsBobAfterTwoSecondsAndScrollWithinOneTexture) {
    Stage stage;
    engine::GameObject& buoy = engine::GameObject::Create("Buoy");
    buoy.GetTransform().SetPosition({2, 0, 10});
    engine::GameObject& float_ = engine::GameObject::Create("Float", &buoy.GetTransform());
    float_.GetTransform().SetLocalPosition({0, 1, 0});
    float_.AddComponent<MeshFloat>();
    engine::GameObject& water = engine::GameObject::Create("Water");
    auto& renderer = water.AddComponent<engine::MeshRenderer>();
    renderer.SetMaterial(std::make_shared<engine::Material>());
    auto& scroll = water.AddComponent<ScrollTexture>();
    scroll.meshRenderer = &renderer;
    // At 60 frames a second, 115 frames are about 1.92 seconds, just short of the two seconds
    // after which the bobbing starts.
    for (int frame = 0; frame < 115; ++frame) {
        stage.Game.Frames();
        // Checked on every frame, because an offset that left the range on the way could be back
        // inside it by the end.
        ASSERT_GE(scroll.offset, 0);
        ASSERT_LT(scroll.offset, 1);
    }
    // Still at rest: the buoy's (2, 0, 10) plus the local height of 1.
    EXPECT_EQ(float_.GetTransform().Position(), (engine::Vec3{2, 1, 10}));
    // Another half second brings the total to about 2.42 seconds, so the float has left its rest
    // height but stays within Height of it.
    stage.Game.Run(0.5);
    EXPECT_NE(float_.GetTransform().Position().y, 1);
    EXPECT_NEAR(float_.GetTransform().Position().y, 1, MeshFloat::Height + 1e-5);
    EXPECT_EQ(renderer.GetMaterial()->MainTextureOffset().y, scroll.offset);
}

TEST(TrashDumper, DrivesFourCellsAndTurnsOffThrowingTrashOnceTheRunnerIsThere) {
    TrackScene scene;
    WZTrashDumperManager::OnUpdate();  // without a truck, nothing
    WZTrashDumperManager::Release();
    engine::GameObject& holder = engine::GameObject::Create("Dumper");
    auto& dumper = holder.AddComponent<WZTrashDumperManager>();
    dumper.DumperTemplate = rig::NamedTemplate("Truck");
    dumper.TrashItemTemplates = {rig::NamedTemplate("Bag"), rig::NamedTemplate("Can")};
    scene.StartRun();
    const auto start = scene.Cells()[2];
    WZTrashDumperManager::CreateDumper(start);
    ASSERT_EQ(dumper.Path().size(), 7u);
    // Four cells are 4 * 39.99 = 159.96 long. The fifth node lies 5.71 short of that, about 154.25
    // past the start, and the last node is at the full 159.96 but 43.989 along x, so the path ends
    // in a turn off the road.
    EXPECT_NEAR(dumper.Path()[4].z, start->CellPosition.z + 4 * 39.99f - 5.7128572f, 1e-3);
    EXPECT_NEAR(dumper.Path()[6].x, 3.999f + 39.99f, 1e-4);
    EXPECT_NEAR(dumper.Path()[6].z, start->CellPosition.z + 4 * 39.99f, 1e-3);

    scene.Game.Run(1);  // the runner is not on its cell yet
    EXPECT_FALSE(dumper.HasHitPlayerCell());
    EXPECT_TRUE(dumper.Pieces().empty());
    scene.StandOn(2, 0.1f);
    // With a run speed of zero the truck stays put while the throwing goes on, which shows that
    // the two do not depend on each other.
    TempData::PlayerRunSpeed = 0;
    scene.Game.Run(2);
    EXPECT_EQ(dumper.Dumper()->Transform()->Position(), start->CellPosition);  // it stands
    EXPECT_GE(dumper.Pieces().size(), 2u);                                     // and throws
    // This is a copy, so the pieces can still be checked after the track has been torn down.
    const auto pieces = dumper.Pieces();
    TempData::PlayerRunSpeed = 0.6f;
    scene.Game.Run(3);
    EXPECT_GT(dumper.Dumper()->Transform()->Position().z, start->CellPosition.z + 10);

    // Taken before the teardown, because Dumper() is null afterwards while the truck itself lives
    // on, switched off, as a pooled instance.
    const auto truck = dumper.Dumper();
    scene.Track->DestroyAllCells();  // a rebuild takes everything back at once
    EXPECT_EQ(dumper.Dumper(), nullptr);
    EXPECT_FALSE(truck->ActiveInScene());
    for (const auto& piece : pieces) EXPECT_FALSE(piece.ObstacleMesh->ActiveInScene());
}

TEST(Traffic, CarsCrossTheirCellEvenlySpacedInALoop) {
    Stage stage;
    stCell cell{{0, 0, 40}};
    engine::GameObject& traffic = engine::GameObject::Create("Traffic");
    auto& cars = traffic.AddComponent<CarSceneryObjectManager>();
    cars.Release();  // never constructed: nothing
    cars.CarMeshTemplate = rig::NamedTemplate("Car");
    cars.OnConstruct(4, cell);
    std::vector<float> xs;
    for (const auto& car : cars.m_CarMeshes) xs.push_back(car.Mesh->Transform()->Position().x);
    // Four cars share 39.99 evenly, so they stand 9.9975 apart: -19.995, -9.9975, 0 and 9.9975. No
    // car stands on the far edge, since in a loop that is the place of the first one.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-3),
                                       {-19.995f, -19.995f + 9.9975f, 0.0f, 19.995f - 9.9975f}));
    EXPECT_NEAR(engine::EulerAngles(cars.m_CarMeshes[0].Mesh->Transform()->Rotation()).y, 270,
                1e-3);
    // The timer below shows a single step of 0.3 / 60 = 0.005, so the frame only supplies the time
    // step and OnUpdate moves the cars.
    stage.Game.Frames();
    cars.OnUpdate();
    EXPECT_NEAR(cars.m_CarMeshes[0].Timer, 0.3f / 60, 1e-5);  // a crossing takes 3.3 s

    // The cell hands its cars back through this link when it is released; without it the release
    // would not reach them.
    cell.CarManager = &cars;
    // Held here because the release empties the list of cars.
    const auto first = cars.m_CarMeshes[0].Mesh;
    cell.Release();
    EXPECT_FALSE(first->ActiveInScene());
    EXPECT_TRUE(cars.m_CarMeshes.empty());
}

TEST(Pedestrians, WalkTowardsTheRunnerAndShrinkAwayOnceSmashed) {
    Stage stage;
    engine::GameObject& crowd = engine::GameObject::Create("Crowd");
    auto& manager = crowd.AddComponent<ChavManager>();
    manager.ChavTemplates = {rig::NamedTemplate("Walker")};
    manager.ShadowTemplate = rig::NamedTemplate("Shadow");
    const stCell cell{{0, 0, 80}};
    manager.AddChav(cell, 4);
    EXPECT_EQ(TempData::ChavsSpawned, 1);
    // The reference outlives the walker's place in Chavs: a finished walker is set aside for reuse
    // and not destroyed, as the address check below confirms.
    Chav& walker = *manager.Chavs.front();
    const engine::Vec3 start = walker.Position();
    // Slots are 7.998 apart, a fifth of a cell, counted from the cell's near edge: 80 + 31.992 -
    // 19.995 = 91.997 for slot 4.
    EXPECT_NEAR(start.z, 80 + 4 * 7.998f - 19.995f, 1e-3);
    EXPECT_LE(std::abs(start.x), 0.27f + 1e-5);
    walker.UpdateWalkingPosition(1);
    EXPECT_EQ(walker.Position(), (start - engine::Vec3{0, 0, 1}));

    TempData::PlayerRunSpeed = 0.3f;
    // The limit of 120 steps, two seconds in all, makes a walker that never shrinks away fail the
    // test instead of hanging it.
    for (int i = 0; i < 120 && walker.ChavActive; ++i) {
        walker.UpdateSmashedPosition(1 / 60.0f);
        walker.UpdateSmashedSize(1 / 60.0f);
    }
    EXPECT_FALSE(walker.ChavActive);
    EXPECT_LE(walker.CurrentScale(), Chav::kGoneScale);
    EXPECT_GT(walker.Position().z, start.z);  // it flew on ahead of the runner
    // The walker has only switched itself off so far; the update is what takes it off the
    // manager's list.
    manager.OnUpdate();
    EXPECT_TRUE(manager.Chavs.empty());
    manager.AddChav(cell);
    EXPECT_EQ(manager.Chavs.front().Get(), &walker);  // the one set aside comes back
    EXPECT_EQ(TempData::ChavsAboutToSpawn, 1);
    manager.DestroyAll();
    // One walker served both AddChav calls, so a single one is set aside at the end.
    EXPECT_EQ(manager.InactiveChavs.size(), 1u);
}

TEST(Shortcuts, KeysRunTheirShortcutsInListOrder) {
    TrackScene scene;
    auto& keys = scene.Root.AddComponent<ShortcutManager>();
    using Type = ShortcutManager::Shortcuts::ShortcutType;
    // Two entries share T, so one press has to run both of them.
    keys.shortcuts = {{.Label = "slow",
                       .keyCode = engine::Key::T,
                       .type = Type::TimeScale,
                       .TimeScaleAmount = 0.5f},
                      {.Label = "best",
                       .keyCode = engine::Key::T,
                       .type = Type::Highscore,
                       .HighscoreAmount = 1234},
                      {.Label = "god", .keyCode = engine::Key::I, .type = Type::Invincibility}};
    scene.Game.PressKey(platform::Key::T);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(SaveData::BestScore(), 1234);
    scene.Game.PressKey(platform::Key::I);
    EXPECT_TRUE(scene.Track->IsInvincible);
    EXPECT_TRUE(TempData::IsInvincible);  // copied into the run state every frame
    // The key works as a toggle, so a second press clears the flag again.
    scene.Game.PressKey(platform::Key::I);
    EXPECT_FALSE(TempData::IsInvincible);
}

TEST(CollisionAreas, StayOnTheirCellAndWithinTheOuterLanes) {
    Stage stage;
    engine::GameObject& model = engine::GameObject::Create("Cell Model");
    model.GetTransform().SetPosition({0, 0, 40});
    auto& areas = model.AddComponent<CellCollisionManager>();
    areas.CollisionAreas = {
        {.LengthStart = -0.2f, .LengthEnd = 0.5f, .LeanStart = 1, .LeanEnd = 2}};
    // The start of -0.2 is raised to 0 and the lean of 2 is cut to 1.5, so the corners below come
    // from the corrected values.
    areas.ForceConstraints();
    EXPECT_EQ(areas.CollisionAreas[0].LengthStart, 0);
    EXPECT_EQ(areas.CollisionAreas[0].LeanEnd, 1.5f);
    const auto corners = areas.OutlineCorners(areas.CollisionAreas[0]);
    // Lengths are fractions of a cell measured from the model's position: the end at 0.5 gives 40
    // + 0.5 * 39.99 = 59.995, and the start at 0 gives 40. A lean of 1 comes out as x = -1, so
    // lean and x run in opposite directions.
    EXPECT_EQ(corners[0], (engine::Vec3{-1, 0, 40 + 19.995f}));
    EXPECT_NEAR(corners[1].z, 40, 1e-4);
    EXPECT_EQ(corners[1].y, CellCollisionManager::kOutlineHeight);
}

}  // namespace
}  // namespace track_test
