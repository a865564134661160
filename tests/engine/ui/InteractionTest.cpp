/*
 * Drives buttons, a blocker, a toggle and a slider with a simulated finger or mouse and checks
 * what they report. The canvas picks the topmost item under a touch, and a clicked button appends
 * its object's name to a list, so the order of names tells which button took which tap. Touches
 * are given in canvas units from the screen's centre, while hovers and device taps take screen
 * pixels, converted with CanvasToScreen. Hovering is worked out again when Hover is called, so the
 * tests repeat the call after changing the scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRig.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "engine/ui/items/Slider.h"
#include "support/GameRig.h"

namespace engine::ui {
namespace {

using test::Finger;

// A main menu with a play button, as a player would touch it on a 540 x 960 phone.
class Menu : public testing::Test {
protected:
    // The click handler captures the fixture and the button by reference, so both must still exist
    // whenever a click fires.
    Button& AddButton(Parent parent, std::string name, Vec2 size, Vec2 offset, float z = 0) {
        RectTransform& element = Element(parent, std::move(name), size, Anchor::Center, offset);
        Transform& t = element.GetTransform();
        // Element has already set x and y from the anchor and offset, so they are read back and
        // kept while the depth changes. A smaller z is nearer the camera.
        t.SetLocalPosition({Vec2{t.LocalPosition()}, z});
        element.Owner().AddComponent<Sprite>();
        Button& button = element.Owner().AddComponent<Button>();
        button.OnClick.Subscribe([this, &button] { clicks.push_back(button.Owner().Name()); });
        return button;
    }

    // The order of these members matters: play and finger are initialised from canvas, so it must
    // come first. AddButton's handler reaches clicks when a click fires, not while play is being
    // built, so clicks can be declared last.
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    Button& play = AddButton(canvas, "Play", {5, 1.6f}, {0, -4});
    Finger finger{canvas};
    std::vector<std::string> clicks;
};

TEST_F(Menu, ATouchDownAndUpOnTheButtonClicksIt) {
    finger.Down({0.5f, -4.2f});
    test::Frames(1);
    EXPECT_EQ(play.CurrentState(), Button::State::Pressed);
    EXPECT_TRUE(canvas.HasTouch(0));
    EXPECT_TRUE(clicks.empty());  // a click comes with the lift, not the press
    finger.Up();
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_EQ(play.CurrentState(), Button::State::Normal);
    EXPECT_FALSE(canvas.HasTouch(0));
}

TEST_F(Menu, APlayersTapOnTheScreenReachesTheButtonThroughTheDevice) {
    rig::GameRig game;
    // Four units high and centred on y = 1, it spans -1 to 3 and so covers mid-screen, where the
    // double tap lands, without reaching Play, whose top is at -3.2.
    Button& middle = AddButton(canvas, "Middle", {4, 4}, {0, 1});
    game.Tap(canvas.CanvasToScreen({0, -4}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    // Space's made-up double tap lands mid-screen and presses nothing there.
    game.PressKey(platform::Key::Space);
    game.Frames(30);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_FALSE(middle.IsPressed());
}

TEST_F(Menu, SlidingOffBeforeLiftingClicksNothing) {
    finger.Down({0, -4});
    finger.MoveTo({0, 2}, 4);
    finger.Up();
    // Sliding back on before lifting still counts as touching up inside.
    finger.Down({0, -4});
    // Play is 5 wide, so its right edge is at x = 2.5: the finger is outside at 4 and back inside
    // at 1 when it lifts.
    finger.MoveTo({4, -4}, 2);
    finger.MoveTo({1, -4}, 2);
    finger.Up();
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(Menu, SyntheticTouchesNeverPressButtons) {
    // The platform's Space double tap lands mid-screen, an arrow's swipe anywhere.
    Button& middle = AddButton(canvas, "Middle", {4, 4}, {0, 0});
    // The second argument marks a tap as synthetic. The first lands on Middle and the second on
    // Play, so real taps here would have left two names.
    finger.Tap({0, 0}, true);
    finger.Tap({0, -4}, true);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(middle.IsPressed());
    EXPECT_FALSE(canvas.HasTouch(0));
}

TEST_F(Menu, TheTopmostItemTakesTheTouchAndABlockerGuardsWhatLiesBeneath) {
    // Nearer the camera wins; at the same depth, later in the tree does.
    AddButton(canvas, "Far", {5, 1.6f}, {0, -4}, 0.5f);
    // Far comes later in the tree but lies at z = 0.5, behind Play at 0, so Play takes this tap.
    // Later shares Play's depth and takes the next one.
    finger.Tap({0, -4});
    AddButton(canvas, "Later", {5, 1.6f}, {0, -4});
    finger.Tap({0, -4});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Later"}));
    clicks.clear();

    // A pop-up over the menu: its blocker swallows every touch but its own button's.
    GameObject& popUp = GameObject::Create("PopUp", &canvas.GetTransform());
    popUp.GetTransform().SetLocalPosition({0, 0, -1});
    Blocker& blocker = ScreenBlocker(popUp);
    AddButton(popUp, "Close", {2, 2}, {4, 7});
    finger.Tap({0, -4});
    finger.Tap({4, 7});
    // A point near the bottom left corner, away from the buttons, still finds the blocker, so it
    // covers more than the middle of the screen.
    EXPECT_EQ(canvas.ItemAt({-5, -9}), &blocker);
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
    // Switching the pop-up off takes its blocker along, and the same tap reaches the menu again.
    popUp.SetActive(false);
    finger.Tap({0, -4});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Later"}));
}

TEST_F(Menu, SmallButtonsAreTouchedInAFingerSizedBox) {
    AddButton(canvas, "Plus", {0.5f, 0.5f}, {4, 6});
    const float reach = Canvas::kMinTouchTarget / 2;
    // The button itself ends 0.25 from its centre. The two taps fall 0.05 inside and 0.05 outside
    // the larger touch box, so only the first clicks.
    finger.Tap({4 + reach - 0.05f, 6});
    finger.Tap({4 + reach + 0.05f, 6});
    EXPECT_EQ(clicks, std::vector<std::string>{"Plus"});
}

TEST_F(Menu, AnItemScrolledOutOfItsClippingAreaCannotBeTouched) {
    RectTransform& window = Element(canvas, "Window", {6, 3}, Anchor::Center, {0, 4});
    window.SetClipsChildren(true);
    AddButton(window, "Half", {2, 2}, {0, 1.5f});  // straddles the window's top edge
    // The window covers y from 2.5 to 5.5 and the button from 4.5 to 6.5. The tap at 5.2 is inside
    // both; the one at 6 is on the button's clipped part.
    finger.Tap({0, 5.2f});
    finger.Tap({0, 6});
    EXPECT_EQ(clicks, std::vector<std::string>{"Half"});
}

TEST_F(Menu, ASwitchedOffButtonStillSwallowsItsTouches) {
    Button& over = AddButton(canvas, "Over", {5, 1.6f}, {0, -4}, -0.5f);
    over.SetInteractable(false);
    finger.Tap({0, -4});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(over.CurrentState(), Button::State::Disabled);
}

TEST_F(Menu, APressedButtonDarkensItsSpriteUntilLetGo) {
    Sprite& face = *play.GetComponent<Sprite>();
    face.SetColor({0.4f, 1, 0.4f, 1});
    finger.Down({0, -4});
    // The tint multiplies the sprite's own colour, and letting go must bring back exactly the
    // colour set before the press.
    EXPECT_EQ(face.Color(), Vec4(0.4f, 1, 0.4f, 1) * Button::kPressedTint);
    finger.Up();
    EXPECT_EQ(face.Color(), Vec4(0.4f, 1, 0.4f, 1));
}

TEST_F(Menu, HoveringMarksTheItemUnderTheMouse) {
    canvas.Hover(canvas.CanvasToScreen({0, -4}));
    EXPECT_EQ(play.CurrentState(), Button::State::Hovered);
    canvas.Hover(canvas.CanvasToScreen({0, 4}));
    EXPECT_EQ(play.CurrentState(), Button::State::Normal);
}

TEST_F(Menu, HoveringFollowsItemsThatComeMoveOrGoUnderAStillMouse) {
    const Vec2 mouse = canvas.CanvasToScreen({0, -4});
    canvas.Hover(mouse);
    Button& over = AddButton(canvas, "Over", {5, 1.6f}, {0, 4}, -0.5f);
    canvas.Hover(mouse);
    EXPECT_EQ(play.CurrentState(), Button::State::Hovered);
    over.GetTransform().SetLocalPosition({0, -4, -0.5f});  // slides in over the play button
    canvas.Hover(mouse);
    EXPECT_EQ(over.CurrentState(), Button::State::Hovered);
    EXPECT_EQ(play.CurrentState(), Button::State::Normal);
    over.Owner().SetActive(false);
    canvas.Hover(mouse);
    EXPECT_EQ(play.CurrentState(), Button::State::Hovered);
    // Shown again, it would be the topmost item under the mouse, so finding Play afterwards proves
    // that destroying it took it out of the search.
    over.Owner().SetActive(true);
    GameObject::Destroy(&over.Owner());
    test::Frames(1);
    canvas.Hover(mouse);
    EXPECT_EQ(play.CurrentState(), Button::State::Hovered) << "the one gone is no longer found";
}

TEST_F(Menu, AToggleFlipsWithEachClickAndShowsItsState) {
    RectTransform& element = Element(canvas, "Sound", {2, 2}, Anchor::Center, {3, 3});
    Toggle& sound = element.Owner().AddComponent<Toggle>();
    GameObject& on = Element(element, "On", {2, 2}).Owner();
    GameObject& off = Element(element, "Off", {2, 2}).Owner();
    sound.SetShownWhenOn(&on);
    sound.SetShownWhenOff(&off);
    // Set before the subscription below, so heard holds just the two taps: off, then on.
    sound.SetIsOn(true, false);
    std::vector<bool> heard;
    sound.OnToggled.Subscribe([&](bool isOn) { heard.push_back(isOn); });
    finger.Tap({3, 3});
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    finger.Tap({3, 3});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(Menu, ASliderFollowsTheFingerAlongItsLength) {
    RectTransform& track = Element(canvas, "Volume", {8, 0.4f}, Anchor::Center, {0, 2});
    Slider& volume = track.Owner().AddComponent<Slider>();
    Sprite& fill = Element(track, "Fill", {8, 0.4f}).Owner().AddComponent<Sprite>();
    GameObject& knob = Element(track, "Knob", {0.6f, 0.6f}).Owner();
    volume.SetFillSprite(&fill);
    volume.SetHandle(&knob);
    float heard = -1;
    volume.OnValueChanged.Subscribe([&](float value) { heard = value; });
    // The track runs from x = -4 to 4, so a touch at -2 gives (-2 + 4) / 8 = 0.25.
    finger.Down({-2, 2});
    EXPECT_NEAR(volume.Value(), 0.25f, 1e-4);
    finger.MoveTo({10, 2.5f});  // past the end, and a little off the track
    finger.Up();
    // At x = 10 the value stops at 1, which puts the knob at the track's right end, x = 4. The
    // touch stays with the slider though y = 2.5 is above the track's edge at 2.2.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(fill.FillAmount(), 1);
    EXPECT_NEAR(knob.GetTransform().LocalPosition().x, 4, 1e-4);
}

}  // namespace
}  // namespace engine::ui
