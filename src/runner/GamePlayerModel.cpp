// The pet model the runner wears, built from the pet registry and dressed in the player's
// cosmetic choices, and the catalogue's owned flags as the save has them.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/csVelloway.h"

namespace {

// Where the title's pet stands on the start tile, and how the menus turn it to the camera.
const engine::Vec3 kModelPlace{-0.177f, 0.018f, -5.89f};
const engine::Vec3 kMenuTurn{0, 70, 0};

// Each item of the catalogue takes its owned flag from the save, for as many items as the save
// has flags for.
template <class Unlocked>
void ReadOwned(const std::vector<std::shared_ptr<CharacterAttachments>>& items, int stored,
               Unlocked unlocked) {
    const int count = std::min(int(items.size()), stored);
    for (int i = 0; i < count; ++i)
        if (items[std::size_t(i)]) items[std::size_t(i)]->isOwned = unlocked(i);
}

}  // namespace

void GamePlayer::ReadCosmetics() {
    CurrentTailAttachment = CurrentTailAttachmentInMenu = SaveData::CurrentTail();
    CurrentSaddleAttachment = CurrentSaddleAttachmentInMenu = SaveData::CurrentSaddle();
    CurrentManeAttachment = CurrentManeAttachmentInMenu = SaveData::CurrentMane();
    ReadOwned(TailAttachments, SaveData::kTailCount, SaveData::TailUnlocked);
    ReadOwned(SaddleAttachments, SaveData::kSaddleCount, SaveData::SaddleUnlocked);
    ReadOwned(ManeAttachments, SaveData::kManeCount, SaveData::ManeUnlocked);
}

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    // The menu's pet is kept while it is still the pet and costume of the last run.
    if (m_PlayerObject && fromMenu && createdMenuPlayer &&
        SaveData::CurrentCharacter() == TempData::CharacterUsedOnRun &&
        TempData::CurrentCharacterCostume == TempData::CharacterCostumeUsedOnRun)
        return;
    if (engine::GameObject* old = m_PlayerObject.Get()) engine::GameObject::Destroy(old);
    m_PlayerObject = nullptr;
    createdMenuPlayer = fromMenu;

    SpokeCharaceBikeManager* registry = CharacterBikeManager.Get();
    SpokeCharacterAssetData* entry = registry
                                         ? registry->GetCharacter(SaveData::CurrentCharacter(),
                                                                  TempData::CurrentCharacterCostume)
                                         : nullptr;
    if (!entry) {
        Log::Warning("GamePlayer: CreateCharacterModel has no pet model for pet {}",
                     SaveData::CurrentCharacter());
        return;
    }
    if (!entry->IsLoaded()) {  // one pet is loaded at a time
        registry->ClearCharacters();
        entry->Load();
    }
    const engine::Template model = entry->ObjectData();
    if (!model) return;
    engine::GameObject& pet = model.Instantiate(kModelPlace, engine::Identity());
    m_PlayerObject = &pet;
    if (auto* attachments = pet.GetComponentInChildren<AttachmentManager>())
        if (csVelloway* velloway = m_Velloway.Get())
            velloway->ChangeAttachments(*attachments, false);
    if (fromMenu) pet.GetTransform().SetLocalEulerAngles(kMenuTurn);
}
