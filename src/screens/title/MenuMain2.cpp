/*
 * Drives the main menu: it shows the current pet, routes the buttons to the other screens and asks
 * before quitting. Start loads the last daily-word check, binds the buttons and decides on the
 * pop-up; Show builds the pet, sets the camera and slides the bottom panel in. Buttons that lead
 * to another screen through LeaveThen share m_Animating, which admits one leave at a time and
 * opens the next screen only after the animation. Play, the wheel and more games act without that
 * animation. The shield window opens over the menu, and its count is refreshed in Update.
 */
#include "screens/title/MenuMain2.h"

#include <chrono>
#include <string>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/effects/LogoWobble.h"
#include "menus/effects/TweenSpriteAlpha.h"
#include "platform/Analytics.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/pet/AttachmentManager.h"
#include "save/CalendarText.h"
#include "save/DailyTaskPanel.h"
#include "save/SaveData.h"
#include "screens/ScreenText.h"
#include "services/BrackwellAdManager.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQAdRenderer.h"
#include "track/PetTitleCharacterManager.h"
#include "track/csVelloway.h"

using screens::SetShown;

namespace {

using Days = std::chrono::days;
using CalendarTime = platform::Clock::CalendarTime;

constexpr std::string_view kButtonsEvent = "MainMenuButtons";
constexpr std::string_view kButtonParameter = "ButtonClicked";

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }
platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }

void LogButton(std::string_view value) {
    platform::Analytics::LogEvent(kButtonsEvent, kButtonParameter, value);
}

bool Online() { return platform::CurrentReachability() != platform::Reachability::NotReachable; }

// Midnight of the local day, not UTC, so the daily check turns over with the player's own
// calendar.
CalendarTime Today() { return std::chrono::floor<Days>(platform::Clock::Current().LocalNow()); }

// The daily word's rule compares the day of the month, then the month; the year is left out, so
// a last check a year ago to the day counts as today's.
bool IsAnotherDay(CalendarTime a, CalendarTime b) {
    // Flooring drops the time of day: 23:59 and 00:01 two minutes later are different days, while
    // 00:01 and 23:59 of one date are the same.
    const std::chrono::year_month_day dayA{std::chrono::floor<Days>(a)};
    const std::chrono::year_month_day dayB{std::chrono::floor<Days>(b)};
    return dayA.day() != dayB.day() || dayA.month() != dayB.month();
}

template <class T>
void OnClick(const engine::Handle<engine::ui::Button>& button, engine::Component& owner, T action) {
    // Optional buttons may be left unset in the scene; they are skipped, so Bind can list them
    // without checks.
    if (button) button->OnClick.Subscribe(owner, std::move(action));
}

}  // namespace

// ---- the scene

void MenuMain2::Start() {
    // Must come before OpenDailyWordPopup, which compares against this value; the
    // default-constructed time would pass for another day on nearly any date. With nothing
    // readable stored, now stands in, so a first start counts as already checked and opens no
    // pop-up.
    TimeOfLastCheck = StoredLastCheck().value_or(platform::Clock::Current().LocalNow());
    Bind();
    OpenDailyWordPopup();
    if (bottomPanel) origBottomPanelPos = RestOf(*bottomPanel);
    m_MoreGames = engine::FindObjectOfType<BrackwellMoreGamesManager>();
}

void MenuMain2::Bind() {
    OnClick(TapToPlay, *this, [this] { TapToPlayOnClick(); });
    OnClick(Settings, *this, [this] { SettingsButtonOnClick(); });
    OnClick(Daily, *this, [this] { DailyButtonOnClick(); });
    OnClick(Characters, *this, [this] { CharactersButtonOnClick(); });
    OnClick(Shop, *this, [this] { ShopButtonOnClick(); });
    OnClick(ShieldButton, *this, [this] { ShieldClick(); });
    OnClick(CloseShield, *this, [this] { CloseShieldClick(); });
    OnClick(BuyShield, *this, [this] { BuyShieldClick(); });
    OnClick(WatchShieldVideo, *this, [] {
        if (VideoRewardHelper* videos = VideoRewardHelper::Instance()) videos->WatchVideoShield();
    });
    OnClick(WheelButton, *this, [this] { OpenWheelSpin(); });
    OnClick(MoreGamesButton, *this, [this] { MoreGamesClick(); });
    OnClick(CloseDailyWord, *this, [this] { CloseDailyWordPopUpClick(); });
}

std::optional<CalendarTime> MenuMain2::StoredLastCheck() {
    if (!Prefs().HasKey(kLastDailyWordCheck)) return std::nullopt;
    return CalendarText::Parse(Prefs().GetString(kLastDailyWordCheck));
}

void MenuMain2::OpenDailyWordPopup() {
    const CalendarTime now = platform::Clock::Current().LocalNow();
    // With 3 May stored, a start on 4 May opens the pop-up if the other conditions hold. A second
    // start on 4 May finds the same day and opens nothing.
    if (IsAnotherDay(now, TimeOfLastCheck) && SaveData::CompletedTutorial() && Online() &&
        DailyWordPopup) {
        DailyWordPopup->Owner().SetActive(true);
        DailyWordPopup->UpdateLetters();
        DailyWordPopup->UpdateTabs();
    }
    // Both lines run whether or not the pop-up opened. Memory keeps the full time and the
    // preference only the day, which makes no difference to IsAnotherDay.
    TimeOfLastCheck = now;
    Prefs().SetString(kLastDailyWordCheck, CalendarText::Format(Today()));
}

// Rewritten on each update, so the count follows the save whichever way a shield was gained or
// spent.
void MenuMain2::Update() { screens::SetText(shieldTxt.Get(), std::to_string(SaveData::Helmet())); }

// ---- showing and hiding

void MenuMain2::Show() {
    platform::Analytics::LogScreen("Main", "MenuMain2");
    if (!createdCharacter) CreateCharacterModels();
    // Set even if no pet could be built; the next attempt comes with the first Show after a Hide,
    // which clears the flag.
    createdCharacter = true;
    StartCameraTransition();
    IMenu::Show();
    AnimatedShow();
    PluginInterface::AdsInstance().Banner.Hide();
    // Read afresh at each showing, so the buttons hidden during the tutorial appear the first time
    // the menu shows after it is done.
    const bool tutorialDone = SaveData::CompletedTutorial();
    for (const auto* button : {&Daily, &Characters, &Shop, &ShieldButton, &WheelButton})
        SetShown(*button ? &(*button)->Owner() : nullptr, tutorialDone);
}

void MenuMain2::Hide() {
    createdCharacter = false;
    DestroyPet();
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    // With a controller in the scene the pose goes through it at once. Without one, the main
    // camera is posed directly at the end of the frame, if there is a camera.
    if (csVelloway* controller = csVelloway::Instance.Get()) {
        controller->ApplyInstantCameraTransform(CutsceneCameraTransform::WZR2_MAINMENU, true);
        return;
    }
    StartRoutine([]() -> engine::Routine {
        AWAIT(engine::EndOfFrame());
        if (engine::Camera* camera = engine::Camera::Main())
            CutsceneCameraTransform::WZR2_MAINMENU.ApplyTo(camera->GetTransform());
    });
}

// The leave animation faded the prompt; every showing brings it back whole.
void MenuMain2::AnimatedShow() {
    if (TapToPlayObject) TweenSpriteAlpha::Begin(*TapToPlayObject, 0, 1);
    if (!bottomPanel) return;
    origBottomPanelPos = RestOf(*bottomPanel);  // the manager may show the menu before it starts
    // The panel is first set down by DownOffset from its rest place, then slides back up to it.
    bottomPanel->GetTransform().SetLocalPosition(origBottomPanelPos + DownOffset);
    ZQUtility::TweenPositionEaseInOut(*bottomPanel, TWEEN_POSITION_TIME, origBottomPanelPos);
}

engine::Routine MenuMain2::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    if (TapToPlayObject) TweenSpriteAlpha::Begin(*TapToPlayObject, kFadeTime, 0);
    // The target is worked out from the stored rest place and not from where the panel is now, so
    // leaving before the slide-in has ended still reaches the same spot.
    if (bottomPanel)
        ZQUtility::TweenPositionEaseInOut(*bottomPanel, TWEEN_POSITION_TIME,
                                          origBottomPanelPos + DownOffset);
    AWAIT(engine::Wait(TWEEN_POSITION_TIME));
    // The action runs before the flag clears, so taps on the guarded buttons are refused until the
    // next screen has been asked for.
    if (finishAction) finishAction();
    m_Animating = false;
}

// The shared way out for buttons that change screen. A tap during a leave is dropped along with
// its action, so two screens cannot be opened by one leave.
void MenuMain2::LeaveThen(std::function<void()> finishAction) {
    if (m_Animating) return;
    m_Animating = true;  // at once, so a second tap in this frame finds the menu leaving
    StartRoutine(AnimatedHide(std::move(finishAction)));
}

// ---- the title pet

PetTitleCharacterManager* MenuMain2::Registry() {
    if (!characterManager) characterManager = engine::FindObjectOfType<PetTitleCharacterManager>();
    return characterManager.Get();
}

void MenuMain2::CreateCharacterModels() {
    // Any earlier pet goes first, so the menu owns one at most; if a later step returns early, the
    // handle stays empty.
    DestroyPet();
    PetTitleCharacterManager* registry = Registry();
    SpokeCharacterAssetData* entry =
        registry ? registry->GetCharacter(SaveData::CurrentCharacter(), 0) : nullptr;
    if (!entry) return;
    // Only an entry that is not loaded clears the registry, and it does so before its own load; a
    // loaded one is used as it stands.
    if (!entry->IsLoaded()) {
        registry->ClearCharacters();
        entry->Load();
    }
    const engine::Template model = entry->ObjectData();
    if (!model) return;  // the registry has said which file is missing
    engine::GameObject& pet = model.Instantiate();
    // The pet is created without a parent, so its local turn is also its turn in the world.
    pet.GetTransform().SetPosition(kPetPlace);
    pet.GetTransform().SetLocalEulerAngles(kPetTurn);
    csVelloway* controller = csVelloway::Instance.Get();
    // Needs both the pet's attachment slots and the controller; lacking either, the pet stands as
    // its model was built.
    if (auto* slots = pet.GetComponentInChildren<AttachmentManager>(true); slots && controller)
        controller->ChangeAttachments(*slots, false);
    m_PetObject = &pet;
}

void MenuMain2::DestroyPet() {
    // Clearing the handle makes repeat calls harmless: tapping play destroys the pet, and the Hide
    // that follows finds nothing to destroy.
    if (engine::GameObject* pet = m_PetObject.Get()) engine::GameObject::Destroy(pet);
    m_PetObject = nullptr;
}

// ---- the buttons

void MenuMain2::TapToPlayOnClick() {
    // Play skips the leave animation, but is refused while another button's leave is running,
    // since that screen is already on its way. The pet is removed before the run is asked for.
    if (m_Animating) return;
    DestroyPet();
    LogButton("Race");
    if (NMenuManager* menus = Menus()) menus->PlayGame();
}

void MenuMain2::SettingsButtonOnClick() {
    // The event is logged inside the action, so it is recorded only once the leave animation has
    // ended and not for taps that were dropped.
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplaySettingsMenu();
        LogButton("Settings");
    });
}

// Opens the same missions screen as MissionsButtonOnClick, but also logs the tap as the daily
// word.
void MenuMain2::DailyButtonOnClick() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplayMissionsMenu();
        LogButton("DailyWord");
    });
}

void MenuMain2::CharactersButtonOnClick() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplayCharacterSelect();
        LogButton("Characters");
    });
}

void MenuMain2::ShopButtonOnClick() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplayShopMenu();
        LogButton("Shop");
    });
}

void MenuMain2::MissionsButtonOnClick() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplayMissionsMenu();
    });
}

void MenuMain2::EventClick() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplayEventMenu();
    });
}

// The window opens over the menu, which stays in place, so LeaveThen is not used.
void MenuMain2::ShieldClick() {
    SetShown(shieldWindow.Get(), true);
    if (shieldWindow) GrowIn(*shieldWindow);
    LogButton("Shield");
}

void MenuMain2::CloseShieldClick() { SetShown(shieldWindow.Get(), false); }

void MenuMain2::BuyShieldClick() {
    // A balance equal to the price is enough and leaves zero coins. With fewer, nothing changes
    // and the window stays open.
    const int coins = SaveData::Coins();
    if (coins < SaveData::RainbowShieldPrice) return;
    SaveData::SetHelmet(SaveData::Helmet() + 1);
    SaveData::SetCoins(coins - SaveData::RainbowShieldPrice);
    platform::Analytics::SpendCurrency("coins", std::to_string(SaveData::RainbowShieldPrice),
                                       "rainbow_shield");
    CloseShieldClick();
}

void MenuMain2::OpenWheelSpin() {
    if (NMenuManager* menus = Menus()) menus->DisplaySpinWheel();
    LogButton("SpinWheel");
}

void MenuMain2::MoreGamesClick() {
    const bool picked = Prefs().GetInt(ZQConsentForm::kHasPickedConsent) == 1;
    // An absent manager and an empty advert list are treated alike. The offline test comes first
    // below, so a device without a connection is told so and does not get the general message.
    const bool noGames = !m_MoreGames || m_MoreGames->m_AdList.empty();
    if (!Online()) {
        ZQMsgBox::Show("You Are Offline", "Please connect your device to the internet to continue",
                       ZQMsgBoxType::OK);
    } else if (noGames || !csVelloway::isOnline || !ZQConsentForm::downloadedEEALocation ||
               (ZQConsentForm::isInEEAOrUnknown && !picked)) {
        // A finished location download is required in every region; with the EEA flag set, a
        // stored consent pick is required as well.
        ZQMsgBox::Show("Failed", "Currently Unavailable. Please try again later.",
                       ZQMsgBoxType::OK);
    } else if (NMenuManager* menus = Menus()) {
        menus->DisplayMoreGames();
    }
    // Logged for each tap, including those answered with a message.
    LogButton("MoreGames");
}

void MenuMain2::CloseDailyWordPopUpClick() {
    if (DailyWordPopup) DailyWordPopup->Owner().SetActive(false);
}

void MenuMain2::OnLogoClick() {
    if (Logo) WobbleLogo(*this, *Logo);
}

// ---- quitting

void MenuMain2::OnBackButtonPressed() {
    // While the menu slides away the next screen is on its way: a quit question now would be
    // answered over it.
    if (m_Animating || ZQMsgBox::IsShowingDialog() || ZQConsentForm::showing) return;
    if (csVelloway::isOnline && exitHouseAd) {
        // The renderer is enabled before its advert is looked at. Without a renderer the frame is
        // shown as it is.
        if (exitHouseAdRenderer) exitHouseAdRenderer->Enable();
        // An empty frame says nothing: it shows only with an advert in it.
        exitHouseAd->SetActive(!exitHouseAdRenderer || exitHouseAdRenderer->advert);
    }
    // Saved before the question is asked, so progress is stored whatever the answer.
    SaveData::SaveAll();
    const engine::Handle<MenuMain2> self = this;
    ZQMsgBox::Show("Are You Sure?", "Are you sure you want to quit?", ZQMsgBoxType::YES_NO,
                   [self](ZQMsgBoxResponse answer) {
                       // The player may answer after the menu has gone, so the callback holds a
                       // handle and does nothing if it has emptied.
                       if (!self) return;
                       // Any answer but yes counts as staying and takes the advert down again.
                       if (answer != ZQMsgBoxResponse::YES) {
                           SetShown(self->exitHouseAd.Get(), false);
                           return;
                       }
                       // The pop quits only from the title alone on the stack; once the
                       // player has gone on, it would close whatever they went on to.
                       NMenuManager* menus = Menus();
                       if (!menus || menus->TopMenu() != self.Get()) return;
                       menus->PopMenu();
                   });
}
