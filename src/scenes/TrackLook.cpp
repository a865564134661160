/*
 * Makes the templates for what the track places: obstacles, pickups, letter tags and cells. They
 * go through ModelTemplate, which loads the model on first use, instantiates it and hands the new
 * object to a finishing function. Those functions read the extras stored on the model's nodes, so
 * hit boxes, obstacle kinds and letter faces are set in the model data. TrackModels lists paths
 * for loading ahead on its own, so a new pickup has to be added there as well as to its template.
 */
#include "scenes/TrackLook.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/anim/ModelExtras.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "runner/motion/AnimationSpeed.h"
#include "scenes/WorldLook.h"
#include "track/LetterMaterial.h"
#include "track/LevelNames.h"
#include "track/ObstacleOverride.h"
#include "track/SmashObstacle.h"
#include "track/SpokeEnvironmentManager.h"

namespace scenes::track {
namespace {

using engine::GameObject;
using Kind = ObstacleOverride::ObstacleType;

// The autopilot's names for what an obstacle is, as the models write them.
constexpr std::array<std::pair<std::string_view, Kind>, 9> kKinds{{
    {"LARGE", Kind::LARGE},
    {"DUCK", Kind::DUCK},
    {"JUMP", Kind::JUMP},
    {"DUCKORJUMP", Kind::DUCKORJUMP},
    {"RAMP", Kind::RAMP},
    {"RAMP_START", Kind::RAMP_START},
    {"RAMP_END", Kind::RAMP_END},
    {"RAMP_MIDDLE", Kind::RAMP_MIDDLE},
    {"COIN", Kind::COIN},
}};

// A name that matches no kind counts as LARGE.
Kind KindNamed(std::string_view name) {
    for (const auto& [text, kind] : kKinds)
        if (text == name) return kind;
    return Kind::LARGE;
}

// What the model's "Obstacle" node says: the autopilot's kind, the crash's defaults, the smash.
void MarkObstacle(GameObject& root) {
    // Added before the extras are looked for, so an obstacle whose model says nothing about itself
    // still carries the component as constructed.
    auto& marker = root.AddComponent<ObstacleOverride>();
    const GameObject* info = world::ObstacleInfo(root);
    const engine::ModelExtras* extras = info ? info->GetComponent<engine::ModelExtras>() : nullptr;
    if (!extras) return;
    marker.Type = KindNamed(extras->Text("obstacleType"));
    using Definition = WZObstacleDefinition;
    // A name that is no member of the enum falls back to DEFAULT, and the hit sound below follows
    // the same rule.
    marker.DefaultAnimationToPlay =
        FromMemberName<Definition::AnimationType>(extras->Text("defaultAnimation"))
            .value_or(Definition::AnimationType::DEFAULT);
    marker.DefaultHitSoundToPlay =
        FromMemberName<Definition::HitSound>(extras->Text("defaultHitSound"))
            .value_or(Definition::HitSound::DEFAULT);
    marker.ResetAnimationToDefault();
    marker.ResetHitSoundToDefault();
    if (!extras->Flag("smash")) return;
    auto& smash = root.AddComponent<SmashObstacle>();
    // Collects the box colliders present at this moment, so BuildColliders has to run first;
    // otherwise the smash would miss the boxes it adds.
    for (engine::BoxCollider* box : root.GetComponentsInChildren<engine::BoxCollider>(true))
        smash.boxColliders.emplace_back(box);
}

// Moving parts of a model (birds, flags) play the model's idle clip where it has one, and stand
// still while the game is paused.
void PlayIdle(GameObject& root) {
    auto* animation = root.GetComponent<engine::Animation>();
    // Leaving here also skips AnimationSpeed, so a model without an idle clip gets none from this
    // function.
    if (!animation || !animation->State("idle")) return;
    animation->Play("idle");
    root.AddComponent<AnimationSpeed>();
}

void Pickup(GameObject& root) {
    world::BuildColliders(root);
    PlayIdle(root);
}

engine::Template PickupTemplate(std::string_view path) {
    return ModelTemplate(std::string{path}, Pickup);
}

}  // namespace

// The lambda holds a pointer to the model's pointer, so copies of one template share what is
// loaded: the first instance fills it and later ones find it there. A second call with the same
// path makes a template with a pointer of its own. The finish function runs for each instance.
engine::Template ModelTemplate(std::string path, std::function<void(GameObject&)> finish) {
    // The template keeps its model once loaded: the pool makes more instances during a run, and
    // the asset release between runs must not send it back to the disk for them.
    auto model = std::make_shared<std::shared_ptr<engine::Model>>();
    // The name needs its own copy, because path is moved into the lambda.
    std::string name = path;
    return engine::Template{std::move(name),
                            [path = std::move(path), finish = std::move(finish),
                             model](engine::Transform* parent) -> GameObject& {
                                // A failed load leaves the pointer empty, so the next instance
                                // tries again.
                                if (!*model) *model = engine::Resources::Load<engine::Model>(path);
                                // Returns before finish is called, so the empty object has none of
                                // the components it would add. An obstacle whose model is missing
                                // thus has no hit boxes and no ObstacleOverride.
                                if (!*model) return GameObject::Create(path, parent);
                                GameObject& made = (*model)->Instantiate(parent);
                                if (finish) finish(made);
                                return made;
                            }};
}

// The kind's value is used directly as an index, so it must lie within kObstacleModels.
engine::Template ObstacleTemplate(WZObstacleType kind) {
    return ModelTemplate(std::string{kObstacleModels[std::size_t(kind)]}, [](GameObject& root) {
        // The boxes come first, because MarkObstacle hands them to the smash.
        world::BuildColliders(root);
        MarkObstacle(root);
        PlayIdle(root);
    });
}

// The kind's value is also its place in the array: slot 0 holds the template for kind 0, slot 1
// for kind 1. Reordering the enum therefore means reordering the models too.
csVelloway::VellowayObstacles ObstacleTemplates() {
    csVelloway::VellowayObstacles obstacles;
    for (std::size_t kind = 0; kind < obstacles.size(); ++kind)
        obstacles[kind] = ObstacleTemplate(WZObstacleType(kind));
    return obstacles;
}

// Nothing is loaded here; a pickup's model is read when its first instance is made.
csVelloway::Powerups PowerupTemplates() {
    return {.MagnetTemplate = PickupTemplate(kMagnet),
            .ScoreMultiplierTemplate = PickupTemplate(kScoreMultiplier),
            .MonthlyCollectable = PickupTemplate(kMonthlyCollectable),
            .MysteryBox = PickupTemplate(kMysteryBox),
            .DoubleJump = PickupTemplate(kDoubleJump),
            .InvincibilityTemplate = PickupTemplate(kInvincibility)};
}

engine::Template LetterTemplate() {
    return ModelTemplate(std::string{kLetter}, [](GameObject& root) {
        Pickup(root);
        for (auto* extras : root.GetComponentsInChildren<engine::ModelExtras>(true)) {
            if (!extras->Has("letterMaterial")) continue;
            GameObject& face = extras->Owner();
            auto& holder = face.AddComponent<LetterMaterial>();
            // The face's own copy, so the letter shown is this tag's alone.
            auto* renderer = face.GetComponent<engine::MeshRenderer>();
            // A face without a renderer or materials keeps its LetterMaterial, with letterMat left
            // as constructed.
            if (!renderer || renderer->Materials().empty()) continue;
            // Works on a copy of the list and replaces just the first entry; further entries keep
            // the materials they had. The renderer shows the change only once the list is set back
            // on it, and letterMat then points at the very material being drawn.
            auto materials = renderer->Materials();
            materials.front() = std::make_shared<engine::Material>(*materials.front());
            holder.letterMat = materials.front();
            renderer->SetMaterials(std::move(materials));
        }
    });
}

void RegisterCellModels() {
    // Comes before the loop, which reads the AssetData that has to be filled by then.
    SpokeEnvironmentManager::Instance().Initialise();
    // A path registered before is skipped, so entries that share a path register it once.
    for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
        if (!engine::Template::Exists(entry->Path))
            engine::Template::Register(entry->Path,
                                       ModelTemplate(entry->Path, world::BuildColliders));
}

// Gives the cells first, then obstacles, pickups and clouds. Duplicates are not removed: two
// environment entries with the same path list it twice.
std::vector<std::string> TrackModels() {
    std::vector<std::string> models;
    SpokeEnvironmentManager::Instance().Initialise();
    for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
        models.push_back(entry->Path);
    for (std::string_view path : kObstacleModels) models.emplace_back(path);
    for (std::string_view path :
         {kMagnet, kScoreMultiplier, kMonthlyCollectable, kMysteryBox, kDoubleJump, kInvincibility,
          kCoin, world::kSpecialCoin, kLetter, world::kRainbowWall})
        models.emplace_back(path);
    for (std::string_view path : world::kClouds) models.emplace_back(path);
    return models;
}

}  // namespace scenes::track
