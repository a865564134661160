/*
 * Builds the runner's object with its templates, particle effects, trail and backdrop, and
 * registers the pet models with their slots found by node name. A pet's model is loaded only when
 * its template is first instantiated, and the slot wiring runs anew for each instance. The
 * shield's overlay links the two halves: the runner and the bubble of each run model hold the same
 * material, so one change of "_Alpha" shows on all of them. The cosmetic lists come last, from the
 * catalogue.
 */
#include "scenes/RunnerLook.h"

#include <string>

#include "engine/anim/Model.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "runner/GamePlayer.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/input/InputManager.h"
#include "runner/motion/AnimationSpeedController.h"
#include "runner/motion/TrailEmitter.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "runner/powerups/MagnetController.h"
#include "scenes/TrackLook.h"
#include "scenes/WorldLook.h"

namespace scenes::runner {
namespace {

using engine::GameObject;
using Item = CharacterAttachments;

// The revive's puff goes up where the revived pet stands, on the title's line.
const engine::Vec3 kReviveSpot{0, 0.5f, -5.89f};

// Searches depth first in child order and returns the first match, or null. A node deep under the
// first child is therefore found before a second child of the same name. The root itself is not
// tested.
engine::Transform* FindNode(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return child;
        if (engine::Transform* found = FindNode(*child, name)) return found;
    }
    return nullptr;
}

// The renderer has to sit on the named node itself, as nothing below it is searched. A missing
// node gives an empty handle.
engine::Handle<engine::MeshRenderer> Slot(GameObject& pet, std::string_view name) {
    engine::Transform* node = FindNode(pet.GetTransform(), name);
    return node ? node->Owner().GetComponent<engine::MeshRenderer>() : nullptr;
}

// The one shield overlay of the game: every run model's bubble shares it, and the runner fades
// it in and out through "_Alpha".
const std::shared_ptr<engine::Material>& RainbowMaterial() {
    // Built on the first call and kept for the rest of the program, so the choice of material
    // below is made once.
    static const std::shared_ptr<engine::Material> rainbow = [] {
        std::shared_ptr<engine::Material> made;
        // Takes the first material of the first mesh that has one; once made is set, later meshes
        // cannot replace it. Copying it keeps changes of "_Alpha" off the model's own material.
        if (const auto model = engine::Resources::Load<engine::Model>(world::kRainbowShield))
            for (const auto& mesh : model->Data().Meshes)
                if (!mesh.Materials.empty() && !made)
                    made = std::make_shared<engine::Material>(*mesh.Materials.front());
        // Reached when the model does not load or carries no material, so callers get a usable
        // pointer in that case too.
        if (!made) {
            made = std::make_shared<engine::Material>(engine::Shader::Unlit);
            made->SetBlend(engine::BlendMode::Alpha);
        }
        made->SetFloat("_Alpha", 0);
        return made;
    }();
    return rainbow;
}

void MarkSlots(GameObject& pet) {
    auto& slots = pet.AddComponent<AttachmentManager>();
    slots.Tail1 = Slot(pet, "Tail1");
    slots.Tail2 = Slot(pet, "Tail2");
    slots.Tail3 = Slot(pet, "Tail3");
    slots.Saddle1 = Slot(pet, "Saddle1");
    slots.Saddle2 = Slot(pet, "Saddle2");
    slots.Saddle3 = Slot(pet, "Saddle3");
    slots.Mane = Slot(pet, "Mane");
}

// The slots and the magnet's holder are looked up before the bubble becomes a child, so no node of
// the bubble can be taken for one of them. A pet without the holder gets no magnet controller.
void FinishRunModel(GameObject& pet) {
    MarkSlots(pet);
    if (engine::Transform* holder = FindNode(pet.GetTransform(), "MagnetController"))
        holder->Owner().AddComponent<MagnetController>();
    GameObject& bubble =
        track::ModelTemplate(std::string{world::kRainbowShield}).Instantiate(&pet.GetTransform());
    for (auto* renderer : bubble.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetMaterial(RainbowMaterial());
}

// A slot not named here, a tail or a mane included, comes out as Saddle1.
Item::SaddleType SaddleOf(std::string_view slot) {
    if (slot == "Saddle2") return Item::SaddleType::Saddle2;
    if (slot == "Saddle3") return Item::SaddleType::Saddle3;
    if (slot == kNoSaddle) return Item::SaddleType::SaddleEmpty;
    return Item::SaddleType::Saddle1;
}

// Tail1 is the answer both for the first tail and for a slot that is no tail, so the result alone
// cannot tell the two apart.
Item::TailType TailOf(std::string_view slot) {
    if (slot == "Tail2") return Item::TailType::Tail2;
    if (slot == "Tail3") return Item::TailType::Tail3;
    return Item::TailType::Tail1;
}

// The particle system lives on a new child of parent, so the returned reference is good only while
// that object exists. BuildRunner keeps its address in the runner, whose own object is the parent.
engine::ParticleSystem& Effect(GameObject& parent, std::string name,
                               engine::ParticleSettings settings, std::string_view texture,
                               bool additive) {
    GameObject& holder = GameObject::Create(std::move(name), &parent.GetTransform());
    auto& particles = holder.AddComponent<engine::ParticleSystem>();
    particles.SetSettings(std::move(settings));
    particles.SetMaterial(world::ParticleMaterial(texture, additive));
    return particles;
}

}  // namespace

void RegisterPetModels() {
    for (const PetModels& pet : ShippedPets()) {
        engine::Template::Register(std::string{pet.RunModel},
                                   track::ModelTemplate(std::string{pet.RunModel}, FinishRunModel));
        engine::Template::Register(std::string{pet.TitleModel},
                                   track::ModelTemplate(std::string{pet.TitleModel}, MarkSlots));
    }
}

std::vector<std::shared_ptr<CharacterAttachments>> Attachments(
    const std::vector<CosmeticItem>& items) {
    std::vector<std::shared_ptr<CharacterAttachments>> list;
    for (const CosmeticItem& item : items) {
        auto attachment = std::make_shared<Item>();
        // A List other than Tails or Saddles counts as a mane. An item with List "Saddles" and
        // Slot "Saddle2" becomes Saddles, Tail1 and Saddle2.
        attachment->Attachment = item.List == "Tails"     ? Item::AttachmentType::Tails
                                 : item.List == "Saddles" ? Item::AttachmentType::Saddles
                                                          : Item::AttachmentType::Mane;
        attachment->Tail = TailOf(item.Slot);
        attachment->Saddle = SaddleOf(item.Slot);
        attachment->Name = item.Name;
        attachment->Description = item.Description;
        attachment->Price = item.Price;
        attachment->thisMat = MakeCosmeticMaterial(item);
        attachment->isOwned = item.Owned;
        list.push_back(std::move(attachment));
    }
    return list;
}

// The templates set here build nothing yet, while the effects, the trail and the backdrop are
// created at once as children of the runner's object.
GamePlayer& BuildRunner(GameObject& camera) {
    camera.AddComponent<csSmoothFollow>();
    GameObject::Create("Input").AddComponent<InputManager>();
    GameObject::Create("Animation Speeds").AddComponent<AnimationSpeedController>();

    GameObject& holder = GameObject::Create("Runner");
    auto& runner = holder.AddComponent<GamePlayer>();
    runner.ShadowTemplate = track::ModelTemplate(std::string{world::kShadow});
    runner.MagnetHelmetTemplate = track::ModelTemplate(std::string{kMagnetHelmetModel});
    // The basket rides hidden with the pet; only a super boost's end asks after it.
    runner.BasketTemplate =
        track::ModelTemplate(std::string{world::kBasket}, [](GameObject& basket) {
            // The owner is looked up when a basket is instantiated, not when the template is made,
            // because the pet it hangs on is known only then. Without a runner or a pet the basket
            // keeps the parent it was given; it is hidden either way.
            if (const GamePlayer* owner = GamePlayer::m_GamePlayer.Get())
                if (engine::Transform* pet = owner->PlayerTransform())
                    basket.GetTransform().SetParent(pet, false);
            basket.SetActive(false);
        });
    runner.rainbowMaterial = RainbowMaterial();
    runner.CoinParticles =
        &Effect(holder, "Coin Sparkles", world::CoinSparkle(), world::kSparkleTexture, true);
    runner.SplashParticles = {
        &Effect(holder, "Splash", world::WaterSplash(), world::kDropTexture, false)};
    engine::ParticleSystem& smoke =
        Effect(holder, "Revive Smoke", world::ReviveSmoke(), world::kSmokeTexture, false);
    smoke.GetTransform().SetPosition(kReviveSpot);
    runner.m_Smoke = &smoke;
    runner.trailEmmiter =
        &GameObject::Create("Trail", &holder.GetTransform()).AddComponent<Trails::TrailEmitter>();

    GameObject& backdrop =
        track::ModelTemplate(std::string{world::kBackdrop}).Instantiate(&holder.GetTransform());
    // Swaps in copies of the materials, so the flat shader and the early render queue stay off the
    // ones the loaded model holds.
    world::PaintFlat(backdrop);
    runner.backPlane = &backdrop;

    // Without a readable catalogue the three lists keep what the runner was constructed with.
    if (const auto catalogue = LoadCosmeticCatalogue()) {
        runner.TailAttachments = Attachments(catalogue->Tails);
        runner.SaddleAttachments = Attachments(catalogue->Saddles);
        runner.ManeAttachments = Attachments(catalogue->Manes);
    }
    return runner;
}

}  // namespace scenes::runner
