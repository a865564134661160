/*
 * Starts the main scene under a test rig and checks what the player would meet: the first cells,
 * the ground under them, the coin pools, the obstacles and the title music. The first test feeds
 * the scene its level as JSON resources, so MainSceneRig writes those before it registers and
 * loads the scene, then runs two frames before anything is inspected. The second test needs no
 * scene: on a bare rig it instantiates the template of each obstacle kind in turn and checks its
 * marker and the layout of its hit boxes.
 */
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "scenes/TrackLook.h"
#include "support/GameRig.h"
#include "track/GameCoinManager.h"
#include "track/ObstacleOverride.h"
#include "track/SmashObstacle.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace scenes {
namespace {

using Kind = ObstacleOverride::ObstacleType;

// A small level of its own: a tile with a bench, a pond and a ramp, in every area.
constexpr std::string_view kTiles = R"({"Tiles": [{"Name": "Park Path", "Type": "Run",
    "CoinLocations": ["0,0.5,5"],
    "Obstacles": [
      {"type": "BENCH", "locationNodes": ["-1.5,0,10"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"},
      {"type": "POND", "locationNodes": ["0,0,20"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"},
      {"type": "RAMP_BLUE_SMALL", "locationNodes": ["1.5,0,30"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"}]}]})";
// Refers to the tile by its name, so "Park Path" must be spelled the same here and in kTiles.
constexpr std::string_view kSegments = R"({"Segments": [{"Name": "Paths",
    "Tiles": ["Park Path"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
    "TimeUntilNextAllowed": "0"}]})";

struct MainSceneRig {
    rig::GameRig Game;

    // Order matters: both resources must be in place and the scenes registered before LoadNow.
    MainSceneRig() {
        Game.WriteResource("JSON/LevelData/ServerData_tiles.json", kTiles);
        Game.WriteResource("JSON/LevelData/ServerData_segments.json", kSegments);
        RegisterAll();
        engine::World::Instance().LoadNow(kMainScene);
        Game.Frames(2);
    }
    // Dereferences the static instance unchecked, so call it only once the constructor has loaded
    // the scene.
    csVelloway& Track() const { return *csVelloway::Instance; }
};

TEST(MainScene, LaysTheStartTrackOnTheWorldsModelsBehindTheTitle) {
    MainSceneRig scene;
    const auto& cells = scene.Track().m_cells;
    // An assertion rather than an expectation, because the lines below index into the cells.
    ASSERT_GE(cells.size(), 7u);
    // A new player starts in the tutorial, which runs through the first town.
    EXPECT_EQ(cells[0]->CellModel()->Name(), "Pet_StartTile");
    EXPECT_EQ(cells[1]->CellModel()->Name(), "Pet_City_Var1_Tile_Straight");
    // The ground stands at height 0 in every lane, all along the dressed cells.
    for (float lane : {-1.5f, 0.0f, 1.5f})
        for (float z = 0; z < 5 * stCell::kLength; z += 7.3f) {
            // The ray starts at 0.55 and reaches one unit down, to -0.45, so ground that is
            // slightly off is still hit and then reported by the height check.
            engine::RaycastHit ground;
            ASSERT_TRUE(engine::Physics::Raycast({lane, 0.55f, z}, {0, -1, 0}, 1, -1, ground))
                << lane << ", " << z;
            EXPECT_NEAR(ground.Point.y, 0, 1e-3);
        }
    const GameCoinManager& coins = *GameCoinManager::GetInstance();
    // Only the sum is fixed: how many of the 200 coins are in use at this moment does not matter.
    EXPECT_EQ(coins.InactiveCoins.size() + coins.Coins.size(), 200u);
    EXPECT_EQ(coins.InactiveSpecialCoins.size(), 100u);
    // Matches the three obstacles of kTiles; the bench is listed first there, hence index 0 below.
    ASSERT_EQ(cells[1]->m_ObstacleList.size(), 3u);
    EXPECT_EQ(cells[1]->m_ObstacleList[0]->ObjectMesh->Name(), "Pet_Bench");
    EXPECT_TRUE(scene.Game.Logged("csVelloway: starting"));
    EXPECT_TRUE(std::ranges::any_of(scene.Game.Sounds(), [](const rig::SoundPlayed& sound) {
        return sound.Clip == "MainTheme";
    }));
}

TEST(MainScene, EveryObstacleKindSaysWhatItIsWithItsHitBoxesOnItsRoot) {
    rig::GameRig game;
    // Indexed by the number of the WZObstacleType: entry 2 is DUCK, so WZObstacleType(2) must be
    // ducked under. A new kind needs its entry at the same position.
    const std::array<Kind, kObstacleTypeCount> kinds{
        Kind::JUMP,       Kind::JUMP,        Kind::DUCK,       Kind::JUMP,        Kind::JUMP,
        Kind::LARGE,      Kind::DUCKORJUMP,  Kind::LARGE,      Kind::LARGE,       Kind::DUCK,
        Kind::DUCK,       Kind::JUMP,        Kind::DUCK,       Kind::JUMP,        Kind::RAMP,
        Kind::RAMP_START, Kind::JUMP,        Kind::DUCK,       Kind::RAMP_START,  Kind::RAMP,
        Kind::RAMP_END,   Kind::RAMP_MIDDLE, Kind::RAMP_START, Kind::RAMP,        Kind::RAMP_END,
        Kind::RAMP_START, Kind::RAMP,        Kind::RAMP_END,   Kind::RAMP_MIDDLE, Kind::RAMP_START,
        Kind::RAMP,       Kind::RAMP_END,    Kind::RAMP_START};
    for (int kind = 0; kind < kObstacleTypeCount; ++kind) {
        engine::GameObject& obstacle = track::ObstacleTemplate(WZObstacleType(kind)).Instantiate();
        const std::string what = fmt::format("kind {} ({})", kind, obstacle.Name());
        const auto* marker = obstacle.GetComponent<ObstacleOverride>();
        ASSERT_NE(marker, nullptr) << what;
        EXPECT_EQ(marker->Type, kinds[std::size_t(kind)]) << what;
        EXPECT_NE(marker->DefaultHitSoundToPlay, WZObstacleDefinition::HitSound::DEFAULT) << what;
        const auto boxes = obstacle.GetComponentsInChildren<engine::BoxCollider>();
        EXPECT_FALSE(boxes.empty()) << what;
        // The runner finds the obstacle on the parent of the collider it meets, or the way into
        // a pipe or a slide there.
        for (const engine::BoxCollider* box : boxes) {
            const engine::Transform* parent = box->GetTransform().Parent();
            // A box directly under the root is fine. Any other may sit only one level deeper,
            // under a tagged child of the root.
            if (parent == &obstacle.GetTransform()) continue;
            EXPECT_TRUE(parent->Owner().CompareTag("Pipe") ||
                        parent->Owner().CompareTag("SlideStart"))
                << what << " " << box->Owner().Name();
            EXPECT_EQ(parent->Parent(), &obstacle.GetTransform()) << what;
        }
        if (const auto* smash = obstacle.GetComponent<SmashObstacle>()) {
            // A smashable obstacle keeps its own list of boxes, which must be as long as the list
            // found by the search.
            EXPECT_EQ(smash->boxColliders.size(), boxes.size()) << what;
        }
        // Each pass removes its own copy, so obstacles do not pile up in the world over the loop.
        engine::GameObject::Destroy(&obstacle);
    }
}

}  // namespace
}  // namespace scenes
