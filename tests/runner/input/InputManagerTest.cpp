#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DrawingSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "runner/input/InputManager.h"
#include "support/GameRig.h"

namespace {

using Direction = Swipe::SwipeDirection;

// The game scene's camera (the run's 45 degrees) and its input, with a listener that writes down
// what was raised in which frame.
struct InputStage {
    explicit InputStage(bool method1 = false) {
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.AddComponent<engine::Camera>().SetFieldOfView(45);
        auto& inputObject = engine::GameObject::Create("Input");
        input = &inputObject.AddComponent<InputManager>();
        input->useSwipeMethod1 = method1;
        input->TouchSwipe.Subscribe([this](InputManager* sender, Direction d) {
            EXPECT_EQ(sender, input);
            Heard(std::string{"swipe "} + "UDLRN"[int(d)]);
        });
        input->TouchTap.Subscribe([this](InputManager*, const engine::Touch&) { Heard("tap"); });
        input->TouchDoubleTap.Subscribe(
            [this](InputManager*, const engine::Touch&) { Heard("double"); });
    }

    void Heard(const std::string& what) {
        events.push_back(what);
        frames.push_back(engine::Time::FrameCount());
    }

    rig::GameRig game;
    InputManager* input = nullptr;
    std::vector<std::string> events;
    std::vector<std::uint64_t> frames;
};

const engine::Vec2 kMiddle{270, 480};

TEST(SwipeInput, EachDirectionIsRaisedOnceInTheFrameTheFingerHasGoneFarEnough) {
    const struct {
        engine::Vec2 Move;
        const char* Heard;
    } cases[] = {
        {{120, 0}, "swipe R"},   {{-120, 0}, "swipe L"}, {{0, 120}, "swipe U"},
        {{0, -120}, "swipe D"},  {{80, 80}, "swipe U"},  // a true diagonal counts as vertical
        {{-80, -80}, "swipe D"},
    };
    InputStage stage;
    for (const auto& c : cases) {
        stage.events.clear();
        stage.frames.clear();
        stage.game.Frames();
        const std::uint64_t down = engine::Time::FrameCount() + 1;
        // 8 steps of an eighth: 0.08 world units at depth 2 are about 46 pixels here.
        stage.game.Drag(kMiddle, kMiddle + c.Move, 8);
        ASSERT_EQ(stage.events, std::vector<std::string>{c.Heard});
        const float stepPixels = glm::length(c.Move) / 8;
        const auto stepsNeeded = std::uint64_t(std::ceil(46.35f / stepPixels));
        EXPECT_EQ(stage.frames[0], down + stepsNeeded) << c.Heard;
    }
}

TEST(SwipeInput, ArrowKeysAndSpaceArriveAsSwipesAndADoubleTap) {
    InputStage stage;
    for (engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up,
                            engine::Key::Down, engine::Key::Space}) {
        stage.game.PressKey(key);
        stage.game.Frames(6);
    }
    EXPECT_EQ(stage.events, (std::vector<std::string>{"swipe L", "swipe R", "swipe U", "swipe D",
                                                      "tap", "tap", "double"}));
}

TEST(SwipeInput, QuickTapsAreDoubleTapsAndACancelledTouchIsNothing) {
    InputStage stage;
    stage.game.Run(1);  // the detector's last tap counts as at time 0
    stage.game.Tap(kMiddle);
    stage.game.Tap(kMiddle);  // its end comes two frames after the first's
    stage.game.Tap(kMiddle);
    EXPECT_EQ(stage.events, (std::vector<std::string>{"tap", "tap", "double", "tap", "double"}));

    stage.events.clear();
    stage.game.Run(1);
    stage.game.Tap(kMiddle);  // long after: a tap alone
    EXPECT_EQ(stage.events, std::vector<std::string>{"tap"});

    stage.events.clear();
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove({kMiddle.x, float(engine::Screen::Height()) - kMiddle.y});
    device.OnMouseButton(platform::MouseButton::Left, true);
    stage.game.Frames();
    device.OnFocusLost();
    stage.game.Frames(2);
    EXPECT_TRUE(stage.events.empty());
}

TEST(SwipeMethod1, ThresholdsAreStrictAndEachTouchGivesOneSwipe) {
    InputStage stage{true};
    stage.game.Frames();  // started: a 960-pixel screen keeps the configured thresholds
    EXPECT_FLOAT_EQ(stage.input->MinXSwipeDelta, 20);

    // Apart in time, so the device never counts two touches as a double tap.
    const auto drag = [&](engine::Vec2 move, int frames) {
        stage.game.Drag(kMiddle, kMiddle + move, frames);
        stage.game.Run(1);
    };
    drag({20.9f, 0}, 2);
    EXPECT_TRUE(stage.events.empty());  // the end queues None, which raises nothing
    drag({21, 0}, 2);
    drag({0, -300}, 6);  // far past the threshold: still one swipe
    drag({30, 30}, 2);   // diagonal: vertical
    EXPECT_EQ(stage.events, (std::vector<std::string>{"swipe R", "swipe D", "swipe U"}));
    EXPECT_EQ(stage.input->SwipeDataAvailable(), 0);
}

TEST(SwipeMethod1, OnlyTheFirstFingerCountsAndDoubleTapsAreHeldOffForHalfASecond) {
    InputStage stage{true};
    stage.game.Frames();
    platform::Input& device = engine::Input::Device();
    const float top = float(engine::Screen::Height());
    device.OnFingerDown(1, {100, top - 500});
    device.OnFingerDown(2, {300, top - 500});
    stage.game.Frames();
    device.OnFingerMove(2, {300, top - 100});  // the second finger swipes up: ignored
    stage.game.Frames();
    device.OnFingerUp(2, {300, top - 100});
    device.OnFingerMove(1, {200, top - 500});
    stage.game.Frames();
    device.OnFingerUp(1, {200, top - 500});
    stage.game.Frames();
    EXPECT_EQ(stage.events, std::vector<std::string>{"swipe R"});

    stage.events.clear();
    stage.game.Run(1);
    stage.game.Tap(kMiddle);
    stage.game.Tap(kMiddle);  // tap count 2: a double tap
    stage.game.Tap(kMiddle);  // tap count 3, 0.07 s later: held off
    stage.game.Run(0.5);
    stage.game.Tap(kMiddle);
    stage.game.Tap(kMiddle);
    EXPECT_EQ(stage.events, (std::vector<std::string>{"double", "double"}));
    EXPECT_TRUE(stage.input->HasDoubleTapped());
    EXPECT_FALSE(stage.input->HasDoubleTapped());
}

TEST(SwipeMethod1, SmallScreensScaleTheThresholdsDown) {
    engine::Screen::Set({480, 800, 0, platform::ScreenOrientation::Portrait, "test"});
    DrawingSettings::DetectDimensions();
    InputStage stage{true};
    stage.game.Frames();
    EXPECT_FLOAT_EQ(stage.input->MinXSwipeDelta, 25);
    EXPECT_NEAR(stage.input->MinYSwipeDelta, 16.67f, 0.01f);
}

}  // namespace
