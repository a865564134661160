/*
 * Runs the game's screens as a stack: PushMenu hides the top and shows a new one, PopMenu removes
 * the top and shows what lay beneath, and the back key goes to the top alone. Awake fills the
 * screen handles that the Display methods push, so it has to run before them. A few prompts are
 * shown directly and never enter the stack here. The rest starts, ends and resumes runs, passes
 * notices to the play screen, spends coins and gems, moves options between SaveData and TempData,
 * and fades the revive's white layer.
 */
#include "menus/NMenuManager.h"

#include "core/DrawingSettings.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "menus/IMenu.h"
#include "menus/UIPanel.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "menus/store/MenuShop.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "save/DailyTaskManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/rewards/Menu12Days.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuMissions.h"
#include "screens/title/MenuOptions.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/ZQConsentForm.h"
#include "track/SpokeEnvironmentManager.h"
#include "track/csVelloway.h"

namespace {

using engine::Key;

// The back key: Escape, or P on a keyboard without one. Shift+P is the editor's key, not back.
bool BackKeyPressed() {
    return engine::Input::GetKeyDown(Key::Escape) ||
           (engine::Input::GetKeyDown(Key::P) && !engine::Input::ShiftHeld());
}

// The scene's screen of that type, when its object is active.
template <class T>
void Find(engine::Handle<T>& screen) {
    screen = engine::FindObjectOfType<T>();
}

// Keeps a handle that is already filled and searches only for an empty one, so a screen the search
// cannot see can still be supplied beforehand.
template <class T>
void FindUnlessSet(engine::Handle<T>& screen) {
    if (!screen) Find(screen);
}

// Seconds of play that the revive's white layer takes to fade in, and again to fade out.
constexpr float kWhiteFlashTime = 0.2f;

}  // namespace

// ---- the scene

void NMenuManager::Awake() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    // The search sees active objects only, so it runs before the loop below switches the UIPanel
    // objects off.
    FindScreens();
    for (UIPanel* panel : engine::FindObjectsOfType<UIPanel>()) panel->Owner().SetActive(false);
    SpokeEnvironmentManager::Instance().Initialise();
}

void NMenuManager::FindScreens() {
    Find(m_MenuDeath);
    Find(m_MenuMain);
    Find(m_MenuMain2);
    Find(m_MenuCharacterSelect);
    Find(m_MenuMissions);
    Find(m_MenuSettings);
    Find(m_MenuPlay);
    Find(m_MenuShop);
    Find(m_MenuPause);
    Find(m_MenuResurrection);
    Find(m_MenuCustomisationScreen);
    FindUnlessSet(m_MenuNotEnoughGems);
    FindUnlessSet(m_MenuNotEnoughCoins);
    FindUnlessSet(m_MenuLastChar);
    Find(m_MenuFreeCoinGem);
    Find(m_MenuPrizes);
    Find(m_MenuGiftBox);
    Find(m_MenuMegaGiftBox);
    Find(m_MenuEvents);
    Find(m_MoreGames);
    Find(m_MenuHighScore);
    Find(m_WheelSpin);
}

void NMenuManager::Start() {
    // The saved options are loaded before the first screen opens. Until an age has been stored,
    // the age screen is shown without a push, so the stack is empty and the back key finds no
    // screen to act on.
    LoadGameData();
    if (platform::PreferenceStore::Shared().GetInt(AgeVerificationMenu::kAgeSet) != 0)
        DisplayMainMenu();
    else if (m_ageVerificationMenu)
        m_ageVerificationMenu->Show();
}

// The screens and the message box guard themselves (ZQMsgBox::IsShowingDialog); the box answers
// the same key after every update of the frame.
void NMenuManager::Update() {
    if (!BackKeyPressed()) return;
    if (IMenu* top = TopMenu()) top->OnBackButtonPressed();
}

void NMenuManager::OnApplicationFocus(bool focused) {
    if (focused) {
        TempData::IsPaused = false;
        return;
    }
    // Losing focus pauses only a run in progress: not the title, not a game already paused, and
    // not the revive screen.
    if (TempData::GameState != GameState::Playing || TempData::IsPaused ||
        MenuResurrection::InResMenu)
        return;
    // Set here as well because DisplayPauseMenu returns before setting it when the scene has no
    // pause screen.
    TempData::IsPaused = true;
    DisplayPauseMenu();
}

// ---- the stack

IMenu* NMenuManager::TopMenu() const {
    // Null means an empty stack or a top entry whose handle is empty, so callers test the result
    // before using it.
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

// The old top is hidden but stays on the stack, which is what lets PopMenu bring it back: pushing
// the shop over the main menu leaves main, shop, and a pop shows main again. A null menu is
// ignored.
void NMenuManager::PushMenu(IMenu* menu) {
    if (!menu) return;
    SaveData::SaveCoins();
    GameAudioController::PlayMenuForward();
    if (!MenuStack.empty()) {
        IMenu* top = TopMenu();
        // Only the top is compared, so a screen lying deeper can be stacked a second time. The
        // coins have been saved and the sound played by now, even for this repeated push.
        if (top == menu) return;
        if (top) top->Hide();
    }
    MenuStack.emplace_back(menu);
    ShowMenu(menu);
}

// Shows a screen and applies its shadow, audio filter and music flags without touching the stack.
// Code that calls a screen's own Show skips these flags, and the settings of the screen before
// stay in force.
void NMenuManager::ShowMenu(IMenu* menu) {
    if (!menu) return;
    menu->Show();
    if (engine::GameObject* shadow = ShadowBackgroundObject.Get())
        if (shadow->ActiveSelf() != menu->RequiresShadowBackground)
            shadow->SetActive(menu->RequiresShadowBackground);
    if (lowPassFilter) lowPassFilter->SetLowPass(menu->RequiresAudioFilter);
    if (menu->ShouldPlayMusic)
        GameAudioController::ResumeMusic();
    else
        GameAudioController::PauseMusic();
}

// With showNextMenu false the caller is about to put up another screen: nothing beneath is shown,
// and emptying the stack does not end the game.
void NMenuManager::PopMenu(bool showNextMenu) {
    if (MenuStack.empty()) return;
    // A copy, not a reference, because pop_back destroys the entry and Hide is called after it.
    // The stack is already shorter when Hide runs, so TopMenu then gives the screen beneath.
    const engine::Handle<IMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (popped) popped->Hide();
    if (!showNextMenu) return;
    // The main menu's quit prompt ends the game this way.
    if (MenuStack.empty()) {
        engine::World::Instance().RequestQuit();
        return;
    }
    ShowMenu(TopMenu());
}

// Adds the screen on top without showing it or hiding the one before. It comes into view when a
// screen pushed over it later is popped.
void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (!menu || TopMenu() == menu) return;
    MenuStack.emplace_back(menu);
}

void NMenuManager::ClearToMainMenu() {
    // Clearing the stack drops the entries without calling Hide, so the screen on top has to be
    // hidden first. Those pushed over with PushMenu were hidden at that time.
    PopMenu(false);
    MenuStack.clear();
    DisplayMainMenu();
}

// ---- the screens

void NMenuManager::DisplayMainMenu() {
    if (!m_MenuMain2) return;
    // Emptied first so that the main menu becomes the bottom entry and popping it ends the game.
    // PushMenu then finds no old top to hide, which is why the pause panel is switched off by hand
    // below.
    MenuStack.clear();
    PushMenu(m_MenuMain2.Get());
    if (m_MenuPause && m_MenuPause->Panel) m_MenuPause->Panel->SetActive(false);
}

// In these one-line operations a screen that was not found gives a null pointer, which PushMenu
// ignores, so the current screen stays up.
void NMenuManager::DisplaySettingsMenu() { PushMenu(m_MenuSettings.Get()); }
void NMenuManager::DisplayLevelEndMenu() { PushMenu(m_MenuDeath.Get()); }
void NMenuManager::DisplayMissionsMenu() { PushMenu(m_MenuMissions.Get()); }
void NMenuManager::DisplayShopMenu() { PushMenu(m_MenuShop.Get()); }
void NMenuManager::DisplayCharacterSelect() { PushMenu(m_MenuCharacterSelect.Get()); }
void NMenuManager::DisplayCustomise() { PushMenu(m_MenuCustomisationScreen.Get()); }
void NMenuManager::DisplayFreeCoinsGemsMenu() { PushMenu(m_MenuFreeCoinGem.Get()); }
void NMenuManager::DisplayPrizeMenu() { PushMenu(m_MenuPrizes.Get()); }
void NMenuManager::DisplayGiftBoxMenu() { PushMenu(m_MenuGiftBox.Get()); }
void NMenuManager::DisplayEventMenu() { PushMenu(m_MenuEvents.Get()); }
void NMenuManager::DisplayMoreGames() { PushMenu(m_MoreGames.Get()); }
void NMenuManager::DisplaySpinWheel() { PushMenu(m_WheelSpin.Get()); }
void NMenuManager::OpenResurrectionMenu() { PushMenu(m_MenuResurrection.Get()); }

void NMenuManager::DisplayPauseMenu() {
    // Tested before anything else, so without a pause screen the sounds go on and this method does
    // not pause the game.
    if (!m_MenuPause) return;
    GameAudioController::StopHeadStart();
    GameAudioController::StopMagnet();
    GameAudioController::StopShield();
    TempData::IsPaused = true;
    PushMenu(m_MenuPause.Get());
}

void NMenuManager::DisplayPlayMenu() {
    if (!m_MenuPlay) return;
    TempData::IsPaused = false;
    PushMenu(m_MenuPlay.Get());
}

void NMenuManager::DisplayNotEnoughGemsMenu(int cost) {
    // The prompt is shown over the current screen and not pushed, so TopMenu still gives the
    // screen beneath and hiding the prompt needs no pop.
    if (m_MenuNotEnoughGems) m_MenuNotEnoughGems->Show(cost);
}

void NMenuManager::HideNotEnoughGemsMenu() {
    if (m_MenuNotEnoughGems) m_MenuNotEnoughGems->Hide();
}

void NMenuManager::DisplayNotEnoughCoinsMenu(int cost) {
    if (m_MenuNotEnoughCoins) m_MenuNotEnoughCoins->Show(cost);
}

void NMenuManager::HideNotEnoughCoinsMenu() {
    if (!m_MenuNotEnoughCoins) return;
    m_MenuNotEnoughCoins->Hide();
    // The screen on top was never hidden, so its Show will not run again; the top bar is given
    // back to it here.
    if (IMenu* top = TopMenu()) top->ResetTopBar();
}

// For a gift box the high scores are only queued on the stack, to appear when whatever is pushed
// above them is popped. Otherwise they take the place of the top screen: play, death becomes play,
// high scores.
void NMenuManager::DisplayHighScores(bool giftBox) {
    if (!m_MenuHighScore) return;
    if (giftBox) {
        PushDontShowMenu(m_MenuHighScore.Get());
        return;
    }
    PopMenu(false);
    PushMenu(m_MenuHighScore.Get());
}

void NMenuManager::DisplayMenuLastChar() {
    if (m_MenuLastChar) m_MenuLastChar->Show();
}

void NMenuManager::HideMenuLastChar() {
    if (m_MenuLastChar) m_MenuLastChar->Hide();
}

void NMenuManager::DisplayConsentForm() {
    // The showing flag keeps a second call from opening the form again, and
    // IMenu::OnBackButtonPressed reads it to ignore the back key. HideConsentForm has to lower it,
    // or both would stay blocked.
    if (!m_ConsentForm || ZQConsentForm::showing) return;
    m_ConsentForm->Show();
    ZQConsentForm::showing = true;
}

void NMenuManager::HideConsentForm() {
    if (!m_ConsentForm) return;
    m_ConsentForm->Hide();
    ZQConsentForm::showing = false;
}

BrackwellMoreGamesManager* NMenuManager::GetMoreGamesMenu() const { return m_MoreGames.Get(); }

void NMenuManager::PushDeathMenu() {
    // Unlike PushDontShowMenu, this does not check whether the screen is already on top, so
    // calling it twice stacks it twice.
    if (m_MenuDeath) MenuStack.emplace_back(m_MenuDeath.Get());
}

void NMenuManager::PushGiftBoxMenu(bool show) {
    if (!m_MenuGiftBox) return;
    MenuStack.emplace_back(m_MenuGiftBox.Get());
    // Calls the screen's own Show, not ShowMenu: the shadow, filter and music stay as they were,
    // and the screen before is not hidden.
    if (show) m_MenuGiftBox->Show();
}

void NMenuManager::PushMegaGiftBoxMenu(bool show) {
    if (!m_MenuMegaGiftBox) return;
    MenuStack.emplace_back(m_MenuMegaGiftBox.Get());
    if (show) m_MenuMegaGiftBox->Show();
}

void NMenuManager::OnDeathMenuShow() {
    if (!m_MenuDeath) return;
    // The pop also matters when the death screen itself was queued on top, since PushMenu would
    // otherwise take it for a repeat and return without showing it.
    PopMenu(false);
    DisplayLevelEndMenu();
}

// ---- runs

void NMenuManager::PlayGame() {
    csVelloway* controller = engine::FindObjectOfType<csVelloway>();
    if (!controller) return;
    // Loaded before the run starts, so StartNewGame finds the saved data and options already in
    // TempData.
    LoadGameData();
    controller->StartNewGame();
    DisplayPlayMenu();
}

void NMenuManager::EndGame() {
    csVelloway* controller = engine::FindObjectOfType<csVelloway>();
    if (!controller) return;
    controller->EndGame();
    TempData::GameState = GameState::MainMenu;
}

void NMenuManager::RestartGame() {
    csVelloway* controller = engine::FindObjectOfType<csVelloway>();
    if (!controller) return;
    LoadGameData();
    // No screen is pushed here, unlike in PlayGame; the stack is left as it is.
    controller->RunAgain();
}

void NMenuManager::ResumeGame() {
    // PopMenu removes whatever is on top, so the pause screen is expected there. Without this
    // test, a call during unpaused play would pop the play screen.
    if (!TempData::IsPaused) return;
    PopMenu();
    SetPlayResumeCountdown();
}

void NMenuManager::SetPlayResumeCountdown() {
    // The countdown is started on the play screen's component, not on the manager. Without a play
    // screen nothing is started.
    if (MenuPlay* hud = m_MenuPlay.Get()) hud->StartRoutine(hud->WaitForPauseResume());
}

// ---- the heads-up display's notices

void NMenuManager::SendNotification(std::string_view title, std::string_view message) {
    if (MenuPlay* hud = m_MenuPlay.Get()) {
        hud->ShowNotification(title, message);
        return;
    }
    // Without a play screen to show it, the notice goes to the log instead.
    Log::Info("NMenuManager: notification \"{}\": {}", title, message);
}

void NMenuManager::SendLetterNotification() {
    if (MenuPlay* hud = m_MenuPlay.Get()) {
        hud->DisplayLetterNotification();
        return;
    }
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    if (!daily) return;
    Log::Info("NMenuManager: letter notification \"{}\" over \"{}\"", daily->GetCurrentProgress(),
              daily->GetCurrentWord());
}

void NMenuManager::UpdateCoinDisplay() {
    if (MenuPlay* hud = m_MenuPlay.Get()) hud->UpdateCoinDisplay();
}

void NMenuManager::UpdateMultiplyerDisplay() {
    if (MenuPlay* hud = m_MenuPlay.Get()) hud->UpdateMultiplier();
}

void NMenuManager::OnHideStartingConsumables() {
    if (MenuPlay* hud = m_MenuPlay.Get()) hud->ShowPause();
}

void NMenuManager::OnDeathOccurred() {
    if (MenuPlay* hud = m_MenuPlay.Get()) hud->HidePauseButton();
}

// ---- spending

NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal) {
    const int coins = SaveData::Coins();
    if (coins < moneyVal) return PurchaseResult::NO_CURRENCY;
    SaveData::SetCoins(coins - moneyVal);
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

// The same for gems, but success has its own value, HAS_ENOUGH_GEMS, so callers must not compare
// with the gold result.
NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gemVal) {
    const int gems = SaveData::Gems();
    if (gems < gemVal) return PurchaseResult::NO_CURRENCY;
    SaveData::SetGems(gems - gemVal);
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}

// ---- options

void NMenuManager::LoadGameData() {
    // Option changes still only in TempData are overwritten here. PlayGame and RestartGame load
    // too, so SaveGameData has to come before them for a change to last.
    TempData::LoadSavedData();
    TempData::OptionSensitivity = SaveData::Sensitivity();
    TempData::OptionSoundVolume = SaveData::Sound();
    TempData::OptionMusicVolume = SaveData::Music();
}

void NMenuManager::SaveGameData() {
    SaveData::SetSensitivity(TempData::OptionSensitivity);
    SaveData::SetSound(TempData::OptionSoundVolume);
    SaveData::SetMusic(TempData::OptionMusicVolume);
}

// ---- the revive's white flash

void NMenuManager::OpenResurrectionWhiteBack() {
    engine::GameObject* white = ResurrectionWhiteBack.Get();
    if (!white) return;
    white->SetActive(true);
    StartRoutine(TweenAlpha(white, 0, 1, kWhiteFlashTime, nullptr));
}

void NMenuManager::CloseResurrectionWhiteBack() {
    engine::GameObject* white = ResurrectionWhiteBack.Get();
    if (!white) return;
    // The fade ends some frames later, when the layer may be gone, so the action holds a handle
    // and tests it before switching the layer off.
    const engine::Handle<engine::GameObject> layer = white;
    StartRoutine(TweenAlpha(white, 1, 0, kWhiteFlashTime, [layer] {
        if (layer) layer->SetActive(false);
    }));
}

// Fades an object's alpha over seconds of play, then runs the action. In the Pause state it keeps
// waiting without advancing, so the fade goes on from where it stopped.
engine::Routine NMenuManager::TweenAlpha(engine::GameObject* object, float startAlpha,
                                         float endAlpha, float time, std::function<void()> action) {
    const engine::Handle<engine::GameObject> target = object;
    // Looked up again at each use because the object or its graphic may go between frames. Without
    // a graphic the time still runs and the action is still called.
    const auto sprite = [&target]() -> engine::ui::Graphic* {
        return target ? target->GetComponent<engine::ui::Graphic>() : nullptr;
    };
    engine::Vec4 colour = sprite() ? sprite()->Color() : engine::Vec4{1};
    colour.a = startAlpha;
    float elapsed = 0;
    // Not snapped at the end: the last step may pass the end by up to a frame's change.
    while (elapsed < time) {
        if (TempData::GameState == GameState::Playing) {
            const float step = engine::Time::DeltaTime();
            elapsed += step;
            // Fading from 0 to 1 in 0.2 seconds with frames of 0.06 adds 0.3 each time: after
            // three frames 0.18 seconds have passed, so a fourth runs and alpha ends at 1.2.
            colour.a += (endAlpha - startAlpha) / time * step;
            if (engine::ui::Graphic* graphic = sprite()) graphic->SetColor(colour);
        } else if (TempData::GameState != GameState::Pause) {
            co_return;  // back at the title: the flash is over, and its action never runs
        }
        AWAIT(engine::EndOfFrame());
    }
    if (action) action();
}

engine::Routine NMenuManager::ShowMenuAfterSeconds(IMenu* menu, float time) {
    // The screen may be destroyed during the wait, so a handle is kept in place of the raw
    // pointer. It is shown without being pushed, so the back key still goes to the stack's own
    // top.
    const engine::Handle<IMenu> shown = menu;
    AWAIT(engine::Wait(time));
    if (shown) ShowMenu(shown.Get());
}
