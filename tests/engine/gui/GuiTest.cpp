/*
 * Tests the GUI by drawing it every frame and feeding it taps, drags, keys and text. Widgets are
 * plain calls made from a panel's function, and their results, such as clicks, edited text or a
 * moved window, come back through locals captured by reference. A test therefore runs a few frames
 * to get the panel laid out, sends its input, and reads those locals after the frames that handle
 * it. The last tests go beyond widgets, to picking colliders with the mouse and to reading pixels
 * from a rendered picture.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/MousePicking.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/GameRig.h"
#include "support/GuiPanel.h"
#include "support/PictureRig.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::gui::Gui;
using engine::gui::Rect;

// GUI pixels count from the top left; the rig's taps from the bottom left.
Vec2 OnScreen(Vec2 gui) { return {gui.x, float(engine::Screen::Height()) - gui.y}; }

using Panel = rig::GuiPanel;

TEST(Gui, AButtonAnswersATapOnItOnly) {
    rig::GameRig game;
    // Declared before the panel that refers to it, so it outlives the panel's last drawing.
    int clicks = 0;
    const Panel panel{[&] {
        if (Gui::ButtonAt("play", Rect{100, 200, 200, 100}, "Play")) ++clicks;
    }};
    game.Frames(2);
    // The button covers x 100 to 300 and y 200 to 300 in GUI pixels: (50, 50) misses it and (150,
    // 250) hits it.
    game.Tap(OnScreen({50, 50}));
    EXPECT_EQ(clicks, 0);
    game.Tap(OnScreen({150, 250}));
    EXPECT_EQ(clicks, 1);
    // More frames without input must not count the same tap again.
    game.Frames(3);
    EXPECT_EQ(clicks, 1);
    // The editor keeps no layout file.
    EXPECT_FALSE(std::filesystem::exists("imgui.ini"));
}

// A click as quick as a tap on glass, pressed and let go between two frames, still counts.
TEST(Gui, AClickWithinOneFrameStillClicks) {
    rig::GameRig game;
    int clicks = 0;
    const Panel panel{[&] {
        if (Gui::ButtonAt("play", Rect{100, 200, 200, 100}, "Play")) ++clicks;
    }};
    game.Frames(2);
    platform::Input& device = engine::Input::Device();
    device.OnMouseMove({150, 250});
    // Press and release both arrive before a frame runs. Reading only the button's state at frame
    // time would find it up and miss the click.
    device.OnMouseButton(platform::MouseButton::Left, true);
    device.OnMouseButton(platform::MouseButton::Left, false);
    game.Frames(3);
    EXPECT_EQ(clicks, 1);
}

// A line too long for its part of the screen is shrunk into it, not cut off; every line is centred.
TEST(Gui, ALabelAcrossAPartOfTheScreenFitsAndIsCentred) {
    rig::GameRig game;
    const Rect part{100, 200, 120, 50};
    constexpr std::string_view kLong = "Speed: a line far wider than its part";
    const Panel panel{[&] {
        Gui::LabelAt("long", part, kLong);
        Gui::LabelAt("short", {100, 300, 120, 50}, "Hi");
    }};
    game.Frames(2);
    for (const std::string_view text : {kLong, std::string_view{"Hi"}}) {
        const std::optional<Rect> laid = Gui::Find(text);
        ASSERT_TRUE(laid) << text;
        // Both labels share the same left edge and width, so one set of bounds serves for both:
        // within 100 to 220, centred on 160 to a pixel.
        EXPECT_GE(laid->X, part.X) << text;
        EXPECT_LE(laid->X + laid->Width, part.X + part.Width) << text;
        EXPECT_NEAR(laid->X + laid->Width / 2, part.X + part.Width / 2, 1) << text;
    }
}

TEST(Gui, AFieldTakesTypingAndReturnEndsIt) {
    rig::GameRig game;
    std::string text = "1.5";
    Gui::FieldState last;
    const Panel panel{[&] {
        Gui::BeginArea("form", Rect{0, 0, 300, 100}, true);
        // Written anew in every frame, so a frame has to run after each input before this tells
        // anything new.
        last = Gui::TextField("value", text, 120);
        Gui::EndArea();
    }};
    game.Frames(2);
    EXPECT_FALSE(Gui::WantsKeyboard());
    game.Tap(OnScreen({40, 14}));
    EXPECT_TRUE(last.Focused);
    EXPECT_TRUE(Gui::WantsKeyboard());
    // Typing comes after the tap, as the field takes text only once it has focus. The character
    // goes in at the end, turning "1.5" into "1.57".
    engine::Input::Device().OnText("7");
    game.Frames(2);
    EXPECT_EQ(text, "1.57");
    game.PressKey(platform::Key::Return);
    game.Frames(1);
    EXPECT_FALSE(last.Focused);
    EXPECT_FALSE(Gui::WantsKeyboard());
}

TEST(Gui, AWindowIsDraggedByItsTitleAndClosedByItsButton) {
    rig::GameRig game;
    // Goes both ways: dragging writes the new place into it, and assigning to it moves the window.
    // The caller must keep it from frame to frame.
    Rect where{100, 100, 300, 150};
    bool closed = false;
    const Panel panel{[&] {
        bool close = false;
        Gui::BeginWindow("logs", "Logs", where, close);
        Gui::Label("a line");
        Gui::EndWindow();
        // The flag starts false in every frame, so the click is gathered here; otherwise the next
        // frame would wipe it out.
        closed = closed || close;
    }};
    game.Frames(2);
    // The drag starts in the title and goes 100 right and 50 down, which should take the corner
    // from (100, 100) to (200, 150).
    game.Drag(OnScreen({150, 108}), OnScreen({250, 158}), 5);
    EXPECT_NEAR(where.X, 200, 1);
    EXPECT_NEAR(where.Y, 150, 1);
    where = Rect{10, 20, 300, 150};
    game.Frames(2);
    // Written out from the window's new rectangle: 12 pixels in from its right edge and 9 below
    // its top, where the close button sits.
    game.Tap(OnScreen({10 + 300 - 12, 20 + 9}));
    EXPECT_TRUE(closed);
}

TEST(Gui, ABarFollowsTheMouse) {
    rig::GameRig game;
    float speed = 0.3f;
    const Panel panel{[&] {
        Gui::Slider("speed", Rect{100, 200, 400, 100}, speed, 0.3f, 0.6f, 0.25f);
    }};
    game.Frames(2);
    // Lets go at x = 500, the bar's right edge at 100 + 400, so the value must reach the top of
    // its range.
    game.Drag(OnScreen({150, 250}), OnScreen({500, 250}), 6);
    EXPECT_NEAR(speed, 0.6f, 1e-4);
}

struct Clicked final : engine::MouseTarget {
    int Presses = 0;
    void OnMouseDown() override { ++Presses; }
};

TEST(MousePicking, APressReachesTheNearestColliderUnderTheMouse) {
    rig::GameRig game;
    engine::test::AddCamera({0, 0, -10}, {0, 0, 0});
    auto& nearBox = engine::GameObject::Create("Near");
    // At z = -2 this box stands between the camera at z = -10 and the far box at 0, and all three
    // are in line with the middle of the screen.
    nearBox.GetTransform().SetLocalPosition({0, 0, -2});
    nearBox.AddComponent<engine::BoxCollider>();
    auto& nearTarget = nearBox.AddComponent<Clicked>();
    auto& farBox = engine::GameObject::Create("Far");
    // Six units across, it sticks out around the near box, so a tap off the middle can miss the
    // near one and still land here.
    farBox.AddComponent<engine::BoxCollider>().SetSize({6, 6, 1});
    auto& farTarget = farBox.AddComponent<Clicked>();
    game.Frames(1);

    const Vec2 middle{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    game.Tap(middle);
    EXPECT_EQ(nearTarget.Presses, 1);
    EXPECT_EQ(farTarget.Presses, 0);
    game.Tap(middle + Vec2{60, 60});
    EXPECT_EQ(farTarget.Presses, 1);

    // A panel over the boxes keeps the press for itself.
    const Panel panel{[] {
        Gui::BeginArea("cover", Rect{0, 0, 2000, 2000}, true);
        Gui::EndArea();
    }};
    game.Frames(2);
    game.Tap(middle);
    EXPECT_EQ(nearTarget.Presses, 1);
}

class GuiPicture : public engine::test::PictureTest {};

TEST_F(GuiPicture, PanelsAndLinesArePaintedOverTheFrame) {
    engine::Camera& camera = engine::test::AddCamera({0, 0, -10}, {0, 0, 0});
    // On a plain black background, brightness alone tells where the GUI has painted.
    camera.SetClearFlags(engine::CameraClear::SolidColor);
    camera.SetBackgroundColor({0, 0, 0, 1});
    const Panel panel{[&camera] {
        Gui::ButtonAt("big", Rect{20, 20, 200, 100}, "Big");
        Gui::Line(camera, {-2, -3, 0}, {-2, 3, 0}, {1, 0, 0, 1});
        // Behind the camera: nothing to draw.
        Gui::Line(camera, {0, 0, -20}, {1, 0, -30}, {0, 1, 0, 1});
    }};
    m_Game.Frames(2);
    const auto picture = Shoot("gui-over-frame");
    ASSERT_TRUE(picture);
    // (120, 70) is the middle of the button, turned over because pixels are read here from the
    // bottom.
    EXPECT_GT(
        engine::test::Brightness(engine::test::PixelFromBottom(*picture, OnScreen({120, 70}))),
        0.1f);
    // The line is a pixel wide and smoothed, so it may fall between two pixels.
    const Vec3 onLine = camera.WorldToScreenPoint({-2, 0, 0});
    float reddest = 0;
    for (float dx = -2; dx <= 2; ++dx)
        reddest =
            std::max(reddest, engine::test::PixelFromBottom(*picture, {onLine.x + dx, onLine.y}).r);
    EXPECT_GT(reddest, 0.5f);
    // A point away from both the button and the lines must stay black, which shows that the GUI
    // leaves the rest of the frame alone.
    EXPECT_LT(engine::test::Brightness(engine::test::PixelFromBottom(*picture, {400, 200})), 0.05f);
}

}  // namespace
