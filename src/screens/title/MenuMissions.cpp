/*
 * Drives the missions screen: taps on the two tab buttons go through OpenTab, and each show
 * refreshes both panels before they slide in. Start binds the buttons and records the two panels
 * for the movement that follows. Leaving goes through the slide-out, whose callback returns to the
 * main menu.
 */
#include "screens/title/MenuMissions.h"

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "save/DailyTaskManager.h"
#include "save/DailyTaskPanel.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "services/ZQConsentForm.h"

void MenuMissions::Start() {
    if (Missions) Missions->OnClick.Subscribe(*this, [this] { MissionClick(); });
    if (DailyTask) DailyTask->OnClick.Subscribe(*this, [this] { DailyTaskClick(); });
    if (Back) Back->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
    RecordRest({mainPanel.Get(), bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
}

void MenuMissions::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Missions", "MenuMissions");
    if (DailyTaskPanel* daily = dailyTaskPanel.Get()) {
        daily->UpdateLetters();
        daily->UpdateTabs();
    }
    if (MissionPanel* missions = missionPanel.Get()) missions->Show();
    if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->CheckForWordReset();
    // Opening the screen is enough to clear the tag, whichever tab is up.
    SaveData::SetShowingNewDailyMissionTag(false);
    SlideInStandard(mainPanel.Get(), bottomPanel.Get());
}

void MenuMissions::OpenTab(bool missions) {
    if (MissionTab) MissionTab->SetActive(missions);
    if (DailyTaskTab) DailyTaskTab->SetActive(!missions);
    // The button losing its tab is reset at once; only the chosen one has to wait.
    engine::ui::Sprite* other = missions ? DailyTaskBtn.Get() : MissionBtn.Get();
    if (other) other->SetSpriteName(kTabSprite);
    // The chosen tab's button takes its look after the frame: lifting the finger from it puts
    // back the look it had before the press.
    const engine::Handle<engine::ui::Sprite> chosen = missions ? MissionBtn : DailyTaskBtn;
    // The handle is captured by value because the routine outlives this call, and it is tested
    // after the wait in case the sprite has gone by then.
    StartRoutine([chosen]() -> engine::Routine {
        AWAIT(engine::EndOfFrame());
        if (chosen) chosen->SetSpriteName(kChosenTabSprite);
    });
}

void MenuMissions::BackButtonOnClick() {
    // A second press during the slide would start another exit, and an open consent form comes
    // first.
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), [] {
        GameAudioController::PlayMenuBack();
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->ClearToMainMenu();
    });
}
