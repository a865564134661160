#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "editor/widgets/GUIPopup.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/widgets/REGUIVector3Widget.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "support/GameRig.h"
#include "support/GuiPanel.h"

namespace {

using engine::gui::Gui;

// The rig's taps count from the bottom left.
void Click(rig::GameRig& game, std::string_view label) {
    const auto rect = Gui::Find(label);
    ASSERT_TRUE(rect) << label;
    game.Tap({rect->X + rect->Width / 2,
              float(engine::Screen::Height()) - (rect->Y + rect->Height / 2)});
}

void Type(rig::GameRig& game, std::string_view text) {
    engine::Input::Device().OnText(text);
    game.Frames(2);
}

// Draws the widgets in an area of their own in every pass, while it lives.
rig::GuiPanel InArea(const std::function<void()>& draw) {
    return rig::GuiPanel{[draw] {
        Gui::BeginArea("Panel", {0, 0, 400, 400}, true);
        draw();
        Gui::EndArea();
    }};
}

TEST(EditorWidgets, ANumberFieldKeepsItsLastGoodValue) {
    rig::GameRig game;
    REGUIFloatWidget field{"Speed", 1.5f};
    EXPECT_EQ(field.Text(), "1.5");
    float seen = 0;
    const rig::GuiPanel panel = InArea([&] { seen = field.OnDraw(); });
    game.Frames(2);
    const auto caption = Gui::Find("Speed:");
    ASSERT_TRUE(caption);
    // At the field's right end, past its text, where typing goes on from the last digit.
    game.Tap({caption->X + caption->Width + 50,
              float(engine::Screen::Height()) - (caption->Y + caption->Height / 2)});
    Type(game, "2");
    EXPECT_FLOAT_EQ(seen, 1.52f);
    Type(game, "x");
    EXPECT_FLOAT_EQ(seen, 1.52f);
    // Deleting passes "1.5", "1." and "1", which read; the empty field keeps the last of them.
    for (int i = 0; i < 6; ++i) game.PressKey(platform::Key::Backspace);
    EXPECT_EQ(field.Text(), "");
    EXPECT_FLOAT_EQ(seen, 1);
    field.SetValue(0.8f);
    EXPECT_EQ(field.Text(), "0.8");
}

TEST(EditorWidgets, AVectorRowHandsOnEachCoordinateItChanges) {
    REGUIVector3Widget row;
    std::vector<engine::Vec3> heard;
    row.OnPositionChanged = [&](engine::Vec3 at) { heard.push_back(at); };
    row.SetPosition({1, 2, 3});
    EXPECT_EQ(row.Position(), (engine::Vec3{1, 2, 3}));
    EXPECT_TRUE(heard.empty()) << "a value from the record is no edit";
}

TEST(EditorWidgets, ADropDownOpensOnAClickAndClosesOnAChoice) {
    rig::GameRig game;
    GUIPopup popup;
    const std::vector<std::string> entries{"DEFAULT", "POND", "BIRDS"};
    int chosen = 0;
    const rig::GuiPanel panel = InArea([&] { chosen = popup.List(GUIPopup::kBox, entries); });
    game.Frames(2);
    EXPECT_FALSE(Gui::Find("POND"));
    Click(game, "DEFAULT");
    game.Frames(1);
    ASSERT_TRUE(Gui::Find("POND"));
    Click(game, "BIRDS");
    game.Frames(1);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(Gui::Find("POND")) << "closed again";
    // A release anywhere else closes an open list too, choosing nothing.
    Click(game, "BIRDS");
    game.Frames(1);
    game.Tap({390, 10});
    game.Frames(1);
    EXPECT_FALSE(Gui::Find("POND"));
    EXPECT_EQ(chosen, 2);
    popup.SetSelectedItemIndex(7);
    game.Frames(1);
    EXPECT_TRUE(Gui::Find("?"));
}

}  // namespace
