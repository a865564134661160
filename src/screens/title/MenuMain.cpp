/*
 * Runs a title screen on which a tap picks one of two riders and starts a run. The first Show
 * builds both riders, sets the camera and slides the logo, options button and prompt in. A tap
 * latches riderChosen and stores the pick, then a routine waits for the chosen rider's clip before
 * it destroys both models and calls PlayGame. Leaving goes through AnimatedHide, which slides the
 * pieces out, runs a finishing action and keeps m_Animating set until that action has returned.
 */
#include "screens/title/MenuMain.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/effects/LogoWobble.h"
#include "menus/effects/TweenSpriteAlpha.h"
#include "platform/PreferenceStore.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/SpokeCharacterAssetData.h"
#include "track/csVelloway.h"

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

// Starts from wherever the object stands now, so a caller that wants a fixed starting point calls
// PlaceAtStart first. An unset handle is skipped, here and in Place.
void Slide(const engine::Handle<engine::GameObject>& object, engine::Vec3 place) {
    if (object) ZQUtility::TweenPositionEaseInOut(*object, MenuMain::kSlideTime, place);
}

void Place(const engine::Handle<engine::GameObject>& object, engine::Vec3 place) {
    if (object) object->GetTransform().SetLocalPosition(place);
}

// A missing model, or one without an Animation below it, plays nothing; RideWhenChosen then finds
// no clip to wait for.
void Play(const engine::Handle<engine::GameObject>& model, std::string_view clip) {
    if (!model) return;
    if (auto* animation = model->GetComponentInChildren<engine::Animation>()) animation->Play(clip);
}

}  // namespace

void MenuMain::Start() {
    PlaceAtStart();
    // A button the scene leaves unset is passed over, so the screen still starts with the others
    // bound.
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    bind(TapToPlayRight, [this] { TapToPlayOnClick(true); });
    bind(TapToPlayLeft, [this] { TapToPlayOnClick(false); });
    bind(Title, [this] { OnLogoClick(); });
    bind(Settings, [this] { SettingsButtonOnClick(); });
}

void MenuMain::PlaceAtStart() {
    Place(TitleObject, kTitleStart);
    Place(SettingsObject, kSettingsStart);
    Place(TapToPlayObject, kTapStart);
}

// Looks the registry up on first need and keeps the handle; while none is found, each call
// searches again and may return null.
SpokeCharaceBikeManager* MenuMain::Registry() {
    if (!bikeManager) bikeManager = engine::FindObjectOfType<SpokeCharaceBikeManager>();
    return bikeManager.Get();
}

void MenuMain::StartCameraTransition() {
    StartRoutine([]() -> engine::Routine {
        // The pose is applied at the end of the frame, over whatever moved the camera earlier in
        // it. The camera is looked up only after the wait, and having none is allowed.
        AWAIT(engine::EndOfFrame());
        if (engine::Camera* camera = engine::Camera::Main())
            CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY.ApplyTo(camera->GetTransform());
    });
}

// Returns null when the registry, the pet's entry or its model is missing. The rider's handle is
// then empty, which the tap code accepts.
engine::GameObject* MenuMain::MakeRider(int pet, const engine::Handle<engine::GameObject>& holder) {
    SpokeCharaceBikeManager* registry = Registry();
    SpokeCharacterAssetData* entry = registry ? registry->GetCharacter(pet, 0) : nullptr;
    if (!entry) return nullptr;
    // An entry that is already loaded skips both steps. Otherwise the registry is cleared before
    // the load, and the model is read only afterwards.
    if (!entry->IsLoaded()) {
        registry->ClearCharacters();
        entry->Load();
    }
    const engine::Template model = entry->ObjectData();
    if (!model) return nullptr;
    engine::GameObject& rider = model.Instantiate(holder ? &holder->GetTransform() : nullptr);
    rider.GetTransform().SetLocalPosition(kRiderPlace);
    if (auto* animation = rider.GetComponentInChildren<engine::Animation>())
        animation->Play("idle_anim");
    return &rider;
}

void MenuMain::Show() {
    // From the second showing on, this menu leaves the stack before the main menu is displayed,
    // and no riders or slides are started.
    if (shown) {
        PluginInterface::AdsInstance().Banner.Hide();
        if (NMenuManager* menus = Menus()) {
            menus->PopMenu(false);
            menus->DisplayMainMenu();
        }
        return;
    }
    if (!createdCharacter) {
        m_GirlObject = MakeRider(kGirl, GirlTransform);
        m_BoyObject = MakeRider(kBoy, BoyTransform);
        createdCharacter = true;
    }
    StartCameraTransition();
    IMenu::Show();
    // The slides run from the current places, so the pieces go back to their starts first: the
    // logo, for example, then travels from y 1 to y -0.5 in 0.4 seconds.
    PlaceAtStart();
    Slide(TitleObject, kTitleShown);
    Slide(SettingsObject, kSettingsShown);
    Slide(TapToPlayObject, kTapShown);
    shown = true;
}

void MenuMain::Hide() {
    // The shown flag stays set, so a later Show still takes the handover path and builds no
    // riders.
    createdCharacter = false;
    IMenu::Hide();
}

engine::Routine MenuMain::AnimatedHide(std::function<void()> finishAction) {
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    if (TapToPlayObject) TweenSpriteAlpha::Begin(*TapToPlayObject, kSlideTime, 0);
    Slide(TitleObject, kTitleGone);
    Slide(SettingsObject, kSettingsGone);
    Slide(TapToPlayObject, kTapStart);
    AWAIT(engine::Wait(kSlideTime));
    // The action runs while m_Animating is still set, so the menu counts as leaving until the next
    // screen has been asked for. An empty action is skipped.
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    // One choice only: a second tap would swap the pet under the first one's clip and
    // start a second run.
    if (riderChosen) return;
    riderChosen = true;
    Play(isGirl ? m_GirlObject : m_BoyObject, "SelectYes");
    Play(isGirl ? m_BoyObject : m_GirlObject, "SelectNo");
    // The pick is stored before the routine starts, so it is in place by the time PlayGame runs:
    // pet 4 for a right tap, pet 0 for a left one, both with costume 0.
    SaveData::SetCurrentCharacter(isGirl ? kGirl : kBoy);
    TempData::CurrentCharacterCostume = 0;
    StartRoutine(RideWhenChosen(isGirl));
}

engine::Routine MenuMain::RideWhenChosen(bool isGirl) {
    const engine::Handle<engine::GameObject> chosen = isGirl ? m_GirlObject : m_BoyObject;
    // The wait ends when the clip stops, when a run is already playing, or when the chosen model
    // or its Animation is gone; a missing rider therefore starts the run at once.
    const auto stillChoosing = [&chosen] {
        if (TempData::GameState == GameState::Playing || !chosen) return false;
        const auto* animation = chosen->GetComponentInChildren<engine::Animation>();
        return animation && animation->IsPlaying();
    };
    while (stillChoosing()) AWAIT(engine::EndOfFrame());
    // Iterates over pointers to the members, so the menu's own handles are cleared and not copies
    // of them.
    for (auto* rider : {&m_GirlObject, &m_BoyObject}) {
        if (engine::GameObject* model = rider->Get()) engine::GameObject::Destroy(model);
        *rider = nullptr;
    }
    if (NMenuManager* menus = Menus()) menus->PlayGame();
    // If the options button has already started the leave animation, a second one is not laid over
    // it.
    if (!m_Animating) StartRoutine(AnimatedHide({}));
    if (GameAudioController* board = GameAudioController::Instance.Get())
        AudioManager::PlaySound(board->MenuBongoTry);
}

void MenuMain::OnLogoClick() {
    if (TitleObject) WobbleLogo(*this, *TitleObject);
}

void MenuMain::SettingsButtonOnClick() {
    if (m_Animating) return;
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = Menus()) menus->DisplaySettingsMenu();
    }));
}

// Moves the options button alone; calls made within 0.4 seconds of an accepted one are dropped.
void MenuMain::MoveBottomButtons(engine::Vec3 position) {
    if (movingButtons) return;
    movingButtons = true;
    Slide(SettingsObject, position);
    StartRoutine([this]() -> engine::Routine {
        AWAIT(engine::Wait(kSlideTime));
        movingButtons = false;
    });
}

void MenuMain::OnBackButtonPressed() {
    if (ZQMsgBox::IsShowingDialog() || ZQConsentForm::showing) return;
    const bool picked =
        platform::PreferenceStore::Shared().GetInt(ZQConsentForm::kHasPickedConsent) == 1;
    // With the EEA flag set, a stored consent pick is needed; with it clear, the location download
    // must have finished.
    const bool mayAdvertise =
        (ZQConsentForm::isInEEAOrUnknown && picked) ||
        (!ZQConsentForm::isInEEAOrUnknown && ZQConsentForm::downloadedEEALocation);
    if (exitHouseAd && csVelloway::isOnline && mayAdvertise) exitHouseAd->SetActive(true);
    SaveData::SaveAll();
    const engine::Handle<MenuMain> self = this;
    ZQMsgBox::Show("Are You Sure?", "Are you sure you want to quit?", ZQMsgBoxType::YES_NO,
                   [self](ZQMsgBoxResponse answer) {
                       // The answer comes later, so the menu is held by handle and checked in case
                       // it has gone by then.
                       if (!self) return;
                       if (answer == ZQMsgBoxResponse::NO) {
                           if (self->exitHouseAd) self->exitHouseAd->SetActive(false);
                           return;
                       }
                       if (answer != ZQMsgBoxResponse::YES || self->IsAnimating()) return;
                       self->StartRoutine(self->AnimatedHide([] {
                           if (NMenuManager* menus = Menus()) menus->PopMenu();
                       }));
                   });
}
