/*
 * Feeds raw mouse, finger, key and focus events to the input and checks the touches, keys and tilt
 * a frame then shows. Events are queued first and become visible at the next BeginFrame, so the
 * tests alternate between On calls and Frame. Device positions count down from the top, while
 * touches count up from the bottom. The arrow keys and the space bar make synthetic touches that
 * play out over several frames.
 */
#include <vector>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "platform/Input.h"

using platform::Key;
using platform::MouseButton;
using platform::Touch;
using platform::TouchPhase;

namespace {

constexpr glm::ivec2 kScreen{540, 960};
constexpr double kFrame = 1.0 / 60;

// What any swipe detector needs: a firm stroke over a good share of the screen, within a flick.
constexpr float kSwipeDistance = 0.1f * kScreen.y;
constexpr double kSwipeTime = 0.25;
// The game's double tap: the second tap ends this soon after the first.
constexpr double kDoubleTapWindow = 0.3;

// Time is a plain number that the tests move forward, so taps and swipes are timed exactly and
// without waiting.
class Input : public testing::Test {
protected:
    Input() {
        input.SetScreenSize(kScreen);
        // Opens a first frame at time 0, so that the first Frame call has one before it.
        input.BeginFrame(now);
    }

    // Moves the time on and starts the frame that takes in the events sent since the last one. The
    // reference is to the current touches: copy them if they are needed after another Frame.
    const std::vector<Touch>& Frame(double seconds = kFrame) {
        now += seconds;
        input.BeginFrame(now);
        return input.Touches();
    }

    // Press and release fall in separate frames, so a click takes two frames of time.
    void Click(glm::vec2 devicePosition) {
        input.OnMouseMove(devicePosition);
        input.OnMouseButton(MouseButton::Left, true);
        Frame();
        input.OnMouseButton(MouseButton::Left, false);
        Frame();
    }

    // Every touch of the frames until none is left, with the time of its frame.
    std::vector<std::pair<double, Touch>> PlayOut() {
        std::vector<std::pair<double, Touch>> seen;
        // Sixty frames make one second, longer than any gesture tested here, and it runs them all
        // even when touches have stopped.
        for (int frame = 0; frame < 60; ++frame) {
            for (const Touch& touch : Frame()) seen.emplace_back(now, touch);
        }
        return seen;
    }

    platform::Input input;
    double now = 0;
};

std::vector<TouchPhase> Phases(const std::vector<std::pair<double, Touch>>& touches) {
    std::vector<TouchPhase> phases;
    for (const auto& [time, touch] : touches) phases.push_back(touch.Phase);
    return phases;
}

TEST_F(Input, MouseDragIsOneTouchCountedFromTheBottomLeft) {
    input.OnMouseMove({100, 900});
    input.OnMouseButton(MouseButton::Left, true);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Began);
    // The height is 960, so 900 from the top is 60 from the bottom.
    EXPECT_EQ(touches[0].Position, glm::vec2(100, 60));
    EXPECT_FALSE(touches[0].Synthetic);
    EXPECT_TRUE(input.MousePressed(MouseButton::Left));

    input.OnMouseMove({150, 800});
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].Position, glm::vec2(150, 160));
    // Up is positive here: the device's y fell from 900 to 800, which makes +100.
    EXPECT_EQ(touches[0].DeltaPosition, glm::vec2(50, 100));
    EXPECT_EQ(input.MousePosition(), glm::vec2(150, 160));

    // With no event since the last frame, the held touch is still reported, now as stationary.
    EXPECT_EQ(Frame()[0].Phase, TouchPhase::Stationary);

    input.OnMouseMove({160, 800});
    input.OnMouseButton(MouseButton::Left, false);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Ended);
    // A move just before the release isn't lost: the ending touch carries its 10 pixels.
    EXPECT_EQ(touches[0].DeltaPosition, glm::vec2(10, 0));
    EXPECT_TRUE(Frame().empty());
}

// Press, move and release all arrive before a frame. The press shows in the first frame and the
// release is held back for the next, so that a touch never ends without having begun.
TEST_F(Input, AClickWithinOneFrameStillBeginsBeforeItEnds) {
    input.OnMouseMove({200, 300});
    input.OnMouseButton(MouseButton::Left, true);
    input.OnMouseMove({260, 300});
    input.OnMouseButton(MouseButton::Left, false);
    const auto touches = PlayOut();
    EXPECT_THAT(Phases(touches), testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // The swipe still starts where the button went down.
    EXPECT_EQ(touches[0].second.Position, glm::vec2(200, 660));
    // The 60 pixels moved between press and release arrive with the end.
    EXPECT_EQ(touches[1].second.DeltaPosition, glm::vec2(60, 0));
}

TEST_F(Input, AQuickSecondClickNearTheFirstCountsTwoTaps) {
    struct Case {
        const char* Name;
        glm::vec2 Second;
        double Pause;
        int TapCount;
    };
    for (const auto& [name, second, pause, tapCount] : {
             // The second click counts as a double when it is 10 pixels off on each axis, but not
             // 380 pixels away or a second later.
             Case{"same place", {270, 480}, 0.1, 2},
             Case{"a little off", {280, 470}, 0.1, 2},
             Case{"across the screen", {270, 100}, 0.1, 1},
             Case{"too late", {270, 480}, 1.0, 1},
         }) {
        SCOPED_TRACE(name);
        Frame(5);  // forget earlier taps
        Click({270, 480});
        // The pause comes on top of the frame that already passed while the first click was
        // released.
        Frame(pause);
        input.OnMouseMove(second);
        input.OnMouseButton(MouseButton::Left, true);
        const auto touches = Frame();
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].TapCount, tapCount);
        input.OnMouseButton(MouseButton::Left, false);
        PlayOut();
    }
}

TEST_F(Input, TheMouseThatATouchMakesUpIsNoSecondFinger) {
    // Systems may report one touch both as a finger and as a mouse. The last argument marks the
    // made-up mouse events: they must add no touch of their own, yet the left button still counts
    // as held.
    input.OnFingerDown(7, {100, 100});
    input.OnMouseMove({100, 100}, true);
    input.OnMouseButton(MouseButton::Left, true, true);
    const auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Position, glm::vec2(100, 860));
    EXPECT_TRUE(input.MouseHeld(MouseButton::Left));
}

// Device ids are mapped to small ones: 40 becomes 0 and 41 becomes 1. When 40 lifts, 0 is free
// again and 42 takes it.
TEST_F(Input, FingersTakeTheLowestFreeIds) {
    input.OnFingerDown(40, {10, 10});
    input.OnFingerDown(41, {20, 20});
    Frame();
    input.OnFingerUp(40, {10, 10});
    // Lets the lifted finger's last touch go by, so that its id is free for the next.
    Frame();
    input.OnFingerDown(42, {30, 30});
    const auto touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    // The list keeps the order of arrival, not of ids: finger 1 has been down longer than the new
    // finger 0.
    EXPECT_EQ(touches[0].FingerId, 1);
    EXPECT_EQ(touches[1].FingerId, 0);
    EXPECT_EQ(touches[1].Phase, TouchPhase::Began);
}

TEST_F(Input, AnArrowIsAQuickSyntheticSwipeThatWay) {
    for (const auto& [key, direction] :
         {std::pair{Key::Left, glm::vec2(-1, 0)}, std::pair{Key::Right, glm::vec2(1, 0)},
          std::pair{Key::Up, glm::vec2(0, 1)}, std::pair{Key::Down, glm::vec2(0, -1)}}) {
        SCOPED_TRACE(int(key));
        input.OnKey(key, true);
        // The key is already up before a frame has passed, so the swipe must run to its end by
        // itself.
        input.OnKey(key, false);
        const auto touches = PlayOut();
        ASSERT_GE(touches.size(), 3u);
        EXPECT_EQ(touches.front().second.Phase, TouchPhase::Began);
        EXPECT_EQ(touches[1].second.Phase, TouchPhase::Moved);
        EXPECT_EQ(touches.back().second.Phase, TouchPhase::Ended);
        for (const auto& [time, touch] : touches) EXPECT_TRUE(touch.Synthetic);

        const glm::vec2 travel = touches.back().second.Position - touches.front().second.Position;
        // The dot product is the distance travelled the way the arrow points, here at least 96
        // pixels, a tenth of 960.
        EXPECT_GE(glm::dot(travel, direction), kSwipeDistance);
        // Swapping x and y gives the axis across the arrow's, where the swipe must not drift at
        // all.
        EXPECT_EQ(glm::dot(travel, glm::vec2(direction.y, direction.x)), 0);
        EXPECT_LE(touches.back().first - touches.front().first, kSwipeTime);
        // A synthetic touch must not look like a held mouse button.
        EXPECT_FALSE(input.MouseHeld(MouseButton::Left));
    }
}

TEST_F(Input, SpaceIsASyntheticDoubleTap) {
    // The key stays down through the whole second of PlayOut, and holding it must not start
    // another pair of taps.
    input.OnKey(Key::Space, true);
    const auto touches = PlayOut();
    EXPECT_THAT(Phases(touches), testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended,
                                                      TouchPhase::Began, TouchPhase::Ended));
    for (const auto& [time, touch] : touches) {
        EXPECT_TRUE(touch.Synthetic);
        EXPECT_EQ(touch.Position, touches[0].second.Position);
    }
    // Entry 2 is the start of the second tap, where the count is reported.
    EXPECT_EQ(touches[2].second.TapCount, 2);
    // Measured from end to end, entries 1 and 3, as the window is defined.
    EXPECT_LT(touches[3].first - touches[1].first, kDoubleTapWindow);
    EXPECT_TRUE(input.KeyHeld(Key::Space));
}

TEST_F(Input, HeldArrowsTiltTheDeviceAndItEasesBackWhenLetGo) {
    for (const auto& [key, tilt] : {std::pair{Key::Right, 1.0f}, std::pair{Key::Left, -1.0f}}) {
        input.OnKey(key, true);
        Frame();
        // One frame in, the tilt has started but isn't full. Multiplying by the expected sign lets
        // one check serve both directions.
        const float early = input.Acceleration().x;
        for (int frame = 0; frame < 60; ++frame) Frame();
        EXPECT_GT(early * tilt, 0);
        EXPECT_LT(early * tilt, 1);
        // A second is enough to reach the full tilt of 1, and the value stops there.
        EXPECT_FLOAT_EQ(input.Acceleration().x, tilt);

        input.OnKey(key, false);
        Frame();
        EXPECT_GT(input.Acceleration().x * tilt, 0);
        for (int frame = 0; frame < 60; ++frame) Frame();
        EXPECT_EQ(input.Acceleration().x, 0);
        // Only x leans; y keeps its pull of -1 once the arrow is let go.
        EXPECT_FLOAT_EQ(input.Acceleration().y, -1);
    }
}

TEST_F(Input, AKeyIsPressedAndReleasedForExactlyOneFrame) {
    input.OnKey(Key::P, true);
    input.OnText("p");
    Frame();
    EXPECT_TRUE(input.KeyPressed(Key::P));
    EXPECT_TRUE(input.KeyHeld(Key::P));
    EXPECT_EQ(input.Text(), "p");
    Frame();
    EXPECT_FALSE(input.KeyPressed(Key::P));
    EXPECT_TRUE(input.KeyHeld(Key::P));
    // Typed text belongs to one frame, even though the key is still held.
    EXPECT_EQ(input.Text(), "");

    input.OnKey(Key::P, false);
    Frame();
    EXPECT_TRUE(input.KeyReleased(Key::P));
    Frame();
    EXPECT_FALSE(input.KeyReleased(Key::P));

    // A tap quicker than a frame is still seen.
    input.OnKey(Key::Escape, true);
    input.OnKey(Key::Escape, false);
    Frame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    // Pressed and released are both true in this frame, while held is already false.
    EXPECT_TRUE(input.KeyReleased(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Escape));
}

TEST_F(Input, LosingFocusCancelsTouchesAndLetsGoOfKeys) {
    input.OnMouseButton(MouseButton::Left, true);
    input.OnKey(Key::Right, true);
    Frame();
    // No frame runs in between: the cancelled touches must appear in the first one PlayOut starts,
    // and none after it.
    input.OnFocusLost();
    // The mouse's touch and the right arrow's swipe alike.
    EXPECT_THAT(Phases(PlayOut()),
                testing::ElementsAre(TouchPhase::Canceled, TouchPhase::Canceled));
    EXPECT_FALSE(input.KeyHeld(Key::Right));
    EXPECT_FALSE(input.MouseHeld(MouseButton::Left));
    EXPECT_EQ(input.Acceleration().x, 0);
}

}  // namespace
