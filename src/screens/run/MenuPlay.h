#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui
class GamePlayer;
class PowerBar;

// The heads-up display that stands over the track while a run plays: the score, the run's coins
// and multiplier, the rainbow-shield stock, the coin-sprint meter and four power-up bars, the
// pause button, and the tutorial's prompts for the tile under the runner. Every frame it reads
// the run state; it pauses the run when a message box comes up.
//
// It also carries what runs over several frames or spends the run's consumables: the drop-down
// notices (completed missions, letters of the daily word, gift boxes), the "3", "2", "1" count-down
// that ends a pause, and the head-start and death-rocket buttons.
//
// The menu manager pushes it at a run's start and shows it again whenever play resumes.
class MenuPlay final : public IMenu {
public:
    // One drop-down notice: a message (title and description), or the daily word (the whole
    // word, and the letters collected so far drawn over its start).
    struct Notification {
        std::string Title;
        std::string Description;
        std::string WordOfTheDayBlack;
        std::string WordOfTheDayWhite;
    };

    // The closing prompt of the tutorial shows this long, once in the screen's life.
    static constexpr float kEndTutorialTime = 2;
    // A notice slides this long each way and hangs lowered for kNoticeHang; the next waits until
    // kNoticeRest after the raise began.
    static constexpr float kNoticeSlide = 0.4f;
    static constexpr float kNoticeHang = 3;
    static constexpr float kNoticeRest = 0.8f;
    // The count-down shows each digit this long, growing in over kDigitGrow, and fades it out
    // after kDigitHold at a rate that takes kDigitFade.
    static constexpr float kDigitStep = 0.7f;
    static constexpr float kDigitGrow = 0.6f;
    static constexpr float kDigitHold = 0.5f;
    static constexpr float kDigitFade = 0.18f;
    // The pause button comes in from this distance of a run on, in metres.
    static constexpr int kPauseButtonDistance = 20;
    // A head start must be used within the first stretch of a run.
    static constexpr int kSuperBoostDistance = 30;
    // Presses of the head-start button this close together count once; longer than the delay
    // before the runner is asked, so two head starts never overlap.
    static constexpr double kSuperBoostDebounce = 0.5;
    static constexpr float kSuperBoostStartDelay = 0.3f;
    static constexpr int kMaxSuperBoostLevel = 3;
    // The head-start meter goes once the boost has this little left, never sooner than
    // kBoostMeterMinimum after the first press.
    static constexpr float kBoostMeterEnd = 2.5f;
    static constexpr float kBoostMeterMinimum = 0.5f;
    static constexpr float kBoostMarkerMove = 0.3f;
    // The tutorial arrow slides in from kArrowStart times its offset toward its anchor at this
    // speed, and rests where each part of the offset is down to kArrowRest.
    static constexpr float kArrowStart = 4;
    static constexpr float kArrowSpeed = 3;
    static constexpr float kArrowRest = 0.25f;
    static constexpr float kArrowFadeRate = 5;  // alpha per second

    // ---- scene-set
    engine::Handle<engine::ui::Text> ScoreText, CoinText, ScoreMultiplierText;
    engine::Handle<engine::ui::Button> PauseButton;
    engine::Handle<engine::GameObject> shields;
    engine::Handle<engine::ui::Text> shieldTxt;
    engine::Handle<engine::ui::Sprite> staminaBar;  // the coin-sprint meter, clipped upward
    engine::Handle<engine::ParticleSystem> StarBar;
    engine::Handle<engine::GameObject> CoinBoostTxt;
    engine::Handle<PowerBar> powerBar1, powerBar2, powerBar3, powerBar4;  // the top slot first
    engine::Handle<engine::GameObject> tutorial;
    engine::Handle<engine::ui::Text> tutorialText;
    engine::Handle<engine::ui::Sprite> tutArrow;  // at its anchor inside the prompt area
    engine::Handle<engine::GameObject> tapClip;
    // The notice that drops down, its four texts, and its lowered and raised local places.
    engine::Handle<engine::GameObject> NotificationObject;
    engine::Handle<engine::ui::Text> NotificationTitle, NotificationDescription, WordBlack,
        WordWhite;
    engine::Vec3 NotificationDropDownPos{1.95f, -1.81f, -0.55f};
    engine::Vec3 OrigNotificationPos{1.95f, 1.93f, -0.55f};
    // The count-down's digit; its atlas holds the sprites "3", "2" and "1".
    engine::Handle<engine::ui::Sprite> ResumeCountdownLabel;
    engine::Handle<engine::ui::Button> SuperBoostButton;
    // The head-start meter: one sprite per level, "boost1" to "boost3", with its marker.
    engine::Handle<engine::ui::Sprite> boostBarSprite;
    engine::Handle<engine::ui::Sprite> boostArrow;
    engine::Handle<engine::GameObject> boostTxt;
    engine::Handle<engine::ParticleSystem> m_Smoke;
    std::array<float, kMaxSuperBoostLevel> arrowPositions{-2.5f, 0, 2.55f};  // marker x by level
    engine::Handle<engine::ui::Button> DeathRocketButton;
    engine::Handle<engine::GameObject> DeathRocketButtonObject;

    // ---- IMenu
    void Show() override;
    // The back key pauses, as the pause button does.
    void OnBackButtonPressed() override { PauseButtonOnClick(); }

    // ---- the display
    void PauseButtonOnClick();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    // Brings the pause button in; the runner asks every frame once the run's start is behind it.
    void ShowPause();
    void HidePauseButton();
    // Points the tutorial's arrow (local Euler degrees) and slides it in along `offset`; an arrow
    // already showing keeps its first direction until a frame hides it.
    void ShowTutArrow(engine::Vec3 angle, engine::Vec3 offset);
    // Dormant: nothing in the game calls these two.
    void ShowPowerups();
    void UpdateGliderBar();

    // ---- notices
    void ShowNotification(std::string_view title, std::string_view description);
    // The daily word's notice, read from the daily word manager now.
    void DisplayLetterNotification();
    const std::deque<Notification>& NotificationQueue() const { return notificationQueue; }
    bool CurrentlyShowingNotification() const { return currentlyShowingNotification; }

    // ---- the count-down and the boost buttons
    // Counts "3", "2", "1" down after a pause and then lets the run go on.
    engine::Routine WaitForPauseResume();
    void SuperBoostButtonOnClick();
    void DeathRocketButtonOnClick();
    // Seconds since 1970 on the game's calendar.
    static double GetTime();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowShieldStock() const;
    void ShowScore() const;
    void ShowCoinSprint() const;
    void ShowPowerBars() const;
    void ShowTutorial();
    // Applies the first row of the tutorial's table that the tile name passes; whether the
    // prompt shows.
    bool ShowTutorialTile(std::string_view tileName);
    void HideTutorialArrow() const;
    void HideSuperBoostWhenLate() const;
    void ResetNotifications();
    void QueueNotification(Notification notice);
    engine::Routine DropDownNotifications();
    engine::Routine FadeDigit();
    engine::Routine FadeInArrow();
    engine::Routine SlideArrow(engine::Vec3 offset);
    engine::Routine SuperBoostMeterWatch();
    engine::Routine StartSuperBoost();

    BannerLift m_Lift;
    engine::Handle<GamePlayer> m_PlayerObject;
    float endTutorialTime = kEndTutorialTime;
    std::deque<Notification> notificationQueue;
    bool currentlyShowingNotification = false;
    double lastClick = 0;
    engine::RoutineHandle m_DigitFade;
    engine::RoutineHandle m_DropDown;
    engine::RoutineHandle m_ArrowFade;
    engine::RoutineHandle m_ArrowSlide;
};
