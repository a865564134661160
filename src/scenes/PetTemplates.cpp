/*
 * Turns pet models into templates ready for play, and catalogue items into the records the runner
 * keeps. Building a pet instantiates its model and then walks the extras on its nodes, where a
 * node states which cosmetic slot it is; the renderers found go to the attachment manager on the
 * root. Passing a shield function is what makes a run model: it adds the animation speed and a
 * bubble on top of that wiring. The catalogue half runs apart from this and builds no objects in
 * the scene.
 */
#include "scenes/PetTemplates.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/anim/ModelExtras.h"
#include "engine/render/MeshRenderer.h"
#include "runner/GamePlayer.h"
#include "runner/motion/AnimationSpeed.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "runner/powerups/MagnetController.h"
#include "runner/powerups/PlayerPowerups.h"
#include "scenes/PetCatalogue.h"
#include "scenes/TrackLook.h"
#include "scenes/WorldLook.h"

namespace scenes {
namespace {

using engine::GameObject;
using Slot = engine::Handle<engine::MeshRenderer> AttachmentManager::*;

// Pointers to members let one loop fill whichever of the manager's handles a node names.
constexpr std::array<std::pair<std::string_view, Slot>, 7> kSlots{{
    {"Tail1", &AttachmentManager::Tail1},
    {"Tail2", &AttachmentManager::Tail2},
    {"Tail3", &AttachmentManager::Tail3},
    {"Saddle1", &AttachmentManager::Saddle1},
    {"Saddle2", &AttachmentManager::Saddle2},
    {"Saddle3", &AttachmentManager::Saddle3},
    {"Mane", &AttachmentManager::Mane},
}};

// The renderer is searched for from the node that names the slot. When two nodes name the same
// slot the later one wins, and a slot that no node names keeps the handle the manager was made
// with.
void WirePet(GameObject& root) {
    auto& slots = root.AddComponent<AttachmentManager>();
    for (auto* extras : root.GetComponentsInChildren<engine::ModelExtras>(true)) {
        GameObject& node = extras->Owner();
        if (extras->Text("component") == "MagnetController") node.AddComponent<MagnetController>();
        const std::string slot = extras->Text("attachment");
        for (const auto& [name, member] : kSlots)
            if (slot == name)
                slots.*member = node.GetComponentInChildren<engine::MeshRenderer>(true);
    }
}

// Falls back to the first pair when the name is not found, so the order of the pairs picks the
// default and the list must not be empty.
template <class E>
E Named(std::string_view slot, std::initializer_list<std::pair<std::string_view, E>> names) {
    for (const auto& [name, value] : names)
        if (name == slot) return value;
    return names.begin()->second;
}

// Tail and Saddle are both filled whatever the list: an item with slot Tail2 gets Tail2 and, as no
// saddle matches, Saddle1. A slot named Mane gives Tail1 and Saddle1. Attachment is therefore
// needed to know which of them means something.
std::shared_ptr<CharacterAttachments> Record(const CosmeticItem& item,
                                             CharacterAttachments::AttachmentType list) {
    using Tail = CharacterAttachments::TailType;
    using Saddle = CharacterAttachments::SaddleType;
    auto record = std::make_shared<CharacterAttachments>();
    record->Attachment = list;
    record->Name = item.Name;
    record->Description = item.Description;
    record->Price = item.Price;
    record->isOwned = item.Owned;
    record->thisMat = MakeCosmeticMaterial(item);
    record->Tail = Named<Tail>(
        item.Slot, {{"Tail1", Tail::Tail1}, {"Tail2", Tail::Tail2}, {"Tail3", Tail::Tail3}});
    record->Saddle = Named<Saddle>(item.Slot, {{"Saddle1", Saddle::Saddle1},
                                               {"Saddle2", Saddle::Saddle2},
                                               {"Saddle3", Saddle::Saddle3},
                                               {kNoSaddle, Saddle::SaddleEmpty}});
    return record;
}

}  // namespace

engine::Template PetTemplate(std::string path, ShieldLook shield) {
    return track::ModelTemplate(std::move(path), [shield = std::move(shield)](GameObject& root) {
        // Wired before the bubble is added, so the search sees only the pet's own nodes.
        WirePet(root);
        if (!shield) return;
        // A run model gallops only while the run does: the pause screen freezes it.
        root.AddComponent<AnimationSpeed>();
        GameObject& bubble = track::ModelTemplate(std::string{world::kRainbowShield})
                                 .Instantiate(&root.GetTransform());
        bubble.SetName(std::string{PlayerPowerups::kShieldBubble});
        // The function is called once for each renderer of each instance, so it decides whether
        // the bubbles share one material.
        for (auto* renderer : bubble.GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->SetMaterial(shield());
    });
}

void RegisterPetModels(const ShieldLook& shield) {
    for (const PetModels& pet : ShippedPets()) {
        if (!engine::Template::Exists(pet.RunModel))
            engine::Template::Register(std::string{pet.RunModel},
                                       PetTemplate(std::string{pet.RunModel}, shield));
        if (!engine::Template::Exists(pet.TitleModel))
            engine::Template::Register(std::string{pet.TitleModel},
                                       PetTemplate(std::string{pet.TitleModel}));
    }
}

void DressRunnerCatalogue(GamePlayer& runner) {
    // Cleared before loading, so a second call replaces the lists instead of adding to them.
    runner.TailAttachments.clear();
    runner.SaddleAttachments.clear();
    runner.ManeAttachments.clear();
    const auto catalogue = LoadCosmeticCatalogue();
    if (!catalogue) return;
    using List = CharacterAttachments::AttachmentType;
    for (const CosmeticItem& item : catalogue->Tails)
        runner.TailAttachments.push_back(Record(item, List::Tails));
    for (const CosmeticItem& item : catalogue->Saddles)
        runner.SaddleAttachments.push_back(Record(item, List::Saddles));
    for (const CosmeticItem& item : catalogue->Manes)
        runner.ManeAttachments.push_back(Record(item, List::Mane));
}

}  // namespace scenes
