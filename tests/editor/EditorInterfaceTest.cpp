/*
 * Works the level editor through simulated mouse, wheel and keys, and checks what is then drawn,
 * selected, recorded or asked of the world. Tests start from a Desktop, or from a TileOnScreen
 * that adds a selected tile, and both wait for the download before anything else happens. Input
 * and queued work take effect as frames run, so an action is generally followed by frames before
 * Gui::Find looks for what was drawn. Uploads need WaitForService on top of that. The screen, the
 * input device, the world and the windows are reached through static accessors, so the fixture and
 * the editor act on the same ones.
 */
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/EditorStage.h"
#include "editor/REMain.h"
#include "editor/items/RECoinData.h"
#include "editor/items/RECoinSetInstance.h"
#include "editor/items/REPowerupInstance.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileData.h"
#include "editor/level/RETileInstance.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/QuitDialog.h"
#include "editor/windows/RenameDialog.h"
#include "editor/windows/SegmentExplorerWindow.h"
#include "editor/windows/TileExplorerWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "runner/camera/csSmoothFollow.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"
#include "support/AdvertNetwork.h"
#include "support/GuiPanel.h"

namespace editor_test {
namespace {

using engine::Vec2;
using engine::gui::Gui;
using engine::gui::Rect;
using platform::Key;
using RunEdit::BaseWindow;

// The stage with the desktop GUI switched on, whatever options the caller passes. Construction
// ends only after the download, so a test can add tiles and segments at once.
struct Desktop {
    EditorStage Stage;

    // WithDesktop is static because it runs while Stage, the only member, is still being built.
    explicit Desktop(EditorStage::Options options = {}) : Stage(WithDesktop(std::move(options))) {
        Stage.WaitForDownload();
    }
    // Asked each time: a desktop made with the editor closed has none until it opens.
    REMain& Editor() const { return Stage.Editor(); }
    static EditorStage::Options WithDesktop(EditorStage::Options options) {
        options.DesktopGui = true;
        return options;
    }
    void Frames(int count = 2) { Stage.Game.Frames(count); }
    // The mouse comes from over the 3D view and clicks at once, as a quick hand does: the GUI
    // has not seen it over its panels before the press.
    void ArriveAndClick(Vec2 guiPoint) {
        // This point is over the 3D view, in the middle and near the edge of the screen, clear of
        // the windows the tests open.
        engine::Input::Device().OnMouseMove({float(engine::Screen::Width()) / 2, 40});
        // Without a frame here the GUI would never see the pointer at the first spot, and the
        // click would follow straight from wherever the mouse was before.
        Frames(1);
        Stage.Click(guiPoint);
    }
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 100
// and one starting at 100 give 100 < 100, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height &&
           b.Y < a.Y + a.Height;
}

// The edges belong to the screen: on a width of 600 a window at 400 that is 200 wide still passes.
bool OnScreen(const Rect& r) {
    return r.X >= 0 && r.Y >= 0 && r.X + r.Width <= float(engine::Screen::Width()) &&
           r.Y + r.Height <= float(engine::Screen::Height());
}

void ResizeScreen(int width, int height) {
    engine::Screen::Set(
        {width, height, 0, platform::ScreenOrientation::Landscape, engine::Screen::DeviceModel()});
    // The input device is given the size separately from the screen, so both must be set or clicks
    // and drawing would work from different sizes.
    engine::Input::Device().SetScreenSize({width, height});
}

TEST(EditorInterface, AClickOnADialogIsTheDialogsAndNotTheTileBehindIt) {
    Desktop desktop;
    desktop.Editor().CreateNewSegment("Lane");
    desktop.Editor().CreateNewTileInWorkspace("Bench");
    desktop.Stage.WaitForService();
    // A tile made in the workspace starts out selected. Without this the later check that the
    // selection is empty could not tell whose click it was.
    desktop.Editor().UnselectAllObjects();
    desktop.Stage.Game.Run(2);  // the camera settles over the tile
    RunEdit::RenameDialog::OpenFor("Lane", false);
    desktop.Frames();
    const auto field = Gui::Find("Name");
    ASSERT_TRUE(field);
    desktop.ArriveAndClick(EditorStage::Middle(*field));
    // The dialog opens with the present name in its field, so the typed text is added to it and
    // makes "Lane 2".
    desktop.Stage.Type(" 2");
    // This rectangle is kept after the dialog has gone, so that the last click lands on exactly
    // the same spot.
    const auto button = Gui::Find("Rename");
    ASSERT_TRUE(button);
    desktop.ArriveAndClick(EditorStage::Middle(*button));
    desktop.Stage.WaitForService();
    EXPECT_NE(desktop.Stage.Segment("Lane 2"), nullptr);
    EXPECT_TRUE(desktop.Editor().Selection().empty()) << "the clicks were the dialog's";

    // With the dialog gone, the same spot is the tile's.
    ASSERT_FALSE(BaseWindow::GetWindow<RunEdit::RenameDialog>().IsOpen());
    desktop.ArriveAndClick(EditorStage::Middle(*button));
    ASSERT_EQ(desktop.Editor().Selection().size(), 1u);
    EXPECT_EQ(desktop.Editor().Selection()[0], desktop.Editor().WorkspaceTiles().at(0).get());
}

TEST(EditorInterface, WindowsOpenBesideOneAnotherAndStayOnAScreenThatShrinks) {
    Desktop desktop;
    desktop.Editor().CreateNewTileInWorkspace("Bench");  // selected, with its inspector
    ASSERT_TRUE(desktop.Stage.ClickOn("Segments"));
    ASSERT_TRUE(desktop.Stage.ClickOn("Tiles"));
    ASSERT_TRUE(desktop.Stage.ClickOn("Logs"));
    ASSERT_TRUE(desktop.Stage.ClickOn("Coin Sett."));
    desktop.Frames();
    // The order matters: the three that share an opening spot come first, and the overlap check
    // goes by index.
    const std::vector<BaseWindow*> windows{
        &BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>(),
        &BaseWindow::GetWindow<RunEdit::TileExplorerWindow>(),
        &BaseWindow::GetWindow<RunEdit::DebugLogWindow>(),
        &BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>()};
    // The explorers and the log all open on one spot; the coin settings in the middle.
    const std::size_t onOneSpot = 3;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        ASSERT_TRUE(windows[i]->IsOpen()) << windows[i]->Title();
        EXPECT_TRUE(OnScreen(windows[i]->WindowRect())) << windows[i]->Title();
        // With j below i each pair is compared once, and the coin settings at index 3 are left
        // out, since only the first three have to stand beside one another.
        for (std::size_t j = 0; j < i && i < onOneSpot; ++j)
            EXPECT_FALSE(Overlap(windows[i]->WindowRect(), windows[j]->WindowRect()))
                << windows[i]->Title() << " over " << windows[j]->Title();
    }

    // The second size follows on from the first without reopening anything, so windows already
    // moved once must be moved again.
    for (const auto& [width, height] : {std::pair{900, 640}, std::pair{600, 420}}) {
        ResizeScreen(width, height);
        desktop.Frames();
        for (BaseWindow* window : windows) {
            EXPECT_TRUE(OnScreen(window->WindowRect()))
                << window->Title() << " at " << width << "x" << height;
        }
        // Where the GUI drew them too: the tile explorer's search field is on the screen.
        const auto search = Gui::Find("Search");
        ASSERT_TRUE(search);
        EXPECT_TRUE(OnScreen(*search)) << width << "x" << height;
        // The inspector's header and its button are on the screen too.
        const auto header = Gui::Find("_");
        ASSERT_TRUE(header);
        EXPECT_TRUE(OnScreen(*header)) << width << "x" << height;
    }
}

TEST(EditorInterface, AWindowOverAListTakesThePressesOnIt) {
    Desktop desktop;
    desktop.Editor().CreateNewTile("Bench");
    desktop.Stage.WaitForService();
    BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    desktop.Frames();
    const auto row = Gui::Find("Bench");
    ASSERT_TRUE(row);
    // The coin settings dragged over the explorer's first row.
    auto& coins = BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>();
    // The window reaches from 60 above the row's top to 90 below it, and from 10 left of the row
    // to 190 right of its edge. The row's middle is therefore covered as long as the row is
    // narrower than 380.
    coins.SetWindowRect({row->X - 10, row->Y - 60, 200, 150});
    coins.Open();
    desktop.Frames();
    desktop.ArriveAndClick(EditorStage::Middle(*row));
    desktop.Frames();
    // This button is drawn once a tile in the list is chosen, so its absence shows that the press
    // did not reach the row.
    EXPECT_FALSE(Gui::Find("Add To Workspace")) << "the row under the window was chosen";
    // Once the window is gone the row takes the press.
    coins.Close();
    // The closed window has to be gone from a drawn frame before the row can take the click.
    desktop.Frames();
    desktop.ArriveAndClick(EditorStage::Middle(*row));
    desktop.Frames();
    EXPECT_TRUE(Gui::Find("Add To Workspace"));
}

TEST(EditorInterface, TheWheelOverAWindowScrollsItAndLeavesTheCameraBe) {
    Desktop desktop;
    ASSERT_TRUE(desktop.Stage.ClickOn("Logs"));
    desktop.Frames();
    const auto* camera = engine::Camera::Main()->Owner().GetComponent<csSmoothFollow>();
    ASSERT_NE(camera, nullptr);
    // Gives the change in camera distance that one turn of the wheel causes at a point. The frame
    // before the reading lets the GUI notice where the pointer is, and keeps the effect of the
    // move itself out of the difference.
    const auto wheelAt = [&](Vec2 point) {
        engine::Input::Device().OnMouseMove(point);
        desktop.Frames(1);
        const float before = camera->TargetDistance;
        engine::Input::Device().OnMouseWheel(1000);
        desktop.Frames(1);
        return camera->TargetDistance - before;
    };
    const Rect logs = BaseWindow::GetWindow<RunEdit::DebugLogWindow>().WindowRect();
    EXPECT_EQ(wheelAt(EditorStage::Middle(logs)), 0);
    // The control for the check above: the same turn does move the camera here, so the zero over
    // the window is not due to a wheel that does nothing.
    EXPECT_LT(wheelAt({float(engine::Screen::Width()) / 2, 40}), 0) << "over the 3D view it zooms";
}

TEST(EditorInterface, EscapeAsksBeforeChangesThatWereNotSavedAreLost) {
    Desktop desktop;
    RETileData& tile = desktop.Editor().CreateNewTile("Bench")->Data();
    desktop.Stage.WaitForService();
    // Starting from none makes the dialog's count of 1 mean the power-up added next, and nothing
    // left over from creating the tile.
    ASSERT_EQ(desktop.Editor().UnsavedCount(), 0);
    tile.CreateNewPowerup();
    desktop.Stage.Press(Key::Escape);
    desktop.Frames();
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_TRUE(Gui::Find("1 change has not been saved."));

    // Staying keeps the editor and the change.
    ASSERT_TRUE(desktop.Stage.ClickOn("Stay"));
    desktop.Frames();
    EXPECT_FALSE(BaseWindow::GetWindow<RunEdit::QuitDialog>().IsOpen());
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_TRUE(tile.IsDirty());

    // Escape twice is staying too.
    desktop.Stage.Press(Key::Escape);
    desktop.Stage.Press(Key::Escape);
    desktop.Frames();
    EXPECT_FALSE(BaseWindow::GetWindow<RunEdit::QuitDialog>().IsOpen());
    EXPECT_FALSE(engine::World::Instance().QuitRequested());

    // Saving first quits once the service has the change.
    desktop.Stage.Press(Key::Escape);
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Save and Quit"));
    desktop.Frames(1);  // the queued saving starts the upload
    EXPECT_FALSE(engine::World::Instance().QuitRequested()) << "not before the service has it";
    // The quit request comes only with the service's answer, so the same check that failed to find
    // it above must find it after this wait.
    desktop.Stage.WaitForService();
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
    // A tile the service does not have becomes an empty string, which fails the match instead of
    // throwing. The text looked for is the kind of a newly made power-up.
    EXPECT_THAT(desktop.Stage.ServiceTile("Bench").value_or(""),
                testing::HasSubstr("Invincibility"));
}

TEST(EditorInterface, EscapeQuitsAtOnceWhenEverythingIsSaved) {
    Desktop desktop;
    desktop.Editor().CreateNewSegment("Lane");
    desktop.Stage.WaitForService();
    desktop.Stage.Press(Key::Escape);
    // No dialog stands in between, so the request is there right after the key press.
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

TEST(EditorInterface, QuittingWithoutSavingIsAChoice) {
    Desktop desktop;
    // The coin set leaves the tile with a change that is not saved, which is what makes the dialog
    // appear.
    desktop.Editor().CreateNewTile("Bench")->Data().CreateNewCoinSet();
    desktop.Stage.Press(Key::Escape);
    desktop.Frames();
    ASSERT_TRUE(desktop.Stage.ClickOn("Quit Without Saving"));
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

// The player closing the window, as the app hands it to the game.
void CloseTheWindow(Desktop& desktop) {
    engine::World::Instance().RaiseCloseRequest();
    // The dialog has to be drawn before a caller can find its text or buttons.
    desktop.Frames();
}

TEST(EditorInterface, ClosingTheWindowAsksAsEscapeDoesAndClosingItAgainQuits) {
    Desktop desktop;
    RETileData& tile = desktop.Editor().CreateNewTile("Bench")->Data();
    desktop.Stage.WaitForService();
    tile.CreateNewPowerup();
    CloseTheWindow(desktop);
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_TRUE(Gui::Find("1 change has not been saved."));

    ASSERT_TRUE(desktop.Stage.ClickOn("Stay"));
    desktop.Frames();
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_TRUE(tile.IsDirty());

    // Asked, by Escape or by closing, the player who closes again insists.
    desktop.Stage.Press(Key::Escape);
    desktop.Frames();
    ASSERT_TRUE(BaseWindow::GetWindow<RunEdit::QuitDialog>().IsOpen());
    // With the dialog already open a close request quits, where a second Escape would only have
    // closed the dialog.
    CloseTheWindow(desktop);
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

TEST(EditorInterface, ClosingTheWindowQuitsAtOnceWhenEverythingIsSaved) {
    Desktop desktop;
    desktop.Editor().CreateNewSegment("Lane");
    desktop.Stage.WaitForService();
    // Raised directly and not through CloseTheWindow, so that no frame runs: with nothing to save,
    // the request must be answered within the call.
    engine::World::Instance().RaiseCloseRequest();
    EXPECT_TRUE(engine::World::Instance().QuitRequested());
    EXPECT_FALSE(BaseWindow::GetWindow<RunEdit::QuitDialog>().IsOpen());
}

// Goes from the editor into a running game. A failed ASSERT ends only this function, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void StartARun(Desktop& desktop) {
    ASSERT_TRUE(desktop.Stage.ClickOn("Test"));
    desktop.Frames(3);
    ASSERT_EQ(engine::SceneManager::Active().Name(), "main");
    NMenuManager::Manager->PlayGame();
    desktop.Stage.Game.Run(3);
}

// Shift must be down before P is pressed and stay down until after it, or the key counts as a
// plain P. It is released at the end so that it does not colour later keys.
void ShiftP(Desktop& desktop) {
    desktop.Stage.Game.HoldKey(Key::LeftShift, true);
    desktop.Stage.Press(Key::P);
    desktop.Stage.Game.HoldKey(Key::LeftShift, false);
    desktop.Frames(2);
}

TEST(EditorInterface, ShiftPOpensTheEditorWithoutPausingTheRunOrShowingTheBanner) {
    // The editor starts closed so that the advert network can start and load first; OpenEditor
    // then takes the place of the usual opening.
    Desktop desktop{{.OpenEditor = false}};
    rig::AdvertNetwork network;
    ASSERT_TRUE(network.StartAndLoad(desktop.Stage.Game));
    desktop.Stage.OpenEditor();
    desktop.Stage.WaitForDownload();
    ASSERT_NO_FATAL_FAILURE(StartARun(desktop));
    ASSERT_EQ(TempData::GameState, GameState::Playing);
    auto& banner = PluginInterface::AdsInstance().Banner;
    banner.Show(PluginInterface::BrackwellAdManager::AdPosition::Bottom);
    // Makes sure that the banner really is up, so that its absence after Shift and P means it was
    // hidden and not that it never came.
    ASSERT_TRUE(network->BannerVisible());

    ShiftP(desktop);
    ASSERT_EQ(engine::SceneManager::Active().Name(), "Editor");
    EXPECT_NE(TempData::GameState, GameState::Pause) << "P with Shift is no back key";
    EXPECT_FALSE(TempData::IsPaused);
    // The manager's own flag and what the network shows are checked apart, as one could change
    // without the other.
    EXPECT_FALSE(banner.isShowing);
    EXPECT_FALSE(network->BannerVisible());
}

TEST(EditorInterface, TheLogWindowKeepsTheEditorsLinesWhole) {
    Desktop desktop;
    ASSERT_NO_FATAL_FAILURE(StartARun(desktop));
    // Logged while the game scene is active, so the loop at the end must not meet it among the
    // editor's lines.
    Log::Warning("a line of the game's own, far from the editor");
    ShiftP(desktop);
    ASSERT_EQ(engine::SceneManager::Active().Name(), "Editor");
    desktop.Stage.WaitForDownload();

    std::string longLine = "A warning";
    // The words word0 to word39 bring the line to 279 letters, too long for one row of the window.
    for (int i = 0; i < 40; ++i) longLine += fmt::format(" word{}", i);
    // The text is passed as an argument, so it is never read as a format string.
    Log::Warning("{}", longLine);
    ASSERT_TRUE(desktop.Stage.ClickOn("Logs"));
    desktop.Frames();
    // Finds the line by its full text, so a line cut short or split into several labels would not
    // be found.
    const auto line = Gui::Find(longLine);
    ASSERT_TRUE(line) << "the line is in the window";
    const Rect window = BaseWindow::GetWindow<RunEdit::DebugLogWindow>().WindowRect();
    EXPECT_LE(line->X + line->Width, window.X + window.Width) << "nothing of it is cut off";
    EXPECT_GT(line->Height, 3 * 16) << "it goes on over several lines";
    for (const RELog& logged : REMain::DebugLogs())
        EXPECT_EQ(logged.Message.find("far from the editor"), std::string::npos);
}

// A desktop editor with one tile in the workspace, selected, its inspector open.
struct TileOnScreen : Desktop {
    // Points at a record that the editor holds; it is looked up once by name and not owned here.
    RETileData* Tile = nullptr;
    // The Desktop part is complete before this body runs, so the download is over and the editor
    // can take a new tile.
    TileOnScreen() {
        Editor().CreateNewTileInWorkspace("Bench");
        Tile = Editor().GetTileByName("Bench");
        Stage.WaitForService();
    }
    // Looked up on each call, and at() throws if the workspace has no tile.
    RETileInstance& View() const { return *Editor().WorkspaceTiles().at(0); }
    void Press(std::string_view button) {
        ASSERT_TRUE(Stage.ClickOn(button)) << button;
        Frames();
    }
    // Clears the selection first, so that the object is selected alone and the inspector shows its
    // fields.
    void Select(REBaseInstance& obj) {
        Editor().UnselectAllObjects();
        Editor().SetSelectedHeirarchyObject(obj);
        Frames();
    }
};

// A number field stands right of its caption.
std::optional<Rect> FieldAfter(std::string_view caption) {
    // Works out the field from its drawn caption, as only the caption can be found by text. A
    // caption at x 300 that is 80 wide gives a field from 384 to 430. Without the caption on
    // screen there is no result, which callers must check.
    const auto at = Gui::Find(caption);
    if (!at) return std::nullopt;
    return Rect{at->X + at->Width + 4, at->Y, 46, at->Height};
}

TEST(EditorInterface, ANewItemStandsWhereItsRecordSaysAndApartFromTheOthers) {
    TileOnScreen space;
    RETileInstance& view = space.View();
    engine::Transform& mesh = *view.GetCurrentTransform();
    // A loose coin, made as a copy of one, stands at the copy's place on the tile.
    RECoinData source;
    source.SetPosition({1.5f, 0.5f, 6});
    space.Tile->DuplicateCoin(source);
    ASSERT_EQ(view.EditorCoins.size(), 1u);
    // World positions include the place of the tile, so it is subtracted before comparing with a
    // record, whose positions are relative to the tile.
    const engine::Vec3 coin = view.EditorCoins[0].GetWorldPosition() - mesh.Position();
    EXPECT_NEAR(glm::distance(coin, engine::Vec3(1.5f, 0.5f, 6)), 0, 1e-4f);

    // Kinds are mixed and power-ups return at the end, so a new item has to keep clear of items of
    // other kinds and not only of its own.
    for (const char* button :
         {"+ Powerup", "+ Powerup", "+ Obstacle", "+ Coin Set", "+ Coin Curve", "+ Powerup"})
        ASSERT_NO_FATAL_FAILURE(space.Press(button));
    std::vector<engine::Vec3> places;
    for (const auto& powerup : space.Tile->Powerups) places.push_back(powerup->Position());
    for (const auto& obstacle : space.Tile->Obstacles) places.push_back(obstacle->StartPosition());
    for (const auto& set : space.Tile->CoinSetData) places.push_back(set->Position());
    for (const auto& curve : space.Tile->CoinCurveData) places.push_back(curve->Position());
    ASSERT_EQ(places.size(), 6u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Positions count from the middle of the tile, so half its length is the limit in both
        // directions.
        EXPECT_LE(std::abs(places[i].z), RETileInstance::kTileLength / 2) << "on the tile";
        // Each pair is compared once, along the track only: items side by side in different lanes
        // would fail here.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(std::abs(places[i].z - places[j].z), 1) << i << " and " << j;
    }
    // Each view stands at its record's place too.
    const auto& third = view.EditorPowerups[2];
    EXPECT_NEAR(glm::distance(third.GetWorldPosition() - mesh.Position(), third.Data().Position()),
                0, 1e-4f);
    EXPECT_EQ(space.Tile->Obstacles.All()[0]->EndPosition(),
              space.Tile->Obstacles.All()[0]->StartPosition())
        << "an obstacle moves whole";

    // The coin sets of an obstacle stand apart too.
    space.Select(view.EditorObstacles[0]);
    ASSERT_NO_FATAL_FAILURE(space.Press("Add Coin Set"));
    ASSERT_NO_FATAL_FAILURE(space.Press("Add Coin Set"));
    const auto& sets = space.Tile->Obstacles.All()[0]->CoinSetData.All();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_GT(std::abs(sets[0]->Position().z - sets[1]->Position().z), 1);
}

TEST(EditorInterface, TheTilesInspectorCountsWhatWasJustAdded) {
    TileOnScreen space;
    ASSERT_NO_FATAL_FAILURE(space.Press("+ Obstacle"));
    ASSERT_NO_FATAL_FAILURE(space.Press("+ Powerup"));
    // The counts are read from the views and not written out, so a changed model does not break
    // the test.
    const int barricade = space.View().EditorObstacles[0].PolyCount;
    const int powerup = space.View().EditorPowerups[0].PolyCount;
    // Rules out a zero, with which the caption could match although nothing had been counted.
    ASSERT_GT(barricade, 0);
    EXPECT_TRUE(Gui::Find(fmt::format("BARRICADE: {}", barricade)));
    EXPECT_TRUE(Gui::Find(fmt::format("Powerups: {}", powerup)));
}

TEST(EditorInterface, ANewPowerupAppearsInTheGame) {
    TileOnScreen space;
    ASSERT_NO_FATAL_FAILURE(space.Press("+ Powerup"));
    ASSERT_EQ(space.Tile->Powerups.size(), 1u);
    const REPowerupData& powerup = *space.Tile->Powerups.All()[0];
    EXPECT_GT(powerup.SpawnChance(), 0);
    // The record, the JSON and the inspector's field must agree on the chance, and the JSON holds
    // it as a quoted string.
    EXPECT_THAT(powerup.ConstructJSONString(), testing::HasSubstr(R"("chance":"100")"));
    EXPECT_EQ(space.View().EditorPowerups[0].SpawnChanceText(), "100");
}

// Typing into a field and ending the entry with Return, as a designer does.
void Retype(Desktop& desktop, Rect field, std::string_view text) {
    // Clicks just inside the right edge, so that the caret stands behind the text and Backspace
    // can reach all of it.
    desktop.Stage.Click({field.X + field.Width - 4, field.Y + field.Height / 2});
    // Eight presses clear up to eight letters; longer contents would leave a rest in front of the
    // new text.
    for (int i = 0; i < 8; ++i) desktop.Stage.Press(Key::Backspace);
    // One letter at a time, so that the field reads each unfinished text on the way, just as with
    // real typing.
    for (const char letter : text) desktop.Stage.Type(std::string(1, letter));
    desktop.Stage.Press(Key::Return);
    desktop.Frames();
}

TEST(EditorInterface, AFieldShowsWhatWasKeptOnceTheEntryEnds) {
    TileOnScreen space;
    ASSERT_NO_FATAL_FAILURE(space.Press("+ Powerup"));
    REPowerupInstance& powerup = space.View().EditorPowerups[0];
    space.Select(powerup);
    const auto chance = Gui::Find("Spawn Chance");
    ASSERT_TRUE(chance);
    // "1e3" reads on the way, "1e39" is too big for a chance and is not taken.
    Retype(space, *chance, "1e39");
    // 1e39 is beyond the largest float, about 3.4e38, so the value read at "1e3" stays, and Return
    // replaces the typed text with it.
    EXPECT_EQ(space.Tile->Powerups.All()[0]->SpawnChance(), 1000);
    EXPECT_EQ(powerup.SpawnChanceText(), "1000");

    // A number field on its own.
    REGUIFloatWidget length{"Length", 8};
    // The panel draws through a reference to the widget, so the widget is declared first and
    // outlives it.
    const rig::GuiPanel panel{[&] {
        Gui::BeginArea("Fields", {300, 300, 300, 100}, true);
        length.OnDraw();
        Gui::EndArea();
    }};
    space.Frames();
    const auto field = FieldAfter("Length:");
    ASSERT_TRUE(field);
    Retype(space, *field, "1e39");
    EXPECT_EQ(length.Value(), 1000);
    EXPECT_EQ(length.Text(), "1000");

    // A field whose record keeps a whole number, and one within bounds.
    space.Select(space.View());
    ASSERT_NO_FATAL_FAILURE(space.Press("+ Coin Set"));
    RECoinSetInstance& set = space.View().EditorCoinSets[0];
    space.Select(set);
    const auto coins = FieldAfter("Coin Num Offset:");
    ASSERT_TRUE(coins);
    // The fraction is dropped and not rounded: 2.7 is kept as 2, and the field must show that once
    // the entry ends.
    Retype(space, *coins, "2.7");
    EXPECT_EQ(set.Data().CoinNumOffset(), 2);
    EXPECT_EQ(set.CoinNumOffsetField().Text(), "2");
    // Four coins taken from the four of a set would leave none: the set keeps no offset.
    Retype(space, *coins, "-4");
    // The refused entry does not bring back the 2 kept before; the offset ends at 0 in the record
    // and in the field.
    EXPECT_EQ(set.Data().CoinNumOffset(), 0);
    EXPECT_EQ(set.CoinNumOffsetField().Text(), "0");
}

}  // namespace
}  // namespace editor_test
