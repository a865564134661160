// The heads-up display's parts that run over several frames or spend the run's consumables: the
// drop-down notices, the resume count-down and the head-start and death-rocket buttons.

#include <chrono>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenText.h"
#include "screens/run/MenuPlay.h"
#include "track/csVelloway.h"

using engine::GameObject;
using engine::Vec3;
using screens::SetShown;

namespace {

// A null component gives null instead of a dereference, so a handle with nothing behind it can be
// passed straight in.
GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->Owner() : nullptr;
}

}  // namespace

// ---- notices

void MenuPlay::ShowNotification(std::string_view title, std::string_view description) {
    // The two word fields go in empty. The cycle hands on all four strings of whatever notice it
    // takes, so a message carries blank words just as a word notice carries a blank title and
    // description.
    QueueNotification({std::string{title}, std::string{description}, {}, {}});
}

// The word and its progress are stored as strings at the moment of the call, so a letter collected
// while this notice waits its turn does not change what it shows. Without a manager nothing is
// queued.
void MenuPlay::DisplayLetterNotification() {
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    if (!daily) return;
    QueueNotification({{}, {}, daily->GetCurrentWord(), daily->GetCurrentProgress()});
}

void MenuPlay::QueueNotification(Notification notice) {
    // The notice goes in before the cycle is started, because the cycle ends at once if it finds
    // the queue empty.
    notificationQueue.push_back(std::move(notice));
    // A cycle that a show let finish takes this one up when it is done; two at once would pull
    // the panel up under a notice that has only just come down.
    if (!currentlyShowingNotification && !m_DropDown.IsRunning())
        m_DropDown = StartRoutine(DropDownNotifications());
}

// A cycle already under way finishes its steps; what was waiting is dropped.
void MenuPlay::ResetNotifications() {
    if (GameObject* panel = NotificationObject.Get())
        panel->GetTransform().SetLocalPosition(OrigNotificationPos);
    notificationQueue.clear();
    // The flag falls here even when a cycle is still in one of its waits, so it can read false
    // while m_DropDown runs. That is why QueueNotification tests both.
    currentlyShowingNotification = false;
}

// The slides are not awaited, so each wait counts from the start of its slide: 0.4 s of the 3 s go
// on coming down and 0.4 s of the 0.8 s on going up. One notice takes 3.8 s, and three in a row
// take 11.4 s. The queue is read again on each pass, so notices added meanwhile are shown by the
// same routine.
engine::Routine MenuPlay::DropDownNotifications() {
    while (!notificationQueue.empty()) {
        currentlyShowingNotification = true;
        GameAudioController::PlayMissionComplete();
        // This has to be a copy, as the pop that follows destroys the front element and a
        // reference to it would dangle.
        const Notification notice = notificationQueue.front();
        notificationQueue.pop_front();
        screens::SetText(NotificationDescription.Get(), notice.Description);
        screens::SetText(NotificationTitle.Get(), notice.Title);
        if (WordBlack && WordWhite)
            screens::AlignWordOverlay(*WordBlack, *WordWhite, notice.WordOfTheDayBlack,
                                      notice.WordOfTheDayWhite);
        if (GameObject* panel = NotificationObject.Get())
            ZQUtility::TweenPositionEaseInOut(*panel, kNoticeSlide, NotificationDropDownPos);
        AWAIT(engine::Wait(kNoticeHang));
        // The handle is resolved again after the wait instead of keeping a pointer across it,
        // since the panel may be gone by then.
        if (GameObject* panel = NotificationObject.Get())
            ZQUtility::TweenPositionEaseInOut(*panel, kNoticeSlide, OrigNotificationPos);
        AWAIT(engine::Wait(kNoticeRest));
    }
    currentlyShowingNotification = false;
}

// ---- the resume count-down

engine::Routine MenuPlay::WaitForPauseResume() {
    // Three digits of 0.7 s make 2.1 s, and only after the last one does this routine clear
    // IsPaused and set the state back to Playing.
    HidePauseButton();
    const engine::Handle<engine::ui::Sprite> label = ResumeCountdownLabel;
    SetShown(ObjectOf(label.Get()), true);
    for (const char* digit : {"3", "2", "1"}) {
        if (label) {
            label->SetSpriteName(digit);
            // A fade needs about 0.5 + 0.18 = 0.68 s, barely less than the 0.7 s step. On slow
            // frames the old one could still be running and would dim the new digit, so it is
            // stopped first.
            m_DigitFade.Stop();
            m_DigitFade = StartRoutine(FadeDigit());
            // The previous digit left the scale at or near 1; without this reset the next one
            // would have nothing to grow from.
            label->GetTransform().SetLocalScale(Vec3{0});
            ZQUtility::TweenScaleEaseInOut(label->Owner(), kDigitGrow, Vec3{1});
        }
        AWAIT(engine::Wait(kDigitStep));
    }
    GameAudioController::PlayCountdownGo();
    SetShown(ObjectOf(label.Get()), false);
    // A pause taken at 12 m leaves the button hidden here; the runner's own calls to ShowPause
    // bring it in later.
    if (TempData::DistanceThisRun >= kPauseButtonDistance) ShowPause();
    TempData::IsPaused = false;
    TempData::GameState = GameState::Playing;
    AudioManager::ResumeAll();
    if (csVelloway* controller = csVelloway::Instance.Get()) controller->PauseObstacleAudio(false);
}

engine::Routine MenuPlay::FadeDigit() {
    const engine::Handle<engine::ui::Sprite> label = ResumeCountdownLabel;
    if (label) label->SetAlpha(1);
    AWAIT(engine::Wait(kDigitHold));
    while (label && label->Alpha() > 0) {
        AWAIT(engine::EndOfFrame());
        // At 60 frames a second each frame takes off about 0.0167 / 0.18 = 0.093, so the fade
        // lasts some eleven frames. The last step can go below zero, which the final SetAlpha(0)
        // corrects.
        if (label) label->SetAlpha(label->Alpha() - engine::Time::DeltaTime() / kDigitFade);
    }
    if (label) label->SetAlpha(0);
}

// ---- the head start and the death rocket

double MenuPlay::GetTime() {
    // The result must stay a double: at around 1.7 billion seconds a float moves in steps of 128,
    // and the half-second debounce would be lost.
    const auto sinceEpoch = platform::Clock::Current().Now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void MenuPlay::HideSuperBoostWhenLate() const {
    GameObject* button = ObjectOf(SuperBoostButton.Get());
    if (!screens::IsShown(button)) return;
    // Only an unused head start expires with distance. From level 1 on the button outlives the 30
    // m, so that the level can still be raised, and SuperBoostMeterWatch hides it at the end.
    if (TempData::SuperBoostLevel == 0 && TempData::DistanceThisRun >= kSuperBoostDistance)
        button->SetActive(false);
}

void MenuPlay::SuperBoostButtonOnClick() {
    platform::Analytics::LogEvent("InGameButtons", "ButtonClicked", "Superboost");
    const double now = GetTime();
    if (now <= lastClick + kSuperBoostDebounce || SaveData::SuperBoost() < 1 ||
        TempData::IsSuperBoosting)
        return;
    // Only an accepted press moves the mark, so refused taps do not prolong the debounce. After a
    // press at 100.0 one at 100.5 is still refused, while 100.6 passes this test.
    lastClick = now;
    SaveData::SetSuperBoost(SaveData::SuperBoost() - 1);
    const int level = ++TempData::SuperBoostLevel;
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseSuperBoost, 1);
    SetShown(ObjectOf(boostBarSprite.Get()), true);
    SetShown(ObjectOf(boostArrow.Get()), true);
    SetShown(boostTxt.Get(), true);
    if (engine::ui::Sprite* marker = boostArrow.Get()) {
        Vec3 at = marker->GetTransform().LocalPosition();
        if (level == 1) {
            StartRoutine(SuperBoostMeterWatch());
            at.x = arrowPositions[0];
            marker->GetTransform().SetLocalPosition(at);
        } else {
            // Level 2 reads index 1, which is x = 0, and level 3 reads index 2, which is 2.55. The
            // min keeps a higher level inside the array.
            at.x = arrowPositions[std::size_t(std::min(level, kMaxSuperBoostLevel) - 1)];
            engine::TweenPosition::Begin(marker->Owner(), kBoostMarkerMove, at);
        }
    } else if (level == 1) {
        // The watch must start even when there is no marker, or nothing would take the meter down
        // again.
        StartRoutine(SuperBoostMeterWatch());
    }
    if (engine::ui::Sprite* meter = boostBarSprite.Get())
        meter->SetSpriteName(fmt::format("boost{}", std::min(level, kMaxSuperBoostLevel)));
    // The stock was already reduced above, so this sees what is left: using the last head start
    // hides the button even at level 1.
    if (level >= kMaxSuperBoostLevel || SaveData::SuperBoost() < 1)
        SetShown(ObjectOf(SuperBoostButton.Get()), false);
    if (m_Smoke) m_Smoke->Play();
    StartRoutine(StartSuperBoost());
}

engine::Routine MenuPlay::StartSuperBoost() {
    AWAIT(engine::Wait(kSuperBoostStartDelay));
    TempData::IsSuperBoosting = true;
    platform::Analytics::LogEvent("Boost", "Used", "Headstart");
}

engine::Routine MenuPlay::SuperBoostMeterWatch() {
    // The minimum of 0.5 s outlasts the 0.3 s start delay. Without it the first test could find
    // SuperBoostTime still low and remove the meter before the boost had begun.
    AWAIT(engine::Wait(kBoostMeterMinimum));
    AWAIT(engine::WaitWhile([] { return TempData::SuperBoostTime > kBoostMeterEnd; }));
    SetShown(ObjectOf(boostBarSprite.Get()), false);
    SetShown(ObjectOf(boostArrow.Get()), false);
    SetShown(boostTxt.Get(), false);
    SetShown(ObjectOf(SuperBoostButton.Get()), false);
}

void MenuPlay::DeathRocketButtonOnClick() {
    platform::Analytics::LogEvent("InGamesButtons", "ButtonClicked", "DeathRocket");
    // A raised flag turns the press away before the stock is touched, so a second press cannot
    // spend another rocket while the first request stands.
    if (SaveData::DeathRocket() < 1 || TempData::ShouldDeathRocket) return;
    SaveData::SetDeathRocket(SaveData::DeathRocket() - 1);
    TempData::ShouldDeathRocket = true;
}
