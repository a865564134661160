/*
 * Drives the desktop editor's windows as a designer would, by clicking captions and typing into
 * fields, and checks what is drawn, what the editor holds and what the level service has stored.
 * Clicks and typed text need frames to pass before their effects are read, and anything that goes
 * through the service also needs a wait for its answer. Windows are shared per type through
 * BaseWindow, so a test can reach the same window that the editor shows.
 */
#include <string>

#include <gmock/gmock.h>

#include "editor/EditorStage.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/windows/CreateSegmentDialog.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/RenameDialog.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "editor/windows/TileExplorerWindow.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

namespace editor_test {
namespace {

using engine::gui::Gui;
using RunEdit::BaseWindow;

struct Desktop {
    // Stage has to come before Editor, which is a reference taken from it.
    EditorStage Stage{{.DesktopGui = true}};
    REMain& Editor = Stage.Editor();

    // Waits for the first download, so that a late answer from the service cannot change the
    // records while a test counts them.
    Desktop() { Stage.WaitForDownload(); }
    void Frames(int count = 2) { Stage.Game.Frames(count); }
};

TEST(EditorWindows, EachKindOpensOnceAndComesBackOnScreen) {
    Desktop desktop;
    auto& logs = BaseWindow::GetWindow<RunEdit::DebugLogWindow>();
    // The same address twice shows that a window type has one instance, which later calls hand out
    // again.
    EXPECT_EQ(&BaseWindow::GetWindow<RunEdit::DebugLogWindow>(), &logs);
    const float width = float(engine::Screen::Width());
    // Placed 5 from the right edge and 30 above the top. Open shifts the whole window back into
    // view: on a screen 1920 wide, X goes from 1915 to 1520 and Y from -30 to 0.
    logs.SetWindowRect({width - 5, -30, 400, 400});
    logs.Open();
    EXPECT_FLOAT_EQ(logs.WindowRect().X, width - 400);
    EXPECT_FLOAT_EQ(logs.WindowRect().Y, 0);
    BaseWindow::DestroyAllWindows();
    EXPECT_EQ(BaseWindow::WindowCount(), 0u);
    // The logs reference died with the windows, so it is not used again; asking for the type
    // builds a new one.
    BaseWindow::GetWindow<RunEdit::DebugLogWindow>();
    EXPECT_EQ(BaseWindow::WindowCount(), 1u);
}

TEST(EditorWindows, TheCreateDialogRefusesATakenName) {
    Desktop desktop;
    // Three segments exist, so the dialog proposes "New Segment 3", and the second name here has
    // already taken it.
    for (const char* name : {"Road", "New Segment 3", "Lane"})
        desktop.Editor.CreateNewSegment(name);
    ASSERT_TRUE(desktop.Stage.ClickOn("New Seg."));
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Create"));
    desktop.Frames();
    // Still three: the refused press made nothing.
    EXPECT_EQ(desktop.Editor.GetMasterSegmentList().size(), 3u);
    EXPECT_TRUE(Gui::Find("Name already in use."));
    // The text is added to the proposed name, giving "New Segment 3b". The message goes with the
    // edit, before Create is pressed again.
    ASSERT_TRUE(desktop.Stage.TypeInto("Name", "b"));
    EXPECT_FALSE(Gui::Find("Name already in use."));
    ASSERT_TRUE(desktop.Stage.ClickOn("Create"));
    desktop.Frames();
    ASSERT_NE(desktop.Stage.Segment("New Segment 3b"), nullptr);
    // The dialog puts its segment in the workspace. The three made directly by CreateNewSegment
    // are in the master list alone, so the count is 1.
    EXPECT_EQ(desktop.Editor.WorkspaceSegments().size(), 1u);
    EXPECT_FALSE(BaseWindow::GetWindow<RunEdit::CreateSegmentDialog>().IsOpen());
}

// The service refuses a record without a name: the dialog says so, and the editor never makes
// one. What the service refuses is shown to the designer on the status line.
TEST(EditorWindows, ABlankNameIsRefusedAndARefusalIsShown) {
    Desktop desktop;
    ASSERT_TRUE(desktop.Stage.ClickOn("New Seg."));
    desktop.Frames();
    // Spaces alone count as blank, just like an empty field.
    for (const char* blank : {"", "   "}) {
        ASSERT_TRUE(desktop.Stage.ClickOn("Name"));
        // More presses than the proposed name has characters ("New Segment 0" has 13), so the
        // field ends up empty.
        for (int i = 0; i < 24; ++i) desktop.Stage.Press(platform::Key::Backspace);
        desktop.Stage.Type(blank);
        ASSERT_TRUE(desktop.Stage.ClickOn("Create"));
        desktop.Frames();
        EXPECT_TRUE(Gui::Find("A name is needed.")) << '"' << blank << '"';
        EXPECT_TRUE(desktop.Editor.GetMasterSegmentList().empty());
    }
    // The editor does not refuse as the dialog does, it supplies a name: a numbered one for an
    // empty name, and the asked name with " 2" added when that is taken.
    EXPECT_EQ(desktop.Editor.CreateNewSegment("").Name(), "New Segment 0");
    EXPECT_EQ(desktop.Editor.CreateNewSegment("New Segment 0").Name(), "New Segment 0 2");
    desktop.Stage.WaitForService();
    EXPECT_TRUE(desktop.Stage.ServiceSegment("New Segment 0 2"));

    // No such tile exists, so the service has to refuse. The second argument marks the name as a
    // tile's, which the message repeats.
    REDataStore::Instance().Delete("Never Made", true);
    desktop.Stage.WaitForService();
    desktop.Frames();
    const std::string refusal =
        "The tile \"Never Made\" was not deleted: the level service has no record of that name.";
    EXPECT_EQ(desktop.Editor.Status().Text, refusal);
    EXPECT_TRUE(desktop.Editor.Status().Problem);
    EXPECT_TRUE(Gui::Find(refusal));
}

// A tile that segments use goes only at a second press, on a button that says so; then the
// segments and the service's copy of them lose it too.
TEST(EditorWindows, DeletingATileThatSegmentsUseAsksFirst) {
    Desktop desktop;
    RESegmentInstance& segment = desktop.Editor.CreateNewSegment("Lane");
    desktop.Editor.CreateNewTile("Hedge");
    desktop.Editor.AddNewTileWithDataToSegment(*desktop.Stage.Tile("Hedge"), segment);
    // The service must hold the tile and the segment using it beforehand, otherwise their absence
    // at the end would show nothing.
    desktop.Editor.Save(REMain::kStandaloneFile);
    desktop.Stage.WaitForService();
    BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Hedge"));
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Delete"));
    desktop.Frames();
    // Waiting here gives a deletion sent by the first press time to arrive, so that finding the
    // tile afterwards means none was sent.
    desktop.Stage.WaitForService();
    ASSERT_NE(desktop.Stage.Tile("Hedge"), nullptr);
    // The button's new caption counts the segments that would lose the tile, here the one named
    // "Lane".
    ASSERT_TRUE(desktop.Stage.ClickOn("Delete From 1 Segment Too"));
    desktop.Frames();
    desktop.Stage.WaitForService();
    EXPECT_EQ(desktop.Stage.Tile("Hedge"), nullptr);
    EXPECT_FALSE(desktop.Stage.ServiceTile("Hedge"));
    EXPECT_TRUE(segment.Tiles().empty());
    EXPECT_THAT(desktop.Stage.ServiceSegment("Lane").value_or(""),
                testing::Not(testing::HasSubstr("Hedge")));
}

TEST(EditorWindows, RenamingGoesThroughTheServiceAndRefusesTheOldName) {
    Desktop desktop;
    desktop.Editor.CreateNewTileInWorkspace("Old Bench");
    desktop.Stage.WaitForService();
    // The dialog opens with the old name in its field. Pressing Rename unchanged is therefore
    // refused, and typing " 2" makes "Old Bench 2".
    RunEdit::RenameDialog::OpenFor("Old Bench", true);
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Rename"));
    desktop.Frames();
    EXPECT_TRUE(Gui::Find("Name already in use."));
    ASSERT_TRUE(desktop.Stage.TypeInto("Name", " 2"));
    ASSERT_TRUE(desktop.Stage.ClickOn("Rename"));
    // The new name is looked for after the service has answered, since the rename goes through it.
    desktop.Stage.WaitForService();
    EXPECT_NE(desktop.Stage.Tile("Old Bench 2"), nullptr);
    // value_or turns a missing record into an empty text, which fails the match instead of
    // throwing.
    EXPECT_THAT(desktop.Stage.ServiceTile("Old Bench 2").value_or(""),
                testing::HasSubstr(R"("Name":"Old Bench 2")"));
}

TEST(EditorWindows, TheExplorerSearchesNamesAsTheyAreWritten) {
    Desktop desktop;
    for (const char* name : {"Park Loop", "City park", "Big Park"})
        desktop.Editor.CreateNewSegment(name);
    BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>().Open();
    desktop.Frames();
    // The search matches anywhere in a name but keeps to the case typed: "Park" is found at the
    // start of "Park Loop" and the end of "Big Park", but not in "City park".
    ASSERT_TRUE(desktop.Stage.TypeInto("Search", "Park"));
    desktop.Frames();
    EXPECT_TRUE(Gui::Find("Park Loop"));
    EXPECT_TRUE(Gui::Find("Big Park"));
    EXPECT_FALSE(Gui::Find("City park"));
    // Choosing an entry gives its buttons; it goes to the workspace.
    ASSERT_TRUE(desktop.Stage.ClickOn("Big Park"));
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Add To Workspace"));
    desktop.Frames();
    ASSERT_EQ(desktop.Editor.WorkspaceSegments().size(), 1u);
    EXPECT_EQ(desktop.Editor.WorkspaceSegments()[0]->Name(), "Big Park");
}

TEST(EditorWindows, AWindowThatIsGoneHearsNoMoreOfTheService) {
    Desktop desktop;
    desktop.Editor.CreateNewSegment("Short Lived");
    auto& explorer = BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>();
    explorer.Open();
    desktop.Frames();
    // An entry is chosen first, so the window holds a segment of its own choosing when it is
    // destroyed.
    ASSERT_TRUE(desktop.Stage.ClickOn("Short Lived"));
    BaseWindow::DestroyAllWindows();
    // The service's answer is raised by hand after the window is gone. A handler the window left
    // behind would run on a destroyed object, while the editor's own handler must still remove the
    // segment.
    REDataStore::Instance().OnDeleteResponse.Invoke("Short Lived", false);
    desktop.Frames();
    EXPECT_EQ(desktop.Stage.Segment("Short Lived"), nullptr);
}

// Types over the number field right of a caption, as a designer does.
void TypeOver(Desktop& desktop, std::string_view caption, std::string_view text) {
    // An assertion that fails in this helper ends the helper, not the test that called it. Return
    // finishes the entry, and the frames let the window take in the new value.
    const auto shown = Gui::Find(caption);
    ASSERT_TRUE(shown) << caption;
    desktop.Stage.Click({shown->X + shown->Width + 20, shown->Y + shown->Height / 2});
    for (int i = 0; i < 12; ++i) desktop.Stage.Press(platform::Key::Backspace);
    desktop.Stage.Type(text);
    desktop.Stage.Press(platform::Key::Return);
    desktop.Frames();
}

// A proposal changes nothing until it is applied, says what it does to the level's coins, and
// values that would break the level are refused; what is applied is kept for the next start.
TEST(EditorWindows, TheCoinSettingsAreCheckedShownAndAppliedOnlyWhenAsked) {
    Desktop desktop;
    // This tile has two coin sets and "Bare" has none, so a new coin count should touch this tile
    // alone.
    RETileData& tile = desktop.Editor.CreateNewTile("Coins")->Data();
    tile.CreateNewCoinSet();
    tile.CreateNewCoinSet();
    desktop.Editor.CreateNewTile("Bare");
    // Everything is saved first, so any unsaved change seen later comes from the coin settings.
    desktop.Editor.Save(REMain::kWorkingFile);
    desktop.Stage.WaitForService();
    ASSERT_FALSE(desktop.Editor.HasUnsavedChanges());
    BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>().Open();
    desktop.Frames();

    // 0 and 21 lie just outside the range of 1 to 20. While a value is refused the Apply button is
    // not drawn, and the setting stays at 4.
    for (const char* refused : {"-5", "-8", "0", "1000000", "21"}) {
        TypeOver(desktop, "Coins Per Set:", refused);
        EXPECT_TRUE(Gui::Find("Coins Per Set must be 1 to 20.")) << refused;
        EXPECT_FALSE(Gui::Find("Apply")) << refused;
        EXPECT_EQ(RESettings::CoinNumberPerSpawn, 4);
    }
    // The fraction is dropped, not rounded: 5.7 becomes 5. The preview then reads 2 sets x 4 = 8
    // coins becoming 2 x 5 = 10, while the setting and the tile still hold 4.
    TypeOver(desktop, "Coins Per Set:", "5.7");
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 4);
    EXPECT_EQ(tile.CoinSetData.All()[0]->CoinPositions().size(), 4u);
    EXPECT_TRUE(Gui::Find("Lays 2 coin sets on 1 tile again:"));
    EXPECT_TRUE(Gui::Find("the level's 8 set coins become 10."));
    EXPECT_FALSE(desktop.Editor.HasUnsavedChanges());

    ASSERT_TRUE(desktop.Stage.ClickOn("Apply"));
    desktop.Frames();
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 5);
    EXPECT_EQ(tile.CoinSetData.All()[0]->CoinPositions().size(), 5u);
    // Only the tile whose coins moved waits for the next save.
    EXPECT_THAT(desktop.Editor.UnsavedRecords(), testing::ElementsAre("tile \"Coins\""));
    // What was proposed is now in force, so there is nothing left to apply.
    EXPECT_FALSE(Gui::Find("Apply"));

    // Empty settings mean the defaults, with 4 coins per set.
    RESettings::ApplyCoinSettings({});
    ASSERT_EQ(RESettings::CoinNumberPerSpawn, 4);
    RESettings::ApplyCoinSettings({.HeightCurve = 1.5f, .Length = 12, .PerSet = 6});
    // Changes the value in memory without going through ApplyCoinSettings, so the 6 found after
    // loading can come only from what was kept.
    RESettings::CoinNumberPerSpawn = 4;
    RESettings::LoadKeptCoinSettings();
    EXPECT_EQ(RESettings::Coins(), (RESettings::CoinSettings{1.5f, 12, 6}));
}

}  // namespace
}  // namespace editor_test
