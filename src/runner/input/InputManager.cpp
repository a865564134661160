/*
 * Feeds touches through one of two detectors, picked anew each frame by useSwipeMethod1, and
 * raises the results as events. The default path asks swipeController for a direction and raises
 * it unless it is None. Method 1 follows one finger, sums its movement until DetectSwipe names a
 * direction, and queues that for draining later in the same update.
 */
#include "runner/input/InputManager.h"

#include <cmath>

#include "core/DrawingSettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace {

// Method 1's thresholds were chosen on a 960-pixel-high screen and are only ever scaled down.
constexpr int kDesignScreenHeight = 960;

}  // namespace

void InputManager::Awake() {
    Instance = this;
    swipeController = SwipeController{};
}

void InputManager::Start() {
    // At 960 pixels or more the scene's thresholds stand; below that they are replaced by scaled
    // defaults, not scaled themselves.
    if (engine::Screen::Height() >= kDesignScreenHeight) return;
    MinXSwipeDelta = DrawingSettings::HeightMultiplier() * DefaultXSwipeDelta;
    MinYSwipeDelta = DrawingSettings::HeightMultiplier() * DefaultYSwipeDelta;
}

void InputManager::Update() {
    if (useSwipeMethod1) {
        UpdateMethod1();
        return;
    }
    const Swipe::SwipeDirection direction = swipeController.HandleControls(*this);
    if (direction != Swipe::SwipeDirection::None) OnTouchSwipe(direction);
}

void InputManager::UpdateMethod1() {
    if (m_DoubleTapCountdown > 0) m_DoubleTapCountdown -= engine::Time::DeltaTime();
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // The first touch in the list is followed, so when that finger lifts, another one still down
    // takes over.
    if (!touches.empty()) m_FirstTouchIndex = touches.front().FingerId;
    for (const engine::Touch& touch : touches)
        if (touch.FingerId == m_FirstTouchIndex) TrackFirstFinger(touch);
    // A queued None ends this frame's draining once it is taken off; what follows it waits.
    for (Swipe::SwipeDirection d = GetSwipeData(); d != Swipe::SwipeDirection::None;
         d = GetSwipeData())
        OnTouchSwipe(d);
}

void InputManager::TrackFirstFinger(const engine::Touch& touch) {
    using engine::TouchPhase;
    // A tap count of 2 may be reported over many frames; the countdown lets one through and holds
    // back the rest until it runs out.
    if (m_DoubleTapCountdown <= 0 && touch.TapCount >= 2) {
        m_HasDoubleTapped = true;
        OnTouchDoubleTap(touch);
        m_DoubleTapCountdown = kDoubleTapLockout;
    }
    switch (touch.Phase) {
        case TouchPhase::Began:
            OnTouchBegin(touch);
            break;
        case TouchPhase::Moved:
            OnTouchMoved(touch);
            if (m_Tracking) {
                m_PositionTrack += touch.DeltaPosition;
                const Swipe::SwipeDirection d = DetectSwipe(m_PositionTrack);
                if (d != Swipe::SwipeDirection::None) {
                    m_SwipeQueue.push_back(d);
                    // Tracking stops until the finger lifts, so one long drag gives one swipe.
                    m_Tracking = false;
                }
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            OnTouchEnded(touch);
            // A touch that never passed a threshold queues None here, which is what stops the
            // draining loop early.
            if (m_Tracking) m_SwipeQueue.push_back(DetectSwipe(m_PositionTrack));
            ResetTracking();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

Swipe::SwipeDirection InputManager::DetectSwipe(engine::Vec2 delta) const {
    using Direction = Swipe::SwipeDirection;
    // Fractions are cut before comparing, and the threshold itself is not enough: with 30, a move
    // of 30.9 counts as 30 and fails. A delta of (25.2, -25.9) ties at 25 and becomes Down if the
    // vertical threshold is 20.
    const float ax = std::trunc(std::abs(delta.x));
    const float ay = std::trunc(std::abs(delta.y));
    if (ax > ay) {
        if (ax <= MinXSwipeDelta) return Direction::None;
        return delta.x > 0 ? Direction::Right : Direction::Left;
    }
    if (ay <= MinYSwipeDelta) return Direction::None;
    return delta.y > 0 ? Direction::Up : Direction::Down;
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return Swipe::SwipeDirection::None;
    const Swipe::SwipeDirection oldest = m_SwipeQueue.front();
    m_SwipeQueue.pop_front();
    return oldest;
}

// Reading clears the flag, so a second caller in the same frame gets false.
bool InputManager::HasDoubleTapped() {
    const bool tapped = m_HasDoubleTapped;
    m_HasDoubleTapped = false;
    return tapped;
}

void InputManager::ResetTracking() {
    m_PositionTrack = engine::Vec2{0};
    m_Tracking = true;
}

void InputManager::OnTouchBegin(const engine::Touch& touch) { TouchBegin.Invoke(this, touch); }
void InputManager::OnTouchMoved(const engine::Touch& touch) { TouchMoved.Invoke(this, touch); }
void InputManager::OnTouchEnded(const engine::Touch& touch) { TouchEnded.Invoke(this, touch); }
void InputManager::OnTouchSwipe(Swipe::SwipeDirection direction) {
    TouchSwipe.Invoke(this, direction);
}
void InputManager::OnTouchTap(const engine::Touch& touch) { TouchTap.Invoke(this, touch); }
void InputManager::OnTouchDoubleTap(const engine::Touch& touch) {
    TouchDoubleTap.Invoke(this, touch);
}
