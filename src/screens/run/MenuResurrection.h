#pragma once

#include <cstdint>

#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui
class GamePlayer;

// The revive offer, opened when the runner falls: for three seconds the player may revive for
// gems (one, doubled for every revive of the run; the very first revive ever is free and waits
// without a clock), watch a rewarded video, or open the last-pet offer. When the clock runs out
// or the player goes back, the run ends through the runner's end-of-run flow.
//
// Each opening is an offer of its own: its clock starts at zero, and what an earlier offer left
// running (its clock, a wait for gems) can neither end nor pay for it. However an offer ends, it
// ends once.
class MenuResurrection final : public IMenu {
public:
    static constexpr float TIME_ALLOWED = 3;  // seconds on the clock
    // Held, the speed-up control keeps the clock just short of its end.
    static constexpr float kHeldTime = 2.99999f;
    // In the clock's last tenth the video and last-pet buttons stop taking taps.
    static constexpr float kLateShare = 0.1f;
    // A video request holds the offer for this long, whatever comes of it.
    static constexpr float kVideoHold = 1.5f;

    // The offer is open: losing focus then does not pause the run.
    static inline bool InResMenu = false;

    // ---- scene-set
    engine::Handle<engine::ui::Button> ButtonSaveMe, ButtonSaveMeBig;  // the big one: the free one
    engine::Handle<engine::ui::Button> ButtonWatchVid, ButtonVideoBig;
    engine::Handle<engine::ui::Button> ButtonBuyLastChar;
    engine::Handle<engine::ui::Button> SpeedUp;  // held, runs the clock out
    engine::Handle<engine::ui::Text> GemsCostTextFront, GemsCostTextFront2;
    engine::Handle<engine::ui::Text> CurrentGems;
    engine::Handle<engine::GameObject> currentGemsObj;
    // The clock: its face fills round by the time left, and its hand turns once.
    engine::Handle<engine::ui::Sprite> CountdownTimerSprite;
    engine::Handle<engine::GameObject> CountdownHand;
    engine::Handle<engine::GameObject> ScaleParent;
    engine::Handle<engine::GameObject> timer;
    engine::Handle<engine::GameObject> tapAnim;
    engine::Handle<engine::GameObject> adBlocker;  // covers the screen while a video opens

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    // The decline: the back key, the time-out and leaving the offer.
    void BackButtonOnClick();
    void ButtonSaveMeOnClick();
    void WatchVidPressed();
    void BuyLastChar();
    // The video's completion; a video watched for another purpose is ignored.
    void VideoWatched();
    void VideoDismissed() { watchingVideo = false; }

    int ResurrectionCost() const { return resurrectionCost; }
    float TimeInCountdown() const { return timeInCountdown; }
    bool IsOpen() const { return m_Showing; }

protected:
    void Start() override;

private:
    bool ClockHeld() const;
    void ShowClock(float left) const;
    void LateButtons(bool usable) const;
    void VideoFailed();
    // Closes the offer with the revive; only the offer that is still open can.
    void Revive();
    engine::Routine ShowStep(std::uint64_t offer);
    engine::Routine Clock(std::uint64_t offer);
    engine::Routine GemWait(std::uint64_t offer, int cost);
    engine::Routine FreeRevive(std::uint64_t offer);
    engine::Routine EndVideoHold(std::uint64_t offer);
    bool Current(std::uint64_t offer) const { return m_Showing && offer == m_Offer; }

    engine::Handle<GamePlayer> m_PlayerObject;
    int resurrectionCost = 1;
    float timeInCountdown = 0;
    bool m_Showing = false;
    bool watchingVideo = false;
    bool speedPressed = false;
    bool m_Germany = false;
    // Counts the offers, so each routine knows which offer it belongs to.
    std::uint64_t m_Offer = 0;
};
