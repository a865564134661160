/*
 * Prepares the pets' models and the cosmetics they can wear. RegisterPetTemplates registers a
 * template for each shipped model path; when one is instantiated, it loads the model and WireSlots
 * records its tail, saddle and mane renderers. FillCosmetics separately turns the cosmetic
 * catalogue into the runner's three attachment lists.
 */
#include "scenes/store/PetLook.h"

#include <memory>
#include <string>

#include "engine/anim/Model.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "scenes/PetCatalogue.h"

namespace scenes::store {

namespace {

using Item = CharacterAttachments;

// Searches depth first below `root`, without testing `root` itself. The first child with the name
// ends the search, even if it has no MeshRenderer, and the result is then null.
engine::MeshRenderer* SlotRenderer(engine::Transform& root, std::string_view slot) {
    for (engine::Transform* child : root.Children()) {
        if (child->Owner().Name() == slot)
            return child->Owner().GetComponent<engine::MeshRenderer>();
        if (engine::MeshRenderer* found = SlotRenderer(*child, slot)) return found;
    }
    return nullptr;
}

// A slot that the model lacks stays null in the manager, so a pet without "Tail3", for example, is
// still wired for the rest.
void WireSlots(engine::GameObject& pet) {
    AttachmentManager& slots = pet.AddComponent<AttachmentManager>();
    engine::Transform& root = pet.GetTransform();
    slots.Tail1 = SlotRenderer(root, "Tail1");
    slots.Tail2 = SlotRenderer(root, "Tail2");
    slots.Tail3 = SlotRenderer(root, "Tail3");
    slots.Saddle1 = SlotRenderer(root, "Saddle1");
    slots.Saddle2 = SlotRenderer(root, "Saddle2");
    slots.Saddle3 = SlotRenderer(root, "Saddle3");
    slots.Mane = SlotRenderer(root, "Mane");
}

engine::Template PetTemplate(const std::string& path) {
    // The path is captured by value because the template outlives this call. The model is loaded
    // on each instantiation, not at registration.
    return engine::Template{path, [path](engine::Transform* parent) -> engine::GameObject& {
                                const auto model = engine::Resources::Load<engine::Model>(path);
                                // A model that can't be loaded gives an empty object named after
                                // its path, without an AttachmentManager.
                                if (!model) return engine::GameObject::Create(path, parent);
                                engine::GameObject& pet = model->Instantiate(parent);
                                WireSlots(pet);
                                return pet;
                            }};
}

// The first registration of a path stays, so models shared between pets and repeated calls do no
// harm.
void Register(std::string_view path) {
    if (!engine::Template::Exists(path))
        engine::Template::Register(std::string{path}, PetTemplate(std::string{path}));
}

// The slot names end in the slot's number: "Tail2" is the second tail renderer.
int SlotNumber(std::string_view slot) { return slot.empty() ? 0 : slot.back() - '1'; }

std::shared_ptr<Item> Record(const CosmeticItem& entry, Item::AttachmentType kind) {
    auto item = std::make_shared<Item>();
    item->Attachment = kind;
    item->Name = entry.Name;
    item->Description = entry.Description;
    item->Price = entry.Price;
    item->isOwned = entry.Owned;
    item->thisMat = MakeCosmeticMaterial(entry);
    // The number counts from zero: "Tail2" gives '2' - '1' = 1, and an empty slot gives 0. Manes
    // don't use it, and for kNoSaddle it is dropped in favour of SaddleEmpty.
    const int slot = SlotNumber(entry.Slot);
    if (kind == Item::AttachmentType::Tails) item->Tail = Item::TailType(slot);
    if (kind == Item::AttachmentType::Saddles)
        item->Saddle =
            entry.Slot == kNoSaddle ? Item::SaddleType::SaddleEmpty : Item::SaddleType(slot);
    return item;
}

void Fill(std::vector<std::shared_ptr<Item>>& list, const std::vector<CosmeticItem>& entries,
          Item::AttachmentType kind) {
    // Clearing first keeps a second fill from doubling the entries. The list follows the
    // catalogue's order.
    list.clear();
    for (const CosmeticItem& entry : entries) list.push_back(Record(entry, kind));
}

}  // namespace

void RegisterPetTemplates() {
    for (const PetModels& pet : ShippedPets()) {
        Register(pet.RunModel);
        Register(pet.TitleModel);
    }
}

void FillCosmetics(GamePlayer& runner) {
    const auto catalogue = LoadCosmeticCatalogue();
    // Without a catalogue the runner's lists keep what they had, since nothing has been cleared
    // yet.
    if (!catalogue) return;
    Fill(runner.TailAttachments, catalogue->Tails, Item::AttachmentType::Tails);
    Fill(runner.SaddleAttachments, catalogue->Saddles, Item::AttachmentType::Saddles);
    Fill(runner.ManeAttachments, catalogue->Manes, Item::AttachmentType::Mane);
}

}  // namespace scenes::store
