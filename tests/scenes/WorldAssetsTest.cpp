/*
 * Loads the models and textures the game names and checks that they exist, keep within triangle
 * budgets and answer collision rays the way the runner needs. The tables of cells, obstacles and
 * pickups drive the tests, so a new row is taken up by each test that walks its table. The fixture
 * sets the data folders and loaders before each test; a ray test then calls Build for an instance
 * with hit boxes, Cast to learn what a ray meets, and Remove before the next model. The instances
 * share one physics world, so a model left active would answer rays meant for the next.
 */
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/anim/ModelExtras.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "platform/Program.h"
#include "scenes/WorldLook.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

// Half the length of a cell along z: a cell at 0 is taken to run from -19.995 to 19.995, and the
// next one stands 39.99 further on.
constexpr float kHalfCell = 19.995f;
// Budgets count triangles, not indices, and are inclusive: a cell of 4000 triangles passes and one
// of 4001 fails.
constexpr int kCellBudget = 4000;
constexpr int kCoinBudget = 80;

// The runner's view of the layers: what its forward ray sees while running and while sliding,
// and the layers of what it walks on, slides under and rides up.
constexpr int kForwardMask = -13003265;
// One bit per layer, negative because the top bit is set. Bits 14 and 17 are clear in both masks,
// so the ray ahead goes through walkable surfaces and ramps. Bit 15 is set in the forward mask and
// clear in this one, which is how a slide gets under a box on the slidable layer. Bit 0 is set in
// both, so a box on layer 0 stops the runner either way.
constexpr int kSlidingMask = -13099521;
constexpr int kWalkable = 14;
constexpr int kSlidable = 15;
constexpr int kRampLayer = 17;
// Heights of the runner's probe: 0.1 above its feet, 0.35 while rising; a jump peaks at 1.06.
constexpr float kProbe = 0.1f;
// 1.06 + 0.1 = 1.16 at the top of a jump; with the rising probe, the next constant gives 1.06 +
// 0.35 = 1.41.
constexpr float kJumpPeakProbe = 1.06f + kProbe;
constexpr float kRisingPeakProbe = 1.06f + 0.35f;

// A tile listed here is loaded, held to the triangle budget and laid against a copy of itself in
// the seam test.
const std::vector<std::string> kCells{
    "Env/Start/Pet_StartTile",
    "Env/Start/Pet_StartTile2",
    "Env/PetCity1/Pet_City_Var1_Tile_Straight",
    "Env/PetCity1/Pet_City_Var1_Tile_Crossroad",
    "Env/PetCity1/Pet_City_Var1_Tile_to_City2",
    "Env/PetCity1/Pet_City_Var1_Tile_to_Park1",
    "Env/PetCity1/Pet_City_Var1_Tile_to_Park2",
    "Env/PetPark1/Pet_Park_Var1_Tile_Straight",
    "Env/PetPark1/Pet_Park_Var1_Tile_Crossroad",
    "Env/PetPark1/Pet_Park_Var1_Tile_to_City1",
    "Env/PetPark1/Pet_Park_Var1_Tile_to_City2",
    "Env/PetPark1/Pet_Park_Var1_Tile_to_Park2",
    "Env/PetCity2/Pet_City_Var2_Tile_Straight",
    "Env/PetCity2/Pet_City_Var2_Tile_Crossroad",
    "Env/PetCity2/Pet_City_Var2_Tile_to_City1",
    "Env/PetCity2/Pet_City_Var2_Tile_to_Park1",
    "Env/PetCity2/Pet_City_Var2_Tile_to_Park2",
    "Env/PetPark2/Pet_Park_Var2_Tile_Straight",
    "Env/PetPark2/Pet_Park_Var2_Tile_Crossroad",
    "Env/PetPark2/Pet_Park_Var2_Tile_City1",
    "Env/PetPark2/Pet_Park_Var2_Tile_City2",
    "Env/PetPark2/Pet_Park_Var2_Tile_Park1",
};

// The obstacles in the order of the obstacle kinds, and what each asks of the runner.
struct ObstacleCase {
    const char* Path;
    // Must equal the text of the model's obstacleType property. It also picks the checks: the
    // collision test branches on the exact word, and the ramp test takes the kinds that begin with
    // RAMP.
    const char* Kind;
};
const std::vector<ObstacleCase> kObstacles{
    {"Obstacles/Scamperly/Pet_Barricade", "JUMP"},
    {"Obstacles/Scamperly/Pet_Bench", "JUMP"},
    {"Obstacles/Scamperly/Pet_FlyingBirds", "DUCK"},
    {"Obstacles/Scamperly/Pet_Hydrant", "JUMP"},
    {"Obstacles/Scamperly/Pet_Pond", "JUMP"},
    {"Obstacles/Scamperly/Pet_PostBox", "LARGE"},
    {"Obstacles/Scamperly/Pet_TeleophoneLine", "DUCKORJUMP"},
    {"Obstacles/Scamperly/Pet_TrashCan", "LARGE"},
    {"Obstacles/Scamperly/Pet_Tree", "LARGE"},
    {"Obstacles/Scamperly/Pet_TreeBranch", "DUCK"},
    {"Obstacles/Scamperly/Pet_TreeBranchFlipped", "DUCK"},
    {"Obstacles/Scamperly/Pet_WoodenLog", "JUMP"},
    {"Obstacles/Scamperly/Pet_Bunting", "DUCK"},
    {"Obstacles/Scamperly/Pet_BirdNest", "JUMP"},
    {"Obstacles/Scamperly/Pet_Ramp", "RAMP"},
    {"Obstacles/Scamperly/Pet_Tunnel", "RAMP_START"},
    {"Obstacles/Scamperly/Pet_Hoop", "JUMP"},
    {"Obstacles/Scamperly/Pet_DuckSign", "DUCK"},
    {"Obstacles/Scamperly/Pet_Slide", "RAMP_START"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueLong", "RAMP"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueLongDown", "RAMP_END"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueLongPlatform", "RAMP_MIDDLE"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueLongUp", "RAMP_START"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueSmall", "RAMP"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueSmallDown", "RAMP_END"},
    {"Obstacles/Scamperly/Ramps/Pet_RampBlueSmallUp", "RAMP_START"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkLong", "RAMP"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkLongDown", "RAMP_END"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkLongPlatform", "RAMP_MIDDLE"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkLongUp", "RAMP_START"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkSmall", "RAMP"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkSmallDown", "RAMP_END"},
    {"Obstacles/Scamperly/Ramps/Pet_RampPinkSmallUp", "RAMP_START"},
};

// Pickups named by the power-up tables of the game and the editor, and the coins.
const std::vector<std::string> kPickups{
    "Powerups/Scamperly/Coin",
    "Editor/mesh_pickup_coin",
    "Powerups/Scamperly/Invincibility",
    "Editor/Powerups/mesh_pickup_sprint",
    "Powerups/Scamperly/GiftBox",
    "Powerups/Scamperly/Magnet2",
    "Powerups/Scamperly/Double Score",
    "Powerups/Scamperly/PetTag",
    "Editor/Powerups/mesh_pickup_slowtime",
    "Powerups/Scamperly/Sprint",
};

// The daily word's list: its letters must all have pictures, as the word writes them.
const std::vector<std::string> kWords{
    "Trot", "Pony", "Gate", "Cute", "Mane", "Hoof", "Pink", "Kick", "Rein", "Ride",
    "Spur", "Mule", "Whoa", "Play", "Colt", "Mare", "Foal", "Gait", "Nag",  "Hay",
    "Pen",  "Fun",  "Mud",  "Run",  "Sky",  "Pet",  "Bit",  "Cob",  "Jib"};

class WorldAssets : public testing::Test {
protected:
    void SetUp() override {
        // Folders and loaders come before the first Load of a test, since the loads name their
        // files by paths relative to those folders and need a loader for the type asked for.
        engine::Resources::SetSearchFolders(platform::Program::ShippedDataFolders());
        engine::Model::RegisterLoader();
        engine::Texture::RegisterLoader();
    }

    static std::shared_ptr<engine::Model> Load(const std::string& path) {
        return engine::Resources::Load<engine::Model>(path);
    }

    // An instance with its hit boxes built, standing at `at`.
    static GameObject& Build(const std::string& path, Vec3 at = Vec3{0}) {
        // The check below is an EXPECT because the ASSERT macros return nothing and cannot be used
        // in a function that returns a reference. The instance is not owned by the caller, who
        // passes it to Remove when done with its rays.
        const auto model = Load(path);
        EXPECT_NE(model, nullptr) << path;
        GameObject& object = model->Instantiate();
        object.GetTransform().SetPosition(at);
        world::BuildColliders(object);
        return object;
    }
};

// Takes a model out of the collision queries at once (destroying waits for the frame's end).
void Remove(GameObject& object) { object.SetActive(false); }

// Adds up the indices of the meshes stored in the model and divides by three, so 12 and 6 indices
// make 6 triangles. It walks meshes, not nodes: a mesh drawn by two nodes counts once.
int Triangles(const engine::Model& model) {
    std::size_t indices = 0;
    for (const auto& mesh : model.Data().Meshes) indices += mesh.Geometry->Data().Indices.size();
    return int(indices / 3);
}

// What a ray met, copied out of the engine's hit so that a test can compare plain values. After a
// miss the fields keep these defaults, so a test has to look at Found before it trusts Y or Z.
struct Hit {
    bool Found = false;
    float Y = 0;
    float Z = 0;
    // -1 matches none of the layer constants, so a miss cannot be taken for a hit on layer 0, the
    // layer that harms.
    int Layer = -1;
    std::string Tag;
    // Some tags sit on the parent of the object that carries the box, so both are kept. Empty when
    // the object has no parent.
    std::string ParentTag;
};

Hit Cast(Vec3 origin, Vec3 direction, int mask) {
    engine::RaycastHit hit;
    Hit result;
    // The ray is 100 long: one that starts at z = -20 and looks ahead covers the track up to z =
    // 80.
    if (!engine::Physics::Raycast(origin, direction, 100, mask, hit)) return result;
    GameObject& object = *hit.HitObject();
    const engine::Transform* parent = object.GetTransform().Parent();
    // The values follow the order of the fields in Hit. Y and Z are both floats, so swapping them
    // would still compile.
    return {true,           hit.Point.y,  hit.Point.z,
            object.Layer(), object.Tag(), parent ? parent->Owner().Tag() : ""};
}

TEST_F(WorldAssets, EveryResourceTheGameNamesLoads) {
    // Gathers the paths from all the tables into one list first, so that one loop checks them with
    // EXPECT and a single run reports each missing model.
    std::vector<std::string> models = kCells;
    for (const ObstacleCase& obstacle : kObstacles) models.push_back(obstacle.Path);
    models.insert(models.end(), kPickups.begin(), kPickups.end());
    for (std::string_view path :
         {world::kShadow, world::kRainbowShield, world::kRainbowWall, world::kBackdrop,
          world::kSpecialCoin, world::kMagnetHelmet, world::kBasket, world::kDumperTruck})
        models.emplace_back(path);
    using Paths = std::span<const std::string_view>;
    // The span gives the four lists one type, whatever their lengths, so one loop can walk them.
    for (const Paths list : {Paths{world::kClouds}, Paths{world::kTrash},
                             Paths{world::kPedestrians}, Paths{world::kCars}})
        for (std::string_view path : list) models.emplace_back(path);
    for (const std::string& path : models) EXPECT_NE(Load(path), nullptr) << path;

    // The set keeps one entry per letter, upper and lower case apart: "Pet" and "Pen" together ask
    // for P, e, t and n, while "Trot" needs both a T and a t.
    std::set<std::string> letters;
    for (const std::string& word : kWords)
        for (const char letter : word) letters.insert(std::string(1, letter));
    for (const std::string& letter : letters)
        EXPECT_NE(engine::Resources::Load<engine::Texture>("Letters/" + letter), nullptr)
            << "the letter " << letter << " has no picture";
    for (std::string_view path :
         {world::kSparkleTexture, world::kSmokeTexture, world::kDropTexture})
        EXPECT_NE(engine::Resources::Load<engine::Texture>(path), nullptr) << path;
}

TEST_F(WorldAssets, ModelsKeepToTheirTriangleBudgets) {
    // The model returned by Load is a temporary, which lives until the end of the whole
    // expression, long enough for Triangles to read it.
    for (const std::string& path : kCells) EXPECT_LE(Triangles(*Load(path)), kCellBudget) << path;
    for (const char* path :
         {"Powerups/Scamperly/Coin", "Editor/mesh_pickup_coin", "Powerups/Scamperly/CoinSpecial"})
        EXPECT_LE(Triangles(*Load(path)), kCoinBudget) << path;
}

TEST_F(WorldAssets, EveryCellIsGroundEndToEndWithNoSeam) {
    // Two of each cell laid end to end: the ground ray finds the road at height 0 in every lane,
    // at both ends of a cell and right on the join.
    for (const std::string& path : kCells) {
        GameObject& first = Build(path);
        // With the origins 39.99 apart the join falls at z = 19.995. The samples at 19.994, 19.995
        // and 19.996 stand just before it, on it and just after it, where a gap would let the ray
        // fall through.
        GameObject& second = Build(path, {0, 0, 2 * kHalfCell});
        for (const float lane : {-1.5f, 0.0f, 1.5f}) {
            for (const float z :
                 {-kHalfCell + 0.01f, 0.0f, kHalfCell - 0.001f, kHalfCell, kHalfCell + 0.001f}) {
                // The ray starts at 0.55, so anything lying on the road below that height would be
                // met first and fail the height check.
                const Hit ground = Cast({lane, 0.55f, z}, {0, -1, 0}, engine::LayerMask::kDefault);
                ASSERT_TRUE(ground.Found) << path << " at " << lane << ", " << z;
                EXPECT_NEAR(ground.Y, 0, 1e-3f) << path << " at " << lane << ", " << z;
                EXPECT_EQ(ground.Layer, kWalkable) << path;
            }
        }
        // Both copies go before the next cell is built at the same place; otherwise its rays could
        // find this road and hide a hole in the new one.
        Remove(first);
        Remove(second);
    }
}

TEST_F(WorldAssets, ObstaclesSayWhatTheyAreAndCarryLabelledHitBoxes) {
    // The layers and tags a model may use. Anything else, such as a misspelt tag, fails here
    // instead of being passed over by the game's rays.
    const std::set<int> layers{0, kWalkable, kSlidable, kRampLayer};
    const std::set<std::string> tags{"Ramp", "Water", "Spring", "Pipe", "SlideStart", "Slide"};
    for (const ObstacleCase& obstacle : kObstacles) {
        const auto model = Load(obstacle.Path);
        ASSERT_NE(model, nullptr) << obstacle.Path;
        const engine::ModelNode* info = model->FindNode("Obstacle");
        ASSERT_NE(info, nullptr) << obstacle.Path;
        // Both at() and get throw when the property is absent or holds another type, which ends
        // the test as a failure.
        EXPECT_EQ(std::get<std::string>(info->Properties.at("obstacleType")), obstacle.Kind)
            << obstacle.Path;
        EXPECT_TRUE(info->Properties.contains("defaultAnimation")) << obstacle.Path;
        EXPECT_TRUE(info->Properties.contains("defaultHitSound")) << obstacle.Path;
        int boxes = 0;
        bool harmfulSeen = false;
        bool othersSeen = false;
        for (const engine::ModelNode& node : model->Data().Nodes) {
            const auto& props = node.Properties;
            // Checked before the collider test below, so a tag on a node without a hit box is held
            // to the list too.
            if (props.contains("tag")) {
                EXPECT_TRUE(tags.contains(std::get<std::string>(props.at("tag"))))
                    << obstacle.Path << " " << node.Name;
            }
            if (!props.contains("collider")) continue;
            // Counted so that a model whose boxes were all lost in export fails after the loop,
            // where the checks on each box would have had nothing to look at.
            ++boxes;
            // The obstacle's point test takes the first box of the model: it must be one that
            // harms, where the obstacle has any.
            const bool harmful = std::get<double>(props.at("layer")) == 0;
            // Fails only at the first harmful box, and only when a harmless one came earlier.
            // Boxes on layers 14, 0, 0 fail once, at the second; 0, 14, 0 pass; a model with no
            // box on layer 0 passes as well. The flags are updated after the check, so they speak
            // of the earlier boxes only.
            EXPECT_FALSE(harmful && othersSeen && !harmfulSeen)
                << obstacle.Path << ": " << node.Name << " comes after a box that does not harm";
            harmfulSeen |= harmful;
            othersSeen |= !harmful;
            // A mesh index of -1 means that the node has no mesh.
            EXPECT_EQ(node.Mesh, -1) << "a hit box draws nothing: " << node.Name;
            // Numbers in the properties are held as doubles, hence the get as double before the
            // cast to a layer number.
            EXPECT_TRUE(layers.contains(int(std::get<double>(props.at("layer")))))
                << obstacle.Path << " " << node.Name;
            for (const char* size : {"sizeX", "sizeY", "sizeZ"})
                EXPECT_GT(std::get<double>(props.at(size)), 0) << obstacle.Path << node.Name;
        }
        EXPECT_GT(boxes, 0) << obstacle.Path;
    }
}

// What a running pet meets in its lane, by the kind of obstacle: the collision table.
TEST_F(WorldAssets, EachKindOfObstacleIsPassedTheWayItsShapeSays) {
    for (const ObstacleCase& obstacle : kObstacles) {
        const std::string kind = obstacle.Kind;
        GameObject& object = Build(obstacle.Path);
        // Far enough back to stand in front of the model, in the middle lane; the helper below
        // adds the height and looks along +z.
        const Vec3 from{0, 0, -20};
        // True when the ray meets something that blocks. A ramp or a walkable surface does not
        // count, since the runner goes up or over it.
        const auto ahead = [&](float height, int mask) {
            const Hit hit = Cast(from + Vec3{0, height, 0}, {0, 0, 1}, mask);
            return hit.Found && hit.Layer != kRampLayer && hit.Layer != kWalkable;
        };
        const std::string what = fmt::format("{} ({})", obstacle.Path, kind);
        if (kind == "LARGE") {
            // A large obstacle must block low, low while sliding, and at 1.41, the greatest height
            // probed, so that only a change of lane gets past it.
            EXPECT_TRUE(ahead(kProbe, kForwardMask)) << what;
            EXPECT_TRUE(ahead(kProbe, kSlidingMask)) << what << ": sliding does not pass it";
            EXPECT_TRUE(ahead(kRisingPeakProbe, kForwardMask)) << what << ": nor jumping";
        } else if (kind == "JUMP" && obstacle.Path != std::string{"Obstacles/Scamperly/Pet_Pond"}) {
            // The pond is of kind JUMP but has nothing upright to hit, so it has a test of its
            // own. Its path is compared through std::string because two char pointers would
            // compare addresses, not text.
            EXPECT_TRUE(ahead(kProbe, kForwardMask)) << what;
            EXPECT_TRUE(ahead(kProbe, kSlidingMask)) << what << ": sliding does not pass it";
            EXPECT_FALSE(ahead(kJumpPeakProbe, kForwardMask)) << what << ": a jump clears it";
        } else if (kind == "DUCK" || kind == "DUCKORJUMP") {
            EXPECT_TRUE(ahead(kProbe, kForwardMask)) << what;
            // The same height with the other mask: it passes only if the boxes met at 0.1 are on
            // the slidable layer, not on layer 0.
            EXPECT_FALSE(ahead(kProbe, kSlidingMask)) << what << ": a slide passes under it";
            // One check for both kinds: at 1.16 a DUCK must still block, and a DUCKORJUMP must
            // not.
            EXPECT_EQ(ahead(kJumpPeakProbe, kForwardMask), kind == "DUCK")
                << what << (kind == "DUCK" ? ": too high to jump" : ": low enough to jump");
        }
        Remove(object);
    }
}

TEST_F(WorldAssets, ThePondIsWaterToLandIn) {
    GameObject& pond = Build("Obstacles/Scamperly/Pet_Pond");
    const Hit landing = Cast({0, 0.55f, 0}, {0, -1, 0}, engine::LayerMask::kDefault);
    ASSERT_TRUE(landing.Found);
    EXPECT_EQ(landing.Tag, "Water");
    // The walkable layer is what keeps the water out of the forward mask, so the ray ahead runs
    // through it while the ray down finds it.
    EXPECT_EQ(landing.Layer, kWalkable);
    EXPECT_LT(landing.Y, 0.06f) << "just above the ground";
    EXPECT_FALSE(Cast({0, kProbe, -20}, {0, 0, 1}, kForwardMask).Found)
        << "running through it harms nothing; landing in it drowns";
    Remove(pond);
}

TEST_F(WorldAssets, RampsCarryTheRunnerUpWithTheirBodiesBelowItsFeet) {
    for (const ObstacleCase& obstacle : kObstacles) {
        const std::string kind = obstacle.Kind;
        // rfind with position 0 is a prefix test, so RAMP, RAMP_START, RAMP_MIDDLE and RAMP_END
        // all pass. The tunnel is a RAMP_START too, but is entered as a pipe and is tested below.
        if (kind.rfind("RAMP", 0) != 0 || obstacle.Path == std::string{"Obstacles/Scamperly/"
                                                                       "Pet_Tunnel"})
            continue;
        GameObject& object = Build(obstacle.Path);
        float highest = 0;
        // Samples the middle lane from above every 0.25, a step that floats hold exactly, so the
        // sweep ends on z = 30 itself.
        for (float z = -30; z <= 30; z += 0.25f) {
            const Hit surface = Cast({0, 5, z}, {0, -1, 0}, engine::LayerMask::kDefault);
            if (surface.ParentTag == "SlideStart") continue;  // the slide's way in
            // Two cases share this branch. No road is laid here, so finding nothing past the ends
            // of the ramp is normal and passes; finding layer 0 from above means a harmful body
            // covers the deck, and fails.
            if (!surface.Found || surface.Layer == 0) {
                EXPECT_FALSE(surface.Found) << obstacle.Path << ": a body stands above the deck";
                continue;
            }
            // The top surface is either walkable or on the ramp layer with the tag Ramp. A surface
            // tagged Slide must be walkable, so one on the ramp layer fails.
            if (surface.Tag == "Slide" || surface.Layer != kRampLayer) {
                EXPECT_EQ(surface.Layer, kWalkable) << obstacle.Path << " at " << z;
            } else {
                EXPECT_EQ(surface.Tag, "Ramp") << obstacle.Path << " at " << z;
            }
            highest = std::max(highest, surface.Y);
            // Under the deck, any blocking body keeps 0.3 below it, clear of the runner's probe.
            const Hit below = Cast({0, surface.Y - 0.02f, z}, {0, -1, 0}, 0xFFFF & ~(1 << 14));
            // The ray starts 0.02 under the surface so as not to meet it again, and its mask keeps
            // layers 0 to 15 without 14, which leaves out decks and ramps. With the deck at 1.0, a
            // body on layer 0 may reach 0.7 and no higher, give or take a millimetre.
            if (below.Found && below.Layer == 0) {
                EXPECT_LE(below.Y, surface.Y - 0.3f + 1e-3f) << obstacle.Path << " at " << z;
            }
        }
        // The slide is let off the height check; the other ramps, those that lead down included,
        // must rise above 0.8 somewhere along their length.
        if (obstacle.Path != std::string{"Obstacles/Scamperly/Pet_Slide"}) {
            EXPECT_GT(highest, 0.8f) << obstacle.Path << " lifts the runner";
        }
        Remove(object);
    }
}

TEST_F(WorldAssets, PipesAndSlidesAreTaggedWhereTheRunnerLooks) {
    GameObject& tunnel = Build("Obstacles/Scamperly/Pet_Tunnel");
    const Hit mouth = Cast({0, kProbe, -20}, {0, 0, 1}, kForwardMask);
    ASSERT_TRUE(mouth.Found);
    // The tag is read from the parent of the box. Pipe and SlideStart, the ways in, are set there,
    // while Slide is on the chute's own object, so moving a tag up or down the model breaks the
    // lookup.
    EXPECT_EQ(mouth.ParentTag, "Pipe") << "the way in is the pipe, not a wall";
    Remove(tunnel);

    GameObject& slide = Build("Obstacles/Scamperly/Pet_Slide");
    const Hit start = Cast({0, kProbe + 0.1f, -20}, {0, 0, 1}, kForwardMask);
    ASSERT_TRUE(start.Found);
    EXPECT_EQ(start.ParentTag, "SlideStart");
    const Hit chute = Cast({0, 0.65f, 1}, {0, -1, 0}, engine::LayerMask::kDefault);
    ASSERT_TRUE(chute.Found);
    EXPECT_EQ(chute.Tag, "Slide");
    Remove(slide);
}

// Searches depth first from the given transform, itself included. The first part with the name
// wins if there are several; null when there is none.
const engine::Transform* FindPart(const engine::Transform& at, std::string_view name) {
    if (at.Owner().Name() == name) return &at;
    for (const engine::Transform* child : at.Children())
        if (const engine::Transform* found = FindPart(*child, name)) return found;
    return nullptr;
}

// The pose of a named part after the model's own clip has played for a while.
engine::Quat PoseAfter(GameObject& model, const char* part, double seconds) {
    // Steps the whole world in frames of 1/60 second. Time adds up over calls: after 0.05 and then
    // 0.3, the second pose is taken about 0.35 seconds into the clip.
    for (double t = 0; t < seconds; t += 1.0 / 60) engine::World::Instance().RunFrame(1.0 / 60);
    const engine::Transform* found = FindPart(model.GetTransform(), part);
    // Records the failure without leaving, as the function must return a pose. Both calls then
    // give the same one, so the caller's check that the part moves fails as well.
    if (!found) ADD_FAILURE() << "no part named " << part;
    return found ? found->LocalRotation() : engine::Identity();
}

TEST_F(WorldAssets, BirdsFlapAndPickupsTurnOnTheirOwnClip) {
    for (const auto& [path, part] : {std::pair{"Obstacles/Scamperly/Pet_FlyingBirds", "Wing0L"},
                                     std::pair{"Obstacles/Scamperly/Pet_Pond", "LilyPad"},
                                     std::pair{"Powerups/Scamperly/Magnet2", "Magnet"}}) {
        // Made without Build, as no ray is cast here.
        GameObject& model = Load(path)->Instantiate();
        auto* animation = model.GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr) << path;
        EXPECT_TRUE(animation->Play()) << path << " has a clip to play";
        const engine::Quat early = PoseAfter(model, part, 0.05);
        const engine::Quat later = PoseAfter(model, part, 0.3);
        // The dot product of two unit quaternions is the cosine of half the angle between them,
        // and the sign is dropped because q and -q are the same rotation. Below 0.9999 means a
        // turn of more than about 1.6 degrees.
        EXPECT_LT(std::abs(glm::dot(early, later)), 0.9999f) << path << ": " << part << " moves";
    }
}

TEST_F(WorldAssets, TheLetterTagShowsItsLetterOnAFaceTheGameCanFind) {
    const auto tag = Load("Powerups/Scamperly/PetTag");
    ASSERT_NE(tag, nullptr);
    const engine::ModelNode* face = tag->FindNode("Letter");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->Properties.contains("letterMaterial"));
    // Stops the test before the index is used: a node without a mesh has -1, which the cast to
    // size_t would turn into a huge number.
    ASSERT_GE(face->Mesh, 0);
    const auto& material = tag->Data().Meshes[std::size_t(face->Mesh)].Materials.front();
    EXPECT_NE(material->MainTexture(), nullptr) << "a face the letter's picture replaces";
}

}  // namespace
}  // namespace scenes
