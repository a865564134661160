#include "screens/run/MenuHighScore.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/PetDressing.h"
#include "runner/powerups/PlayerPowerups.h"
#include "save/TempData.h"
#include "screens/PetStand.h"
#include "screens/ScreenText.h"
#include "services/ZQConsentForm.h"
#include "track/SpokeCharaceBikeManager.h"

void MenuHighScore::Start() {
    if (TapToContinue) TapToContinue->OnClick.Subscribe(*this, [this] { TapToContinueOnClick(); });
}

void MenuHighScore::Show() {
    IMenu::Show();
    ShowPet();
    // With the separators of the score on the heads-up display and the results: one run, one
    // score, written one way.
    screens::SetText(HighScore.Get(), screens::WithSeparators(TempData::BestScore));
    StartRoutine(Music());
}

// Only one model ever stands here: a later new best replaces it.
void MenuHighScore::ShowPet() {
    if (engine::GameObject* old = m_PlayerObject.Get()) engine::GameObject::Destroy(old);
    m_PlayerObject = nullptr;
    if (!characterManager)
        characterManager = engine::FindObjectOfType<SpokeCharaceBikeManager>(true);
    SpokeCharaceBikeManager* registry = characterManager.Get();
    if (!registry || !CharacterHolder) return;  // nowhere to stand it
    registry->ClearCharacters();
    // Without its model the new best still shows its score.
    engine::GameObject* shown =
        screens::StandPet(*registry, TempData::CharacterUsedOnRun,
                          TempData::CharacterCostumeUsedOnRun, *CharacterHolder);
    if (!shown) return;
    engine::GameObject& pet = *shown;
    engine::Transform& place = pet.GetTransform();
    place.SetLocalPosition(kPetPlace);
    place.SetLocalEulerAngles(kPetTurn);
    if (auto* animation = pet.GetComponentInChildren<engine::Animation>())
        if (animation->State("run")) animation->Play("run");
    pet.SetLayerRecursively(GamePlayer::UI_LAYER);
    Dress(pet);
    place.SetLocalScale(kPetScale);
    InitialPlayerPos = place.LocalPosition();
    place.SetLocalPosition(InitialPlayerPos + kPetStep);
    m_PlayerObject = &pet;
}

// The run model comes bare: every tail and saddle at once and a plain white mane, under the
// shield's bubble at whatever fade the run left its shared material. It stands here as the
// runner wore it, without the bubble.
void MenuHighScore::Dress(engine::GameObject& pet) {
    if (engine::Transform* bubble = pet.GetTransform().Find(PlayerPowerups::kShieldBubble))
        bubble->Owner().SetActive(false);
    auto* slots = pet.GetComponentInChildren<AttachmentManager>(true);
    if (!slots) return;
    if (const GamePlayer* runner = GamePlayer::m_GamePlayer.Get())
        DressPet(*slots, *runner, false);
    else
        ClearAttachments(*slots);
}

// Counts only the time the game is not paused; ends with the screen, whose component stays
// active after its panel has gone.
engine::Routine MenuHighScore::Music() {
    for (float counted = 0; counted < kMusicDelay;) {
        AWAIT(engine::EndOfFrame());
        if (!IsPanelShowing()) co_return;
        if (TempData::GameState != GameState::Pause) counted += engine::Time::DeltaTime();
    }
    if (!AudioManager::MusicMuted) GameAudioController::ResumeMusic();
}

void MenuHighScore::TapToContinueOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OnDeathMenuShow();
}

void MenuHighScore::OnBackButtonPressed() {
    if (ZQConsentForm::showing) return;
    TapToContinueOnClick();
}
