/*
 * Dresses a pet by switching the objects of its cosmetic renderers on and off. DressPet hides
 * every slot, looks up the chosen saddle, tail and mane in the runner's lists, and turns on the
 * renderer each item names. Nothing is remembered between calls, so a changed choice shows when
 * DressPet is called again.
 */
#include "runner/pet/PetDressing.h"

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"

namespace {

void Show(const engine::Handle<engine::MeshRenderer>& slot, bool shown) {
    if (engine::MeshRenderer* renderer = slot.Get()) renderer->Owner().SetActive(shown);
}

// An item without a material still shows, with whatever the renderer already wears; a slot without
// a renderer is skipped.
void Wear(const engine::Handle<engine::MeshRenderer>& slot, const CharacterAttachments& item) {
    engine::MeshRenderer* renderer = slot.Get();
    if (!renderer) return;
    if (item.thisMat) renderer->SetMaterial(item.thisMat);
    renderer->Owner().SetActive(true);
}

// The chosen item of a list; none when the choice lies outside it.
const CharacterAttachments* Chosen(const std::vector<std::shared_ptr<CharacterAttachments>>& items,
                                   std::int32_t index) {
    // With 3 items, indices 0 to 2 give an item, while -1 and 3 give null, which leaves that slot
    // hidden. An empty list gives null for every index.
    if (index < 0 || std::size_t(index) >= items.size()) return nullptr;
    return items[std::size_t(index)].get();
}

}  // namespace

void ClearAttachments(AttachmentManager& attachments) {
    for (const auto* slot :
         {&attachments.Saddle1, &attachments.Saddle2, &attachments.Saddle3, &attachments.Tail1,
          &attachments.Tail2, &attachments.Tail3, &attachments.Mane})
        Show(*slot, false);
}

void DressPet(AttachmentManager& attachments, const GamePlayer& runner, bool isMenu) {
    using Saddle = CharacterAttachments::SaddleType;
    // Wear only turns slots on, so without this an earlier tail or saddle would stay visible
    // beside the new one.
    ClearAttachments(attachments);
    const auto* saddle =
        Chosen(runner.SaddleAttachments,
               isMenu ? runner.CurrentSaddleAttachmentInMenu : runner.CurrentSaddleAttachment);
    const auto* tail = Chosen(runner.TailAttachments, isMenu ? runner.CurrentTailAttachmentInMenu
                                                             : runner.CurrentTailAttachment);
    const auto* mane = Chosen(runner.ManeAttachments, isMenu ? runner.CurrentManeAttachmentInMenu
                                                             : runner.CurrentManeAttachment);
    if (saddle) {
        switch (saddle->Saddle) {
            case Saddle::Saddle1:
                Wear(attachments.Saddle1, *saddle);
                break;
            case Saddle::Saddle2:
                Wear(attachments.Saddle2, *saddle);
                break;
            case Saddle::Saddle3:
                Wear(attachments.Saddle3, *saddle);
                break;
            case Saddle::SaddleEmpty:  // no saddle at all
                break;
        }
    }
    if (tail) {
        const engine::Handle<engine::MeshRenderer>* slots[] = {
            &attachments.Tail1, &attachments.Tail2, &attachments.Tail3};
        const auto kind = std::size_t(tail->Tail);
        // The tail's enum value is the index into the table, so the table must keep the enum's
        // order; a value past 2 leaves the tail hidden.
        if (kind < 3) Wear(*slots[kind], *tail);
    }
    if (mane && mane->Mane == CharacterAttachments::ManeType::Mane1) Wear(attachments.Mane, *mane);
}
