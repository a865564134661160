/*
 * Finds the registry's entry, loads it on demand and instantiates its model under the holder's
 * transform.
 */
#include "screens/PetStand.h"

#include "engine/core/GameObject.h"
#include "track/PetModelRegistry.h"

namespace screens {

engine::GameObject* StandPet(PetModelRegistry& registry, int pet, int costume,
                             engine::GameObject& holder) {
    SpokeCharacterAssetData* entry = registry.GetCharacter(pet, costume);
    if (!entry) return nullptr;
    if (!entry->IsLoaded()) entry->Load();
    // Read after the load, since an entry not yet loaded may have no template to give.
    const engine::Template model = entry->ObjectData();
    if (!model) return nullptr;
    return &model.Instantiate(&holder.GetTransform());
}

}  // namespace screens
