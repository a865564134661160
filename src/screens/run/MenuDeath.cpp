#include "screens/run/MenuDeath.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Reachability.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/PetDressing.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/PetStand.h"
#include "screens/ScreenText.h"
#include "screens/title/MenuMain2.h"
#include "services/BrackwellAdManager.h"
#include "services/NativeManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQAdRenderer.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "services/rating/Rate1.h"
#include "track/PetTitleCharacterManager.h"

using screens::IsShown;
using screens::SetShown;
using screens::SetText;
using screens::WithSeparators;

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

void Bind(const engine::Handle<engine::ui::Button>& button, engine::Component& owner,
          std::function<void()> action) {
    if (button) button->OnClick.Subscribe(owner, std::move(action));
}

bool Online() { return platform::CurrentReachability() != platform::Reachability::NotReachable; }

// The rating prompt's feedback panel, hung on the prompt's own component.
engine::GameObject* FeedbackPanel(engine::GameObject* prompt) {
    const auto* rate = prompt ? prompt->GetComponent<Rate1>() : nullptr;
    return rate ? rate->rate2.Get() : nullptr;
}

}  // namespace

void MenuDeath::Start() {
    Bind(PlayButton, *this, [this] { PlayButtonOnClick(); });
    Bind(ShopButton, *this, [this] { ShopButtonOnClick(); });
    Bind(HomeButton, *this, [this] { HomeButtonOnClick(); });
    Bind(CharactersButton2, *this, [this] { CharactersButton_OnClick(); });
    Bind(fullScreenAdCloseButton, *this, [this] { CloseAd(); });
    Bind(freeCoinsButton, *this, [] { VideoRewardHelper::Instance()->WatchVideoCoins(); });
    Bind(freeGemsButton, *this, [] { VideoRewardHelper::Instance()->WatchVideoGems(); });
    if (!Rate1)
        if (auto* prompt = engine::FindObjectOfType<class Rate1>(true)) Rate1 = &prompt->Owner();
    if (!videoWatchedObject && VideoRewardHelper::InstanceExists())
        videoWatchedObject = VideoRewardHelper::Instance()->videoWatchedObject;
    RecordRest({MainPanelParent.Get(), ButtonPanel.Get(), houseAdCarousel.Get()});
    m_Lift.Record(*this, {ButtonPanel.Get(), MainPanelParent.Get()});
}

void MenuDeath::Show() {
    showTopBar = true;
    showBanner = true;
    SaveData::SetTotalRuns(SaveData::TotalRuns() + 1);
    ++GameCount;
    DecideAdvert();
    IMenu::Show();
    showTopBar = true;
    platform::Analytics::LogScreen("Run_Finished", "MenuDeath");
    SetText(ScoreValue.Get(), "0");
    SetText(CoinsValue.Get(), "0");
    SetText(DistanceValue.Get(), "0m");
    SlideInAndFill();
    ShowPet();
    EndTrial();
}

void MenuDeath::DecideAdvert() {
    auto& interstitial = PluginInterface::AdsInstance().Interstitial;
    if (SaveData::TotalRuns() == kRatingRun) {
        interstitial.Show(screenBlock.Get());
        if (!PluginInterface::NativeInstance().hasRated) SetShown(Rate1.Get(), true);
        return;
    }
    showBanner = false;
    if (GameCount % kHouseAdvertTurn != 0) {
        interstitial.Show(screenBlock.Get());
        return;
    }
    SetShown(Rate1.Get(), false);
    ShowHouseAdvert();
}

// A feed that holds no full-screen advert shows nothing either, rather than an empty frame.
void MenuDeath::ShowHouseAdvert() {
    ZQAdRenderer* renderer = fullScreenHouseAdRenderer.Get();
    bool ready = Online() && PluginInterface::HouseAdInstance().downloaded;
    if (ready && renderer) {
        renderer->Enable();
        ready = renderer->advert != nullptr;
    }
    SetShown(fullScreenHouseAd.Get(), ready);
}

// The pet stands out of its card towards the camera, far enough to pierce the house advert.
void MenuDeath::Update() {
    m_Lift.Update(*this);
    SetShown(petHolder.Get(), !IsShown(fullScreenHouseAd.Get()));
}

void MenuDeath::SlideInAndFill() {
    showTopBar = true;
    SlideIn({{MainPanelParent.Get(), RightOffset},
             {ButtonPanel.Get(), DownOffset},
             {houseAdCarousel.Get(), RightOffset}});
    SetText(ScoreValue.Get(), WithSeparators(TempData::ScoreThisRun));
    SetText(DistanceValue.Get(), WithSeparators(TempData::DistanceThisRun) + "m");
    SetText(CoinsValue.Get(), WithSeparators(TempData::CoinsCollectedOnRun));
}

void MenuDeath::ShowPet() {
    if (engine::GameObject* old = ponyChar.Get()) engine::GameObject::Destroy(old);
    ponyChar = nullptr;
    if (!characterBikeManager)
        characterBikeManager = engine::FindObjectOfType<PetTitleCharacterManager>(true);
    PetTitleCharacterManager* registry = characterBikeManager.Get();
    if (!registry || !petHolder) return;  // nowhere to stand it
    engine::GameObject* shown =
        screens::StandPet(*registry, SaveData::CurrentCharacter(), 0, *petHolder);
    if (!shown) return;
    engine::GameObject& pet = *shown;
    engine::Transform& place = pet.GetTransform();
    place.SetLocalPosition(kPetPlace);
    place.SetLocalScale(kPetScale);
    place.SetLocalEulerAngles(kPetTurn);
    ponyChar = &pet;
    MoveToLayer(pet, GamePlayer::UI_LAYER);
    const GamePlayer* runner = GamePlayer::m_GamePlayer.Get();
    if (auto* slots = pet.GetComponentInChildren<AttachmentManager>(true); slots && runner)
        DressPet(*slots, *runner, false);
}

// The model built above is the pet that was tried; only the saved choice goes back.
void MenuDeath::EndTrial() const {
    GamePlayer* runner = GamePlayer::m_GamePlayer.Get();
    if (!runner || !runner->CharacterTrialRun) return;
    SaveData::EndCharacterTrial();
    runner->CharacterTrialRun = false;
}

void MenuDeath::MoveToLayer(engine::GameObject& root, int layer) {
    root.SetLayerRecursively(layer);
}

void MenuDeath::Hide() {
    if (PetTitleCharacterManager* registry = characterBikeManager.Get()) registry->DestroyAll();
    IMenu::Hide();
}

// ---- the ways on

void MenuDeath::Leave(void (*next)(NMenuManager&)) {
    if (m_Animating || !IsPanelShowing()) return;
    NMenuManager* menus = Menus();
    if (!menus) return;
    menus->EndGame();
    next(*menus);
}

// The run's screens go with the results, down to the title at the foot of the stack. The heads-up
// display still lies under the results, hidden, and the next run's push of it would find it on
// top and never show it; and the title must stay beneath, or a later screen's back, which pops,
// would find the stack empty and quit the game.
void MenuDeath::DropRunScreens(NMenuManager& menus) {
    IMenu* title = menus.m_MenuMain2.Get();
    while (!menus.MenuStack.empty() && menus.TopMenu() != title) menus.PopMenu(false);
    if (menus.MenuStack.empty()) menus.PushDontShowMenu(title);
}

void MenuDeath::PlayButtonOnClick() {
    if (m_Animating || !IsPanelShowing()) return;
    if (GameAudioController* board = GameAudioController::Instance.Get())
        AudioManager::PlaySound(board->MenuBongoTry);
    TempData::ResetData();
    Leave([](NMenuManager& menus) {
        DropRunScreens(menus);
        menus.DisplayCharacterSelect();
    });
}

void MenuDeath::ShopButtonOnClick() {
    Leave([](NMenuManager& menus) {
        DropRunScreens(menus);
        menus.DisplayShopMenu();
    });
}

void MenuDeath::CharactersButton_OnClick() {
    Leave([](NMenuManager& menus) {
        DropRunScreens(menus);
        menus.DisplayCharacterSelect();
    });
}

void MenuDeath::HomeButtonOnClick() {
    Leave([](NMenuManager& menus) { menus.ClearToMainMenu(); });
}

// The run stays where it is: only the advert goes, and the banner and top bar come back.
void MenuDeath::CloseAd() {
    SetShown(fullScreenHouseAd.Get(), false);
    PluginInterface::AdsInstance().Banner.Show(
        PluginInterface::BrackwellAdManager::AdPosition::Bottom);
    showTopBar = true;
    ResetTopBar();
}

void MenuDeath::OnBackButtonPressed() {
    const bool consent = ZQConsentForm::showing;
    if (IsShown(fullScreenHouseAd.Get()) && !consent) SetShown(fullScreenHouseAd.Get(), false);
    if (IsShown(videoWatchedObject.Get()) && !consent) {
        SetShown(videoWatchedObject.Get(), false);
        return;
    }
    if (IsShown(Rate1.Get()) && !consent) {
        SetShown(Rate1.Get(), false);
        return;
    }
    if (engine::GameObject* feedback = FeedbackPanel(Rate1.Get()); IsShown(feedback) && !consent) {
        SetShown(feedback, false);
        return;
    }
    if (consent) return;
    HomeButtonOnClick();
}

// ---- dormant

engine::Routine MenuDeath::TallyScores() {
    AWAIT(engine::Wait(kTallyDelay));
    const int coinsBefore = SaveData::Coins() - TempData::CoinsCollectedOnRun;
    SetText(totalCoinsValue.Get(), std::to_string(coinsBefore));
    SetText(totalGemsValue.Get(), std::to_string(SaveData::Gems()));
    GameAudioController::PlayScoreTally();
    const auto step = [](float shown, float final) {
        const float add = std::max(1.0f, kTallyRate * final * engine::Time::DeltaTime());
        return std::min(final, shown + add);
    };
    const float score = TempData::ScoreThisRun;
    for (float shown = 0; shown < score;) {
        shown = step(shown, score);
        SetText(ScoreValue.Get(), WithSeparators(shown));
        AWAIT(engine::NextFrame());
    }
    if (TempData::HitHighscore) AWAIT(engine::WaitRealtime(kNewBestPause));
    const float distance = float(TempData::DistanceThisRun);
    for (float shown = 0; shown < distance;) {
        shown = step(shown, distance);
        SetText(DistanceValue.Get(), WithSeparators(shown) + "m");
        AWAIT(engine::NextFrame());
    }
    const float coins = float(TempData::CoinsCollectedOnRun);
    for (float shown = 0; shown < coins;) {
        shown = step(shown, coins);
        SetText(CoinsValue.Get(), WithSeparators(shown));
        SetText(totalCoinsValue.Get(), std::to_string(coinsBefore + int(shown)));
        AWAIT(engine::NextFrame());
    }
    GameAudioController::StopScoreTally();
    TempData::HasSeenDeathScreenThisRun = true;
}

engine::Routine MenuDeath::ShowPreAd() {
    constexpr double kCoverTime = 1.5;  // long enough to read as "an advert is coming"
    SetShown(preInter.Get(), true);
    AWAIT(engine::Wait(kCoverTime));
    SetShown(preInter.Get(), false);
    StopAllRoutines();
}

// The coin-jar screen this once led to is gone, and asking the manager for it would throw inside
// the slide, leaving the screen stuck in its slide-out; the manager's more-coins stop, which does
// nothing, ends the slide cleanly instead.
void MenuDeath::MoreCoinsButtonOnClick() {
    if (m_Animating) return;
    SlideOut({{MainPanelParent.Get(), engine::Vec3{0, Main_Panel_Y_Offset, 1}},
              {ButtonPanel.Get(), engine::Vec3{0, Button_Panel_Y_Offset, 1}}},
             [] {
                 if (NMenuManager* menus = Menus()) menus->DisplayMoreCoinsMenu();
             });
}
