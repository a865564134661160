/*
 * Holds a run paused behind a sliding panel and leads out of it by resuming, opening the options
 * or abandoning the run. Show sets the paused state and silences the sounds before the panels
 * slide in. Each way out goes through SlideOutThen, which moves the main panel away and then runs
 * the step it was given. m_Animating stays set for that time, and the buttons check it so that a
 * second exit can't start during the first.
 */
#include "screens/run/MenuPause.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "save/DailyTaskManager.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenText.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/csVelloway.h"

using screens::SetShown;

namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

}  // namespace

void MenuPause::Start() {
    if (ResumeButton) ResumeButton->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
    if (HomeButton) HomeButton->OnClick.Subscribe(*this, [this] { MainMenuButtonOnClick(); });
    if (SettingsButton)
        SettingsButton->OnClick.Subscribe(*this, [this] { SettingsButtonOnClick(); });
    m_PlayerObject = engine::FindObjectOfType<GamePlayer>();
    RecordRest({bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
}

void MenuPause::Show() {
    IMenu::Show();
    // Until the tutorial is completed the home button stays hidden, so the player can't abandon
    // that run from here.
    SetShown(HomeButton ? &HomeButton->Owner() : nullptr, SaveData::CompletedTutorial());
    platform::Analytics::LogScreen("Pause", "MenuPause");
    TempData::GameState = GameState::Pause;
    AudioManager::PauseAll();
    if (csVelloway* controller = csVelloway::Instance.Get()) controller->PauseObstacleAudio(true);
    if (engine::GameObject* main = mainPanel.Get()) {
        // The panel is put at its starting offset first, since the last way out left it at
        // LeftOffset; without this it would come back from the wrong side.
        main->GetTransform().SetLocalPosition(origMainPanelPos + RightOffset);
        ZQUtility::TweenPositionEaseInOut(*main, TWEEN_POSITION_TIME, origMainPanelPos);
    }
    SlideIn({{bottomPanel.Get(), DownOffset}});
    if (missionPanel) missionPanel->Show();
    ShowDailyWord();
}

void MenuPause::ShowDailyWord() const {
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    // A missing manager counts as no word available: both texts hide and wordComplete shows
    // instead.
    const bool available = daily && daily->WordAvailable();
    SetShown(wordComplete.Get(), !available);
    SetShown(wordBack ? &wordBack->Owner() : nullptr, available);
    SetShown(wordFront ? &wordFront->Owner() : nullptr, available);
    if (!available || !wordBack || !wordFront) return;
    screens::AlignWordOverlay(*wordBack, *wordFront, Upper(daily->GetCurrentWord()),
                              Upper(daily->GetCurrentProgress()));
}

void MenuPause::Update() {
    m_Lift.Update(*this);
    if (!TempData::WatchingVid) return;
    Log::Info("remove pause");
    // Cleared before the routine starts, so one setting of the flag gives one press of back, a
    // frame later. With the not-enough-coins pop-up open, that press closes the pop-up and leaves
    // the run paused.
    TempData::WatchingVid = false;
    StartRoutine([this]() -> engine::Routine {
        AWAIT(engine::NextFrame());
        BackButtonOnClick();
    });
}

// ---- the buttons

void MenuPause::SlideOutThen(std::function<void()> finish) {
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    if (engine::GameObject* main = mainPanel.Get())
        ZQUtility::TweenPositionEaseInOut(*main, TWEEN_POSITION_TIME,
                                          origMainPanelPos + LeftOffset);
    // The wait lasts as long as the tween, so the step runs when the panel has arrived.
    // m_Animating drops after the step, which keeps presses refused while the menus change.
    StartRoutine([this, finish = std::move(finish)]() -> engine::Routine {
        AWAIT(engine::Wait(TWEEN_POSITION_TIME));
        finish();
        m_Animating = false;
    });
}

void MenuPause::BackButtonOnClick() {
    // The pop-up takes the press first, so resuming from under it needs a second one. While the
    // consent form shows, neither happens.
    if (screens::IsShown(notEnoughCoinsMenu.Get()) && !ZQConsentForm::showing) {
        notEnoughCoinsMenu->SetActive(false);
        return;
    }
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOutThen([this] { Resume(); });
}

// The run stays paused through the slide and the count-down, which lets it go on.
void MenuPause::Resume() {
    NMenuManager* menus = Menus();
    if (!menus) return;
    menus->PopMenu();
    menus->SetPlayResumeCountdown();
    // Show paused all audio, so a shield with time left, say 1.5 seconds, gets its sound started
    // again; at 0 it stays quiet.
    if (TempData::InvincibilityTimeRemaining > 0) GameAudioController::PlayShield();
}

void MenuPause::SettingsButtonOnClick() {
    if (m_Animating) return;
    SlideOutThen([] {
        if (NMenuManager* menus = Menus()) menus->DisplaySettingsMenu();
    });
}

void MenuPause::MainMenuButtonOnClick() {
    // A question asked during a slide would be answered over the screen that comes next.
    if (m_Animating) return;
    ZQMsgBox::Show("Main Menu", "return to the title screen?", ZQMsgBoxType::YES_NO,
                   [this](ZQMsgBoxResponse answer) {
                       // An answer that comes once another screen covers this one, or once
                       // it has gone, leaves the run alone.
                       const NMenuManager* menus = Menus();
                       // m_Animating is tested again because the answer comes later than the
                       // question: a slide begun in between already has its own step to run, and a
                       // second would run both.
                       if (answer != ZQMsgBoxResponse::YES || m_Animating || !menus ||
                           menus->TopMenu() != this)
                           return;
                       SetShown(AdIcon.Get(), false);
                       SetShown(Banner ? &Banner->Owner() : nullptr, false);
                       PluginInterface::AdsInstance().Banner.Hide();
                       SlideOutThen([this] { AbandonRun(); });
                   });
}

// Nothing of the run is kept: no totals, no coins, no end-of-run screen.
void MenuPause::AbandonRun() {
    TempData::ResetData();
    if (!m_PlayerObject) m_PlayerObject = GamePlayer::m_GamePlayer;
    if (GamePlayer* runner = m_PlayerObject.Get()) {
        runner->KillPlayer(true, nullptr, false);
        // This way out skips the end-of-run screen, so a trial has to be ended here, and the
        // runner's flag is cleared along with it.
        if (runner->CharacterTrialRun) {
            SaveData::EndCharacterTrial();
            runner->CharacterTrialRun = false;
        }
    }
    if (NMenuManager* menus = Menus()) {
        menus->EndGame();
        menus->DisplayMainMenu();
    }
}
