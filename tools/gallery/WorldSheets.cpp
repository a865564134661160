#include "gallery/WorldSheets.h"

#include <array>

#include <fmt/core.h>

#include "Report.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/anim/ModelExtras.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Renderer.h"
#include "engine/ui/Canvas.h"
#include "gallery/PetSheets.h"
#include "scenes/WorldLook.h"

namespace tools {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
namespace world = scenes::world;

constexpr float kCell = 39.99f;  // one track cell
// The play camera as the follow rig settles: 3.7 behind and 2.14 above the runner's feet,
// looking at a point 1.25 up and 0.3 ahead of them, with a 45 degree view.
constexpr Vec3 kEyeFromFeet{0, 2.14f, -3.7f};
constexpr Vec3 kLookFromFeet{0, 1.25f, 0.3f};
constexpr float kPlayFieldOfView = 45;
// Added along z alone, so the backdrop stays level with the camera's height however the camera is
// tilted.
constexpr float kBackdropAhead = 130;  // where the runner keeps the backdrop, ahead of the camera

struct Place {
    const char* Label;
    std::vector<const char*> Cells;  // laid from z = 0 on, one cell length apart
    float Feet;                      // where the runner stands along z
};

constexpr const char* kCity1 = "Env/PetCity1/Pet_City_Var1_Tile_Straight";
constexpr const char* kCity1Cross = "Env/PetCity1/Pet_City_Var1_Tile_Crossroad";
constexpr const char* kCity2 = "Env/PetCity2/Pet_City_Var2_Tile_Straight";
constexpr const char* kCity2Cross = "Env/PetCity2/Pet_City_Var2_Tile_Crossroad";
constexpr const char* kPark1 = "Env/PetPark1/Pet_Park_Var1_Tile_Straight";
constexpr const char* kPark1Cross = "Env/PetPark1/Pet_Park_Var1_Tile_Crossroad";
constexpr const char* kPark2 = "Env/PetPark2/Pet_Park_Var2_Tile_Straight";
constexpr const char* kPark2Cross = "Env/PetPark2/Pet_Park_Var2_Tile_Crossroad";
constexpr const char* kCityStart = "Env/Start/Pet_StartTile";
constexpr const char* kParkStart = "Env/Start/Pet_StartTile2";

// The twelve area changes: from, the piece, to.
struct Change {
    const char* Label;
    const char* From;
    const char* Piece;
    const char* To;
};
constexpr std::array kChanges{
    Change{"City1 > City2", kCity1, "Env/PetCity1/Pet_City_Var1_Tile_to_City2", kCity2},
    Change{"City1 > Park1", kCity1, "Env/PetCity1/Pet_City_Var1_Tile_to_Park1", kPark1},
    Change{"City1 > Park2", kCity1, "Env/PetCity1/Pet_City_Var1_Tile_to_Park2", kPark2},
    Change{"Park1 > City1", kPark1, "Env/PetPark1/Pet_Park_Var1_Tile_to_City1", kCity1},
    Change{"Park1 > City2", kPark1, "Env/PetPark1/Pet_Park_Var1_Tile_to_City2", kCity2},
    Change{"Park1 > Park2", kPark1, "Env/PetPark1/Pet_Park_Var1_Tile_to_Park2", kPark2},
    Change{"City2 > City1", kCity2, "Env/PetCity2/Pet_City_Var2_Tile_to_City1", kCity1},
    Change{"City2 > Park1", kCity2, "Env/PetCity2/Pet_City_Var2_Tile_to_Park1", kPark1},
    Change{"City2 > Park2", kCity2, "Env/PetCity2/Pet_City_Var2_Tile_to_Park2", kPark2},
    Change{"Park2 > City1", kPark2, "Env/PetPark2/Pet_Park_Var2_Tile_City1", kCity1},
    Change{"Park2 > City2", kPark2, "Env/PetPark2/Pet_Park_Var2_Tile_City2", kCity2},
    Change{"Park2 > Park1", kPark2, "Env/PetPark2/Pet_Park_Var2_Tile_Park1", kPark1},
};

std::shared_ptr<engine::Model> LoadModel(std::string_view path) {
    return engine::Resources::Load<engine::Model>(path);
}

// Returns null when the model fails to load. Code that goes on to use the object must check for
// that; the track cells ignore the result, so a missing cell leaves a gap in the road instead of
// stopping the shot. `yaw` is in degrees.
GameObject* Put(std::string_view path, Vec3 position, float yaw = 0) {
    const auto model = LoadModel(path);
    if (!model) return nullptr;
    GameObject& object = model->Instantiate();
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles({0, yaw, 0});
    return &object;
}

// One object carries both the sun's direction and the atmosphere of play, so the world shots share
// a single light.
void StageAir() {
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles(world::kSunAngles);
    sun.AddComponent<engine::SceneLighting>().SetSettings(world::PlayAtmosphere());
}

// A main camera that sees as far as the track is laid.
engine::Transform& StageEye(float fieldOfView) {
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    // The longest run here has six cells, about 240 units, and the backdrop hangs 130 ahead of the
    // camera, so both fit within the far plane at 400.
    camera.SetClipPlanes(0.1f, 400);
    // Clears the interface layer's bit from the mask, so canvases are left to their own camera and
    // do not appear twice.
    camera.SetCullingMask(engine::Camera::kEverything & ~(1u << engine::ui::kLayer));
    return eye.GetTransform();
}

void StageEye(Vec3 position, Vec3 target, float fieldOfView) {
    engine::Transform& eye = StageEye(fieldOfView);
    // The position has to be set first, as LookAt turns the camera from where it stands.
    eye.SetPosition(position);
    eye.LookAt(target);
}

// Takes the camera's position, not the runner's. If the model is missing, the shot goes on without
// a backdrop.
void StageBackdrop(Vec3 eye) {
    if (GameObject* backdrop = Put(world::kBackdrop, eye + Vec3{0, 0, kBackdropAhead}))
        world::PaintFlat(*backdrop);
}

// A run seen from behind: cells laid from the origin, the camera where the rig puts it.
void StageRun(const std::vector<const char*>& cells, float feet) {
    StageAir();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec3 cell{0, 0, float(i) * kCell};
        Put(cells[i], cell);
        // Clouds where the cloud maker puts them: a slot of its 3 x 3 grid, 24 to 29 up.
        const int slot = int(i * 4 + 1) % 6;
        // The slot picks the column by remainder and the row by division. For cell 1 the slot is
        // 5, which gives x 17.5, z 0 and a height of 26. The slots repeat as 1, 5, 3, so
        // neighbouring cells get different places, and heights step through 24, 26 and 28. With
        // slots below 6, the third row of the grid stays empty.
        const Vec3 offset{float(slot % 3) * 17.5f - 17.5f, 24 + float(i % 3) * 2.0f,
                          float(slot / 3) * 17.5f - 17.5f};
        // The index wraps round, so a run may have more cells than there are cloud models.
        Put(world::kClouds[i % world::kClouds.size()], cell + offset);
    }
    // `feet` is the runner's z. At 27.99 the camera stands at z 24.29 and height 2.14, looks at z
    // 28.29, and the backdrop hangs at z 154.29.
    const Vec3 runner{0, 0, feet};
    StageEye(runner + kEyeFromFeet, runner + kLookFromFeet, kPlayFieldOfView);
    StageBackdrop(runner + kEyeFromFeet);
}

// A menu camera at one of the title poses, the start tile at the origin.
void StageMenu(const char* startTile, Vec3 position, Vec3 euler, const char* next) {
    // Lays three tiles, at 0, 39.99 and 79.98, with neither clouds nor backdrop. The pose is given
    // as angles in degrees instead of a target to look at.
    StageAir();
    Put(startTile, {0, 0, 0});
    Put(next, {0, 0, kCell});
    Put(next, {0, 0, 2 * kCell});
    engine::Transform& eye = StageEye(kPlayFieldOfView);
    eye.SetPosition(position);
    eye.SetEulerAngles(euler);
}

// Gives each collider layer its own outline colour. Layers without a case share the pink default,
// so an unexpected layer is visible in the picture.
Vec4 LayerColor(int layer) {
    switch (layer) {
        case 0:
            return {1, 0.15f, 0.2f, 1};
        case 14:
            return {0.2f, 1, 0.3f, 1};
        case 15:
            return {1, 0.9f, 0.1f, 1};
        case 17:
            return {0.1f, 0.9f, 1, 1};
        default:
            return {1, 0.3f, 1, 1};
    }
}

// The twelve edges of every box collider under the object, in its layer's colour.
void OutlineColliders(GameObject& root) {
    for (auto* box : root.GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Transform& t = box->GetTransform();
        const Vec3 h = box->Size() * 0.5f;
        std::array<Vec3, 8> c{};
        // The corner's index is its sign pattern: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
        // is therefore +x, -y, +z. Each corner goes through the collider's transform after the
        // centre is added, so turned and scaled boxes are outlined where they really are.
        for (int i = 0; i < 8; ++i)
            c[std::size_t(i)] = t.TransformPoint(
                box->Center() + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        // One path that walks every edge: the bottom, up a corner, the top, the other uprights.
        const std::array<int, 16> walk{0, 1, 3, 2, 0, 4, 5, 7, 6, 4, 5, 1, 3, 7, 6, 2};
        // Sixteen points make fifteen segments: the twelve edges, with 4-5, 1-3 and 7-6 walked
        // twice, as a box cannot be drawn in one stroke without going back over three edges.
        // Neighbours in the walk differ in one bit, which keeps each segment on an edge and off
        // the diagonals.
        std::vector<Vec3> points;
        for (const int i : walk) points.push_back(c[std::size_t(i)]);
        // A separate object at the origin, since the points are already in world space. It is not
        // a child of the obstacle, so it stays put when a clip moves the model.
        GameObject& line = GameObject::Create("Outline");
        auto& lines = line.AddComponent<engine::LineRenderer>();
        lines.SetPoints(std::move(points));
        lines.SetWidth(0.03f);
        // Uses the layer of the object that owns the box, which may be a child, so one obstacle
        // can show outlines in several colours.
        lines.SetColor(LayerColor(box->Owner().Layer()));
    }
}

// Paths under "Obstacles/Scamperly/". The order matters: the far shots take the names three at a
// time, and WriteWorldPlayViews uses the first entry for its row of barricades, so that one has to
// stay in front.
constexpr std::array kObstacles{
    "Pet_Barricade",
    "Pet_Bench",
    "Pet_FlyingBirds",
    "Pet_Hydrant",
    "Pet_Pond",
    "Pet_PostBox",
    "Pet_TeleophoneLine",
    "Pet_TrashCan",
    "Pet_Tree",
    "Pet_TreeBranch",
    "Pet_TreeBranchFlipped",
    "Pet_WoodenLog",
    "Pet_Bunting",
    "Pet_BirdNest",
    "Pet_Ramp",
    "Pet_Tunnel",
    "Pet_Hoop",
    "Pet_DuckSign",
    "Pet_Slide",
    "Ramps/Pet_RampBlueLong",
    "Ramps/Pet_RampBlueLongDown",
    "Ramps/Pet_RampBlueLongPlatform",
    "Ramps/Pet_RampBlueLongUp",
    "Ramps/Pet_RampBlueSmall",
    "Ramps/Pet_RampBlueSmallDown",
    "Ramps/Pet_RampBlueSmallUp",
    "Ramps/Pet_RampPinkLong",
    "Ramps/Pet_RampPinkLongDown",
    "Ramps/Pet_RampPinkLongPlatform",
    "Ramps/Pet_RampPinkLongUp",
    "Ramps/Pet_RampPinkSmall",
    "Ramps/Pet_RampPinkSmallDown",
    "Ramps/Pet_RampPinkSmallUp",
};

// A plain road to stand a model on, with lane lines to judge its size by.
void StageFloor() {
    const auto paint = [](Vec4 color) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Lit);
        material->SetColor(color);
        return material;
    };
    const auto slab = [](const char* name, Vec3 size, Vec3 at,
                         std::shared_ptr<engine::Material> material) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(engine::Mesh::Cube(size));
        renderer.SetMaterial(std::move(material));
    };
    // The slab is 0.1 thick and centred at -0.05, which puts its top at height 0, where the
    // obstacles are placed.
    slab("Floor", {60, 0.1f, 80}, {0, -0.05f, 0}, paint({0.62f, 0.6f, 0.78f, 1}));
    // The lines mark the borders between the lanes, halfway from the middle lane at 0 to the outer
    // ones at 1.5 either side. Their tops lie 0.01 above the floor, so the two surfaces do not
    // flicker through each other.
    for (const float x : {-0.75f, 0.75f})
        slab("Line", {0.05f, 0.01f, 80}, {x, 0.005f, 0}, paint({1, 1, 1, 1}));
}

// A three-quarter view from the runner's side that takes in the whole model.
void Frame(GameObject& object) {
    // Merges the world bounds of the object's mesh renderers into one box. The object has to be in
    // its final place by then, as the camera is set once and does not follow.
    engine::Bounds all{};
    bool first = true;
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->WorldBounds();
        // The first box replaces the default one. Growing the default instead could pull the
        // origin into the frame of a model that stands elsewhere.
        if (first) all = b;
        all.Encapsulate(b.Min);
        all.Encapsulate(b.Max);
        first = false;
    }
    // Half the diagonal of the box, held to at least 0.8 so a tiny model is not shot from too
    // close. The camera's distance is reach times 2.6 plus 1.2: a diagonal of 4 gives a reach of 2
    // and a distance of 6.4, and the smallest distance is 3.28.
    const float reach = std::max(glm::length(all.Size()) * 0.5f, 0.8f);
    const Vec3 middle = all.Center();
    StageEye(middle + glm::normalize(Vec3{0.55f, 0.42f, -0.75f}) * (reach * 2.6f + 1.2f), middle,
             40);
}

// Puts a daily-word letter on the model's letter face, as the daily word does.
void ShowLetter(GameObject& model, const char* letter) {
    // Parts without the "letterMaterial" flag are passed over, so this can be called on a model
    // that has no letter, as WorldPickupShots does for every pickup.
    for (auto* extras : model.GetComponentsInChildren<engine::ModelExtras>()) {
        if (!extras->Flag("letterMaterial")) continue;
        if (auto* face = extras->Owner().GetComponent<engine::MeshRenderer>())
            face->UniqueMaterial().SetMainTexture(
                engine::Resources::Load<engine::Texture>(fmt::format("Letters/{}", letter)));
    }
}

// Names may hold a subfolder, as the "Ramps/" ones do.
std::string ObstaclePath(const char* name) { return fmt::format("Obstacles/Scamperly/{}", name); }

// Plays the model's idle clip, so animated obstacles show their motion.
void PlayClips(GameObject& object) {
    if (auto* animation = object.GetComponent<engine::Animation>()) animation->Play();
}

}  // namespace

std::vector<Shot> WorldAreaShots() {
    std::vector<Shot> shots;
    // `Feet` sets how far the runner is from the second cell's origin at 39.99. Taking off 12 puts
    // him at 27.99; the crossroad shots take off 16, so the crossing starts its cell 16 units
    // ahead of him.
    const std::array<Place, 8> areas{
        Place{"City1", {kCity1, kCity1, kCity1, kCity1, kCity1}, kCell - 12},
        Place{"City1 crossroad", {kCity1, kCity1Cross, kCity1, kCity1}, kCell - 16},
        Place{"City2", {kCity2, kCity2, kCity2, kCity2, kCity2}, kCell - 12},
        Place{"City2 crossroad", {kCity2, kCity2Cross, kCity2, kCity2}, kCell - 16},
        Place{"Park1", {kPark1, kPark1, kPark1, kPark1, kPark1}, kCell - 12},
        Place{"Park1 crossroad", {kPark1, kPark1Cross, kPark1, kPark1}, kCell - 16},
        Place{"Park2", {kPark2, kPark2, kPark2, kPark2, kPark2}, kCell - 12},
        Place{"Park2 crossroad", {kPark2, kPark2Cross, kPark2, kPark2}, kCell - 16},
    };
    // The place is captured by copy, since `areas` is a local that is gone before the closure
    // runs.
    for (const Place& place : areas)
        shots.push_back({place.Label, [place] { StageRun(place.Cells, place.Feet); }});
    for (const Change& change : kChanges) {
        // Two cells of the old area lead up to the piece and three of the new one follow. The
        // piece is the third cell, at z 79.98, and the runner stands at 55.98, 24 units short of
        // it.
        const std::vector<const char*> cells{change.From, change.From, change.Piece,
                                             change.To,   change.To,   change.To};
        shots.push_back({change.Label, [cells] { StageRun(cells, 2 * kCell - 24); }});
    }
    // The start tiles: where a run begins, and the title and options poses behind the menus. The
    // lambdas name what they capture, as clang 14 cannot capture a structured binding.
    for (const auto& [label, tile, next] : {std::tuple{"City start", kCityStart, kCity1},
                                            std::tuple{"Park start", kParkStart, kPark1}}) {
        const std::vector<const char*> cells{tile, next, next, next, next};
        // The runner stands behind the start tile's origin, which puts the camera at z -9.59.
        shots.push_back({fmt::format("{} (run)", label), [cells] { StageRun(cells, -5.89f); }});
        shots.push_back({fmt::format("{} (title)", label), [tile = tile, next = next] {
                             StageMenu(tile, {2, 0.86f, -6.2f}, {10, 280, 0}, next);
                         }});
        // Turned 180 degrees, this pose looks back along the track, away from the cells laid
        // ahead.
        shots.push_back({fmt::format("{} (options)", label), [tile = tile, next = next] {
                             StageMenu(tile, {0.1f, 0.71f, 0.33f}, {14, 180, 0}, next);
                         }});
    }
    return shots;
}

std::vector<Shot> WorldObstacleShots() {
    std::vector<Shot> shots;
    for (const char* name : kObstacles) {
        const std::string path = ObstaclePath(name);
        // Keeps what follows the last underscore, so "Ramps/Pet_RampBlueLong" becomes
        // "RampBlueLong". A name without an underscore is kept whole, as npos plus 1 wraps round
        // to 0.
        const std::string label = std::string{name}.substr(std::string{name}.rfind('_') + 1);
        shots.push_back({label,
                         [path] {
                             StageAir();
                             StageFloor();
                             GameObject* obstacle = Put(path, {0, 0, 0});
                             // When the model is missing, the shot ends here with light and floor
                             // but without a camera of its own.
                             if (!obstacle) return;
                             // The colliders have to be built before they can be outlined. The
                             // outlines are taken before the clip starts, so they show the boxes
                             // at the placed pose, while the picture at 0.4 seconds may show the
                             // model in motion.
                             world::BuildColliders(*obstacle);
                             OutlineColliders(*obstacle);
                             PlayClips(*obstacle);
                             Frame(*obstacle);
                         },
                         0.4});
    }
    return shots;
}

std::vector<Shot> WorldObstaclesFarShots() {
    // Three at a time, one per lane, thirty units ahead of the runner.
    std::vector<Shot> shots;
    for (std::size_t i = 0; i < kObstacles.size(); i += 3) {
        std::vector<std::string> paths;
        std::string label;
        // The upper bound is cut to the list's length, so a last group of one or two would still
        // work. The 33 names now give eleven full groups.
        for (std::size_t k = i; k < std::min(i + 3, kObstacles.size()); ++k) {
            paths.push_back(ObstaclePath(kObstacles[k]));
            const std::string name = kObstacles[k];
            // Joins the short names with spaces: the first group reads "Barricade Bench
            // FlyingBirds".
            label += (label.empty() ? "" : " ") + name.substr(name.rfind('_') + 1);
        }
        // Switches between city and park from one group to the next, starting with the city.
        const char* road = (i / 3) % 2 == 0 ? kCity1 : kPark1;
        shots.push_back({label, [paths, road] {
                             StageRun({road, road, road, road, road}, 10);
                             for (std::size_t k = 0; k < paths.size(); ++k) {
                                 // Gives -1.5, 0 and 1.5 for the three places in a group. The
                                 // runner stands at z 10 and the obstacles at 40.
                                 const float lane = -1.5f + 1.5f * float(k);
                                 if (GameObject* obstacle = Put(paths[k], {lane, 0, 40}))
                                     PlayClips(*obstacle);
                             }
                         }});
    }
    return shots;
}

std::vector<Shot> WorldPickupShots() {
    struct Pickup {
        const char* Label;
        std::string_view Path;
        // An offset from the point the camera looks at, not a place in the world.
        Vec3 Eye;
        // Lifts the model and the camera together, so it changes what is behind the pickup but not
        // the angle on it. The cloud is sunk to -12 in this way.
        float Height;
    };
    const std::array<Pickup, 22> pickups{
        Pickup{"Coin", "Powerups/Scamperly/Coin", {0.8f, 0.9f, -1.6f}, 0.5f},
        Pickup{"Special coin", world::kSpecialCoin, {0.8f, 0.9f, -1.6f}, 0.5f},
        Pickup{"Magnet", "Powerups/Scamperly/Magnet2", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Double score", "Powerups/Scamperly/Double Score", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Double jump", "Powerups/Scamperly/Sprint", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Shield", "Powerups/Scamperly/Invincibility", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Gift box", "Powerups/Scamperly/GiftBox", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Letter tag", "Powerups/Scamperly/PetTag", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Editor sprint", "Editor/Powerups/mesh_pickup_sprint", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{
            "Editor slow time", "Editor/Powerups/mesh_pickup_slowtime", {0.9f, 1.2f, -1.8f}, 0.6f},
        Pickup{"Editor coin", "Editor/mesh_pickup_coin", {0.8f, 0.9f, -1.6f}, 0.5f},
        Pickup{"Magnet helmet", world::kMagnetHelmet, {0.8f, 1.0f, -1.5f}, 0.4f},
        Pickup{"Basket", world::kBasket, {0.9f, 1.2f, -1.8f}, 0.3f},
        Pickup{"Rainbow shield", world::kRainbowShield, {1.6f, 1.6f, -2.8f}, 0.6f},
        Pickup{"Rainbow wall", world::kRainbowWall, {4, 5, -14}, 0},
        Pickup{"Shadow", world::kShadow, {0.8f, 1.4f, -1.8f}, 0.01f},
        Pickup{"Dumper truck", world::kDumperTruck, {4, 3, -6}, 0},
        Pickup{"Trash", world::kTrash[0], {0.9f, 1.0f, -1.6f}, 0},
        Pickup{"Pedestrian", world::kPedestrians[0], {1.2f, 1.4f, -2.5f}, 0},
        Pickup{"Car", world::kCars[0], {3, 2.2f, -5}, 0},
        Pickup{"Cloud", world::kClouds[0], {10, 4, -30}, -12},
        Pickup{"Backdrop", world::kBackdrop, {0, 2.1f, -130}, 0},
    };
    std::vector<Shot> shots;
    for (const Pickup& p : pickups) {
        shots.push_back({p.Label, [p] {
                             StageAir();
                             Put(kCity1, {0, 0, 0});
                             if (GameObject* object = Put(p.Path, {0, p.Height, 0})) {
                                 if (p.Path == world::kBackdrop) world::PaintFlat(*object);
                                 // Called for each pickup; it changes those that have a flagged
                                 // letter face.
                                 ShowLetter(*object, "R");
                             }
                             // The coin, at height 0.5 with an offset of 0.9, is seen from a
                             // height of 1.4. The camera is set even when the model could not be
                             // loaded, so such a shot shows the bare road.
                             StageEye(p.Eye + Vec3{0, p.Height, 0}, {0, p.Height, 0}, 40);
                         }});
    }
    // The particle effects, each with its own picture.
    struct Effect {
        const char* Label;
        // A function, not the settings themselves, so they are made when the shot runs.
        engine::ParticleSettings (*Settings)();
        std::string_view Texture;
        bool Additive;
    };
    const std::array<Effect, 5> effects{
        Effect{"Coin sparkle", world::CoinSparkle, world::kSparkleTexture, true},
        Effect{"Splash", world::WaterSplash, world::kDropTexture, false},
        Effect{"Smoke", world::ReviveSmoke, world::kSmokeTexture, false},
        Effect{"Rainbow sparkles", world::RainbowSparkles, world::kSparkleTexture, true},
        Effect{"Dust", world::TrashDust, world::kSmokeTexture, false},
    };
    for (const Effect& e : effects) {
        shots.push_back({e.Label,
                         [e] {
                             StageAir();
                             Put(kCity1, {0, 0, 0});
                             GameObject& emitter = GameObject::Create("Effect");
                             emitter.GetTransform().SetPosition({0, 0.4f, 0});
                             // A quarter turn about x brings the emitter's z axis upright.
                             emitter.GetTransform().SetEulerAngles({-90, 0, 0});
                             auto& particles = emitter.AddComponent<engine::ParticleSystem>();
                             particles.SetSettings(e.Settings());
                             particles.SetMaterial(world::ParticleMaterial(e.Texture, e.Additive));
                             // A fixed seed, set before Play, gives the same particles on every
                             // run, so pictures can be compared.
                             particles.SetRandomSeed(7);
                             particles.Play();
                             // An effect that neither bursts nor loops gets 20 particles by hand,
                             // so that there is something to see 0.25 seconds in.
                             if (e.Settings().Bursts.empty() && !e.Settings().Looping)
                                 particles.Emit(20);
                             StageEye({1.8f, 1.8f, -4}, {0, 0.8f, 0}, 40);
                         },
                         0.25});
    }
    return shots;
}

std::vector<Shot> WorldContrastShots() {
    // Stand-ins in the pets' colours, pet-sized, on each road: every one must stand out.
    static constexpr std::array<Vec4, 6> kCoats{
        Vec4{0.97f, 0.96f, 0.98f, 1}, Vec4{0.16f, 0.15f, 0.2f, 1}, Vec4{1.0f, 0.86f, 0.36f, 1},
        Vec4{0.55f, 0.36f, 0.25f, 1}, Vec4{1.0f, 0.62f, 0.78f, 1}, Vec4{0.62f, 0.62f, 0.66f, 1}};
    std::vector<Shot> shots;
    // The lambda names what it captures, as clang 14 cannot capture a structured binding.
    for (const auto& [label, road] : {std::pair{"City1", kCity1}, std::pair{"City2", kCity2},
                                      std::pair{"Park1", kPark1}, std::pair{"Park2", kPark2}}) {
        shots.push_back(
            {label, [road = road] {
                 StageRun({road, road, road, road}, 10);
                 for (std::size_t i = 0; i < kCoats.size(); ++i) {
                     GameObject& pet = GameObject::Create("Pet");
                     const float lane = -1.5f + 1.5f * float(i % 3);
                     // Two rows of three, at z 14 and 18, which is 4 and 8 ahead of the runner.
                     // The cubes are 0.95 high, so a centre at 0.48 rests them almost exactly on
                     // the road.
                     pet.GetTransform().SetPosition({lane, 0.48f, 14.0f + 4.0f * float(i / 3)});
                     auto& look = pet.AddComponent<engine::MeshRenderer>();
                     look.SetMesh(engine::Mesh::Cube({0.5f, 0.95f, 1.0f}));
                     auto paint = std::make_shared<engine::Material>();
                     paint->SetColor(kCoats[i]);
                     look.SetMaterial(std::move(paint));
                     look.SetCastsBlobShadow(true);
                 }
             }});
    }
    return shots;
}

// Stops at the first picture that cannot be made or written and returns false; files written
// before that stay in the folder. `whyNot` must not be null, as a failed write stores its message
// through it.
bool WriteWorldPlayViews(const std::filesystem::path& folder, std::string* whyNot) {
    // The busiest stretch of each area at the game's own size: a crossroad coming up, with a
    // row of barricades across the road.
    struct View {
        const char* Name;
        const char* Straight;
        const char* Crossroad;
        // An index into ShippedPets, used without a range check, so it must stay within that list
        // and follows its order.
        std::size_t Pet;
    };
    constexpr std::array kViews{
        View{"city1", kCity1, kCity1Cross, 7}, View{"city2", kCity2, kCity2Cross, 0},
        View{"park1", kPark1, kPark1Cross, 4}, View{"park2", kPark2, kPark2Cross, 2}};
    // One picture target serves all the views and has to exist before the first scene is drawn. At
    // 540 x 960 it has the shape of a 1080 x 1920 screen at half the size.
    const auto picture = engine::OffscreenPicture::Create(540, 960, whyNot);
    if (!picture) return false;
    engine::World& world = engine::World::Instance();
    for (const View& view : kViews) {
        const std::string scene = fmt::format("WorldPlay-{}", view.Name);
        // Registering stores the closure under the scene's name, and LoadNow below loads it by
        // that name. The view is copied in, so the closure does not depend on the loop variable.
        engine::SceneManager::Register(
            scene, {.Build = [view] {
                const char* s = view.Straight;
                StageRun({s, view.Crossroad, s, s, s, s}, kCell - 16);
                // One barricade per lane at z 40, right at the crossroad's origin and 16 units
                // ahead of the pet at 23.99.
                for (const float lane : {-1.5f, 0.0f, 1.5f})
                    Put(ObstaclePath(kObstacles[0]), {lane, 0, 40});
                // The pet where the play camera looks, as in a run.
                StageRunningPet(scenes::ShippedPets()[view.Pet], {0, 0, kCell - 16});
            }});
        world.LoadNow(scene);
        // Five steps of a sixtieth of a second let the new scene start and settle before its
        // picture is taken.
        for (int i = 0; i < 5; ++i) world.RunFrame(1.0 / 60);
        const std::filesystem::path file = folder / fmt::format("world-play-{}.png", view.Name);
        if (!engine::ImageFile::WritePng(file, *picture->Take())) {
            *whyNot = "cannot write " + file.string();
            return false;
        }
        Report("picture", file.string());
        // The counts are read before the next scene is loaded, so they belong to the view just
        // written.
        Report(fmt::format("world_{}_draw_calls", view.Name),
               picture->Drawer().LastFrame().DrawCalls);
        Report(fmt::format("world_{}_triangles", view.Name),
               picture->Drawer().LastFrame().Triangles);
    }
    return true;
}

}  // namespace tools
