/*
 * Collects device events as they arrive and turns them into one steady state per frame. The event
 * handlers change the fingers in m_Fingers at once, but only latch key and button edges, text and
 * wheel steps until BeginFrame hands them over and clears them. Mouse presses and the gestures
 * made from keys go through the same Down and Up as real fingers, so Report treats them all alike.
 * A finger stays in the list after it lifts until its end has been reported.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

namespace platform {
namespace {

// Device id of the mouse's touch. Real fingers are 0 or more; made-up ones count down from -1.
constexpr std::int64_t kMouseDevice = std::numeric_limits<std::int64_t>::min();

// A second tap that starts this soon after the first ended, this near it, counts up.
constexpr double kMultiTapInterval = 0.35;  // seconds
// On a screen 960 pixels high this is 48 pixels.
constexpr float kTapSlop = 0.05f;           // of the screen's height; also how far a tap may drift

// An arrow's swipe: long and quick enough for any swipe detector, short enough to stay on screen.
constexpr float kSwipeLength = 0.15f;  // of the screen's height
// With the Down and Up steps a swipe takes five frames; 960 pixels of height give 144 pixels in
// three moves of 48.
constexpr int kSwipeMoveFrames = 3;
// Presses beyond this while gestures still play are dropped, so a held-down keyboard cannot queue
// a minute of swipes.
constexpr std::size_t kMaxQueuedGestures = 3;

// Held arrows turn the device fully in a quarter of a second, as a quick wrist does.
constexpr float kTiltRate = 4;  // gravities per second

}  // namespace

void Input::SetScreenSize(glm::ivec2 pixels) { m_ScreenSize = pixels; }

void Input::OnMouseMove(glm::vec2 position, bool fromTouch) {
    m_MousePosition = FromDevice(position);
    if (fromTouch) return;
    // The mouse has a finger only while its left button is down, so plain hovering makes no touch.
    if (Finger* finger = Active(kMouseDevice)) finger->Position = m_MousePosition;
}

void Input::OnMouseButton(MouseButton button, bool down, bool fromTouch) {
    Press(m_Buttons[Index(button)], down);
    if (button != MouseButton::Left || fromTouch) return;
    if (down) {
        // The press carries no position of its own: the touch begins where the last OnMouseMove
        // left the mouse.
        Down(kMouseDevice, m_MousePosition, false);
    } else {
        Up(kMouseDevice, Ending::Ended);
    }
}

void Input::OnMouseWheel(float steps) { m_PendingWheel += steps; }

void Input::OnFingerDown(std::int64_t device, glm::vec2 position) {
    Down(device, FromDevice(position), false);
}

void Input::OnFingerMove(std::int64_t device, glm::vec2 position) {
    if (Finger* finger = Active(device)) finger->Position = FromDevice(position);
}

void Input::OnFingerUp(std::int64_t device, glm::vec2 position) {
    // The move must come first, because Up clears the device id by which the finger is found. The
    // lifting position then counts in the last delta and in the tap's drift.
    OnFingerMove(device, position);
    Up(device, Ending::Ended);
}

void Input::OnKey(Key key, bool down) {
    Press(m_Keys[Index(key)], down);
    if (!down) return;
    switch (key) {
        case Key::Left:
            return QueueSwipe({-1, 0});
        case Key::Right:
            return QueueSwipe({1, 0});
        case Key::Up:
            return QueueSwipe({0, 1});
        case Key::Down:
            return QueueSwipe({0, -1});
        case Key::Space:
            return QueueDoubleTap();
        default:
            return;
    }
}

void Input::OnText(std::string_view utf8) { m_PendingText += utf8; }

void Input::OnFocusLost() {
    for (Finger& finger : m_Fingers) {
        // Up only marks the finger and removes nothing from m_Fingers, so the loop may go on over
        // it.
        if (finger.Device) Up(*finger.Device, Ending::Canceled);
    }
    m_Gestures.clear();
    // The step belongs to the front gesture; left as it was, the next gesture would start halfway
    // through.
    m_GestureStep = 0;
    for (Switch& key : m_Keys) Press(key, false);
    for (Switch& button : m_Buttons) Press(button, false);
}

void Input::BeginFrame(double now) {
    // Runs before the touches are reported, so each step of a gesture shows in the frame that
    // plays it.
    PlayGesture();
    m_Touches.clear();
    for (Finger& finger : m_Fingers) m_Touches.push_back(Report(finger, now));
    // Only after reporting: the game has to see Ended or Canceled once before the finger and its
    // id go.
    std::erase_if(m_Fingers, [](const Finger& finger) { return finger.EndSeen; });

    for (Switch& key : m_Keys) Settle(key);
    for (Switch& button : m_Buttons) Settle(button);
    m_Text = std::move(m_PendingText);
    m_PendingText.clear();
    m_Wheel = std::exchange(m_PendingWheel, 0.0f);

    // The first frame and a clock that steps back both count as no time, so the tilt stays put.
    EaseTilt(m_LastFrame ? float(std::max(0.0, now - *m_LastFrame)) : 0.0f);
    m_LastFrame = now;
}

// A vector of length 1: a tilt of 0.6 gives (0.6, -0.8, 0). EaseTilt keeps m_Tilt within -1 and 1,
// so the root is never of a negative number.
glm::vec3 Input::Acceleration() const { return {m_Tilt, -std::sqrt(1 - m_Tilt * m_Tilt), 0}; }

void Input::Press(Switch& which, bool down) {
    // Repeats of the same state make no edge. A press and release between two frames leave both
    // edges pending, so the frame sees Pressed and Released although Held is already false.
    if (down == which.Held) return;
    which.Held = down;
    (down ? which.PendingPress : which.PendingRelease) = true;
}

void Input::Settle(Switch& which) {
    which.Pressed = std::exchange(which.PendingPress, false);
    which.Released = std::exchange(which.PendingRelease, false);
}

glm::vec2 Input::FromDevice(glm::vec2 position) const {
    return {position.x, float(m_ScreenSize.y) - position.y};
}

// Lifted fingers have no device and are never found. The pointer is good only until m_Fingers
// grows or shrinks.
Input::Finger* Input::Active(std::int64_t device) {
    const auto found = std::ranges::find(m_Fingers, std::optional{device}, &Finger::Device);
    return found == m_Fingers.end() ? nullptr : &*found;
}

void Input::Down(std::int64_t device, glm::vec2 position, bool synthetic) {
    // A lift that never came (the release happened outside the window) ends the old touch.
    Up(device, Ending::Ended);
    // A lifted finger still in the list keeps its id taken until its end is reported. With 0 and 2
    // in use the new finger gets 1.
    int id = 0;
    while (std::ranges::find(m_Fingers, id, &Finger::Id) != m_Fingers.end()) ++id;
    m_Fingers.push_back({.Device = device,
                         .Id = id,
                         .Position = position,
                         .Seen = position,
                         .Start = position,
                         .Synthetic = synthetic});
}

void Input::Up(std::int64_t device, Ending end) {
    Finger* finger = Active(device);
    // Down calls this for every new touch, so an unknown device is normal and does nothing.
    if (!finger) return;
    finger->Device.reset();
    finger->End = end;
}

void Input::QueueSwipe(glm::vec2 direction) {
    if (m_Gestures.size() >= kMaxQueuedGestures) return;
    Gesture swipe{
        .Start = glm::vec2(m_ScreenSize) / 2.0f,
        .Move = direction * kSwipeLength * float(m_ScreenSize.y) / float(kSwipeMoveFrames)};
    swipe.Steps.push_back(Step::Down);
    swipe.Steps.insert(swipe.Steps.end(), kSwipeMoveFrames, Step::Move);
    swipe.Steps.push_back(Step::Up);
    m_Gestures.push_back(std::move(swipe));
}

void Input::QueueDoubleTap() {
    if (m_Gestures.size() >= kMaxQueuedGestures) return;
    // Played one step a frame, the second Began follows the first Ended by a frame and at the same
    // spot, which Report counts as tap 2 unless the frame is longer than kMultiTapInterval.
    m_Gestures.push_back({.Steps = {Step::Down, Step::Up, Step::Down, Step::Up},
                          .Start = glm::vec2(m_ScreenSize) / 2.0f});
}

void Input::PlayGesture() {
    if (m_Gestures.empty()) return;
    const Gesture& gesture = m_Gestures.front();
    switch (gesture.Steps[m_GestureStep]) {
        case Step::Down:
            // Each touch of a gesture gets its own device, so none is mistaken for another.
            Down(--m_GestureDevice, gesture.Start, true);
            break;
        case Step::Move:
            if (Finger* finger = Active(m_GestureDevice)) finger->Position += gesture.Move;
            break;
        case Step::Up:
            Up(m_GestureDevice, Ending::Ended);
            break;
    }
    // The gesture's size is read before pop_front destroys it. m_GestureStep thus stays a valid
    // index whenever the queue is not empty.
    if (++m_GestureStep == gesture.Steps.size()) {
        m_Gestures.pop_front();
        m_GestureStep = 0;
    }
}

Touch Input::Report(Finger& finger, double now) {
    const float slop = kTapSlop * float(m_ScreenSize.y);
    // Began goes out alone, at the starting position. A finger that moved or even lifted before
    // this frame reports that in the next one, so a very quick tap still gives Began and then
    // Ended.
    if (!finger.BeganSeen) {
        finger.BeganSeen = true;
        const bool follows = m_LastTap && now - m_LastTap->EndTime <= kMultiTapInterval &&
                             glm::distance(finger.Start, m_LastTap->Position) <= slop;
        finger.TapCount = follows ? m_LastTap->Count + 1 : 1;
        return {.FingerId = finger.Id,
                .Position = finger.Seen,
                .TapCount = finger.TapCount,
                .Phase = TouchPhase::Began,
                .Synthetic = finger.Synthetic};
    }
    // Measured from what the game last saw, so several moves between frames add up to one delta.
    const glm::vec2 delta = finger.Position - finger.Seen;
    finger.Seen = finger.Position;
    TouchPhase phase = delta == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    if (finger.End != Ending::None) {
        finger.EndSeen = true;
        phase = finger.End == Ending::Ended ? TouchPhase::Ended : TouchPhase::Canceled;
        // Only the distance between start and end counts, not the path or the time held. A
        // canceled touch or a drag leaves the earlier tap as it was.
        if (finger.End == Ending::Ended && glm::distance(finger.Position, finger.Start) <= slop) {
            m_LastTap = Tap{.EndTime = now, .Position = finger.Position, .Count = finger.TapCount};
        }
    }
    return {.FingerId = finger.Id,
            .Position = finger.Seen,
            .DeltaPosition = delta,
            .TapCount = finger.TapCount,
            .Phase = phase,
            .Synthetic = finger.Synthetic};
}

void Input::EaseTilt(float seconds) {
    // Both arrows together cancel out and ease the tilt back to 0.
    const float target = float(KeyHeld(Key::Right) ? 1 : 0) - float(KeyHeld(Key::Left) ? 1 : 0);
    const float step = kTiltRate * seconds;
    // Moves towards the target by one step at most and never past it: at 60 frames a second the
    // step is about 0.067, so 0 to 1 takes 15 frames.
    m_Tilt = std::clamp(target, m_Tilt - step, m_Tilt + step);
}

}  // namespace platform
