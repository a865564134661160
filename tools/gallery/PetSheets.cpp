/*
 * Builds the lists of pet shots, each a label paired with a function that stages a small scene
 * when it is called later. A typical stage function sets up light and ground, places a camera,
 * then has StagePet load a model, dress it from the cosmetic catalogue and freeze it at one moment
 * of a clip. Because staging is deferred, the lambdas hold references to pets and catalogue items,
 * so both must outlive the shots. A model, clip or item that cannot be found leaves that part out
 * of the picture and the shot still runs.
 */
#include "gallery/PetSheets.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/PetCatalogue.h"

namespace tools {
namespace {

using engine::Vec3;
using engine::Vec4;

// Five moments of each clip, its first and its last included.
constexpr std::array kMoments{0.0f, 0.25f, 0.5f, 0.75f, 0.999f};
// These names go to Animation::Play as written and also head the labels, so they must match the
// model's clips exactly. Ten clips at five moments give 50 shots, in this order.
constexpr std::array kActionClips{"run",   "turn left", "turn right", "jump1",  "jump2",
                                  "jump3", "drop",      "slide1",     "slide2", "slide3"};
constexpr std::array kOtherClips{"crash1",           "stumble",         "head turn",      "basket",
                                 "DeathRocketStart", "DeathRocketRide", "DeathRocketEnd", "idle",
                                 "idle_anim",        "SelectYes",       "SelectNo"};
// The pet whose clips and cosmetics the sheets show.
constexpr int kModelPet = 0;
// Positions in ShippedPets(), not pet ids, so reordering that list means changing these too.
constexpr int kDonkey = 2;
constexpr int kReindeer = 8;
// Measured in the local space of the MagnetController node, so the helmet follows that node
// wherever the pose takes it.
constexpr Vec3 kHelmetOffset{0, 0.25f, -0.1f};
// A sandy track under the pets, the colour of the park's path.
constexpr Vec4 kGroundColor{0.93f, 0.74f, 0.52f, 1};

// Searches depth first and returns the first match, or null. The root's own name is not tested,
// and a match deep under an earlier child wins over a later direct child. Active state is ignored,
// which Dress needs: it looks up slots it has just hidden.
engine::Transform* FindDescendant(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return child;
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Loaded once, on first use, and kept for the rest of the program, which is what lets the shots
// capture items by reference. If loading fails the catalogue is empty: the cosmetic sheets get no
// shots and pets appear with every slot hidden.
const scenes::CosmeticCatalogue& Catalogue() {
    static const scenes::CosmeticCatalogue catalogue =
        scenes::LoadCosmeticCatalogue().value_or(scenes::CosmeticCatalogue{});
    return catalogue;
}

// Positions in the catalogue's three lists. Zero is the first item, not "nothing", so a default
// Outfit wears item 0 of each list; a negative or too large index leaves the slot hidden.
struct Outfit {
    int Tail = 0;
    int Saddle = 0;
    int Mane = 0;
};

// What the run controller does for a pet in the game: every slot hidden, then the chosen tail,
// saddle and mane shown with their materials.
void Dress(engine::GameObject& pet, Outfit outfit) {
    const auto& catalogue = Catalogue();
    // Hiding comes first, since a slot left visible from the model would show beside the chosen
    // items.
    for (const std::string_view slot : scenes::kAttachmentSlots)
        if (auto* node = FindDescendant(pet.GetTransform(), slot)) node->Owner().SetActive(false);
    const auto wear = [&](const std::vector<scenes::CosmeticItem>& list, int index) {
        if (index < 0 || std::size_t(index) >= list.size()) return;
        const scenes::CosmeticItem& item = list[std::size_t(index)];
        auto* node = FindDescendant(pet.GetTransform(), item.Slot);
        const auto material = scenes::MakeCosmeticMaterial(item);
        // Checked before the slot is switched on, so an item without a material stays hidden
        // instead of showing whatever the model came with.
        if (!node || !material) return;
        node->Owner().SetActive(true);
        node->Owner().GetComponent<engine::SkinnedMeshRenderer>()->SetMaterial(material);
    };
    wear(catalogue.Tails, outfit.Tail);
    wear(catalogue.Saddles, outfit.Saddle);
    wear(catalogue.Manes, outfit.Mane);
}

void StageGround() {
    engine::MeshData quad;
    constexpr float kHalf = 30;
    quad.Positions = {
        {-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}};
    quad.Normals.assign(4, engine::kUp);
    quad.Colors.assign(4, Vec4{1});
    // Wound so that both triangles face up, in line with the normals: for the first, edge 0-2
    // crossed with edge 0-1 points along +y.
    quad.Indices = {0, 2, 1, 0, 3, 2};
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    auto& renderer = ground.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::make_shared<engine::Mesh>(std::move(quad)));
    auto material = std::make_shared<engine::Material>(engine::Shader::Lit);
    material->SetColor(kGroundColor);
    material->SetDoubleSided(true);
    renderer.SetMaterial(material);
}

// A pet posed at a moment of a clip, standing on the ground with its blob shadow.
engine::GameObject* StagePet(std::string_view path, std::string_view clip, float moment,
                             Outfit outfit, float yaw = 0) {
    // A model that does not load gives null, so callers that go on to use the pet must check for
    // it.
    const auto model = engine::Resources::Load<engine::Model>(path);
    if (!model) return nullptr;
    engine::GameObject& pet = model->Instantiate();
    pet.GetTransform().SetEulerAngles({0, yaw, 0});
    Dress(pet, outfit);
    if (auto* body = FindDescendant(pet.GetTransform(), "Body"))
        body->Owner().GetComponent<engine::MeshRenderer>()->SetCastsBlobShadow(true);
    auto* animation = pet.GetComponent<engine::Animation>();
    // With an unknown clip the pet is still returned, dressed but not posed.
    if (animation && animation->Play(clip)) {
        engine::AnimationState& state = *animation->State(clip);
        state.SetNormalizedTime(moment);
        // Speed zero holds the pose, so the picture does not depend on how much time passes before
        // it is taken.
        state.SetSpeed(0);
    }
    return &pet;
}

void StageScene() {
    StageLight();
    StageGround();
}

std::vector<Shot> ClipStrips(std::span<const char* const> clips) {
    std::vector<Shot> shots;
    const scenes::PetModels& pet = scenes::ShippedPets()[kModelPet];
    for (const char* clip : clips) {
        for (const float moment : kMoments) {
            shots.push_back({fmt::format("{} {:.0f}%", clip, moment * 100), [&pet, clip, moment] {
                                 StageScene();
                                 StageCamera({2.3f, 1.1f, 1.3f}, {0, 0.42f, -0.1f}, 36);
                                 StagePet(pet.RunModel, clip, moment, {4, 3, 0});
                             }});
        }
    }
    return shots;
}

}  // namespace

// Adds only the pet; light, ground and camera are up to the caller. Saddle 0 is never chosen: id 0
// gives tail 0, saddle 1, mane 0, and id 17 gives tail 17, saddle 1, mane 1. Returns null if the
// model does not load.
engine::GameObject* StageRunningPet(const scenes::PetModels& pet, engine::Vec3 feet) {
    // Mid-stride, in a tail, saddle and mane of the catalogue that vary with the pet.
    engine::GameObject* staged = StagePet(pet.RunModel, "run", 0.3f,
                                          {pet.Id % 23, pet.Id % 17 ? pet.Id % 17 : 1, pet.Id % 8});
    if (staged) staged->GetTransform().SetPosition(feet);
    return staged;
}

std::vector<Shot> PetTitleShots() {
    std::vector<Shot> shots;
    for (const scenes::PetModels& pet : scenes::ShippedPets()) {
        shots.push_back({std::string{pet.Name}, [&pet] {
                             StageScene();
                             // Title models face the camera of the menus, down -z.
                             StageCamera({1.05f, 0.95f, -2.05f}, {0, 0.5f, 0}, 32);
                             StagePet(pet.TitleModel, "idle", 0.3f, {});
                         }});
    }
    return shots;
}

std::vector<Shot> PetFaceShots() {
    std::vector<Shot> shots;
    for (const scenes::PetModels& pet : scenes::ShippedPets()) {
        shots.push_back({std::string{pet.Name}, [&pet] {
                             StageScene();
                             StageCamera({0.25f, 0.85f, -1.5f}, {0, 0.72f, -0.2f}, 26);
                             StagePet(pet.TitleModel, "idle", 0.0f, {});
                         }});
    }
    return shots;
}

std::vector<Shot> PetRunShots() {
    std::vector<Shot> shots;
    for (const scenes::PetModels& pet : scenes::ShippedPets()) {
        shots.push_back({std::string{pet.Name}, [&pet] {
                             StageScene();
                             // About where the play camera follows from, a little closer.
                             StageCamera({0.35f, 1.35f, -2.6f}, {0, 0.5f, 0.4f}, 40);
                             // Unlike StageRunningPet, saddle 0 is allowed here and the mane is
                             // always the first.
                             StagePet(pet.RunModel, "run", 0.3f, {pet.Id % 23, pet.Id % 17, 0});
                         }});
    }
    return shots;
}

std::vector<Shot> PetHelmetShots() {
    std::vector<Shot> shots;
    for (const scenes::PetModels& pet : scenes::ShippedPets()) {
        shots.push_back(
            {std::string{pet.Name}, [&pet] {
                 StageScene();
                 StageCamera({1.5f, 1.1f, 1.7f}, {0, 0.55f, 0.1f}, 34);
                 engine::GameObject* runner = StagePet(pet.RunModel, "run", 0.3f, {});
                 const auto helmet =
                     engine::Resources::Load<engine::Model>(scenes::kMagnetHelmetModel);
                 engine::Transform* holder =
                     runner ? FindDescendant(runner->GetTransform(), "MagnetController") : nullptr;
                 // Without the helmet model or the holder node the shot still shows the pet,
                 // bareheaded.
                 if (!helmet || !holder) return;
                 // Where the runner's magnet puts the helmet on the pet.
                 helmet->Instantiate(holder).GetTransform().SetLocalPosition(kHelmetOffset);
             }});
    }
    return shots;
}

std::vector<Shot> PetActionClipShots() { return ClipStrips(kActionClips); }
std::vector<Shot> PetOtherClipShots() { return ClipStrips(kOtherClips); }

std::vector<Shot> TailShots() {
    std::vector<Shot> shots;
    const scenes::PetModels& pet = scenes::ShippedPets()[kModelPet];
    for (const scenes::CosmeticItem& item : Catalogue().Tails) {
        // The label counts from one while the outfit takes the index itself, so the first tail
        // reads "1" and is worn as 0. This relies on Index being the item's position in its list.
        shots.push_back({fmt::format("{} {}", item.Index + 1, item.Name), [&pet, &item] {
                             StageScene();
                             StageCamera({1.75f, 0.85f, 1.55f}, {0, 0.42f, 0.3f}, 34);
                             StagePet(pet.TitleModel, "idle", 0.3f, {item.Index, 0, 0});
                         }});
    }
    return shots;
}

std::vector<Shot> SaddleAndManeShots() {
    std::vector<Shot> shots;
    const scenes::PetModels& pet = scenes::ShippedPets()[kModelPet];
    for (const scenes::CosmeticItem& item : Catalogue().Saddles) {
        // Saddles are labelled with the bare index, unlike tails and manes, so the first reads
        // "0".
        shots.push_back({fmt::format("{} {}", item.Index, item.Name), [&pet, &item] {
                             StageScene();
                             StageCamera({1.7f, 1.3f, 0.6f}, {0, 0.45f, -0.05f}, 34);
                             StagePet(pet.TitleModel, "idle", 0.3f, {0, item.Index, 0});
                         }});
    }
    // Seen from the front, as title models face -z.
    for (const scenes::CosmeticItem& item : Catalogue().Manes) {
        shots.push_back({fmt::format("{} {}", item.Index + 1, item.Name), [&pet, &item] {
                             StageScene();
                             StageCamera({1.2f, 1.0f, -1.7f}, {0, 0.6f, 0}, 30);
                             StagePet(pet.TitleModel, "idle", 0.3f, {0, 0, item.Index});
                         }});
    }
    // The one mane mesh cut to each shape, on the donkey's brush and the reindeer's ruff too,
    // from behind as the play camera sees it.
    for (const int other : {kDonkey, kReindeer}) {
        const scenes::PetModels& wearer = scenes::ShippedPets()[std::size_t(other)];
        for (const scenes::CosmeticItem& item : Catalogue().Manes)
            shots.push_back({fmt::format("{} {}", wearer.Name, item.Index + 1), [&wearer, &item] {
                                 StageScene();
                                 StageCamera({-1.3f, 1.4f, -1.6f}, {0, 0.6f, 0.1f}, 30);
                                 StagePet(wearer.RunModel, "run", 0.3f, {0, 0, item.Index});
                             }});
    }
    return shots;
}

}  // namespace tools
