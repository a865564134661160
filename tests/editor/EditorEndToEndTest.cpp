#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/EditorStage.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "support/FreshProcess.h"
#include "support/LevelServer.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace editor_test {
namespace {

using engine::Vec3;
using engine::gui::Gui;
using platform::Key;

// Names of the designer's own, among the shipped levels that the service starts from.
constexpr const char* kSegment = "Meadow Dash";
constexpr const char* kTile = "Meadow Dash Barricade";
constexpr int kLongestProposedName = 24;  // "New Segment 1000" and the like, with room to spare

// Clicks a control the last frame drew, and lets the queued work run.
void Press(EditorStage& stage, std::string_view label) {
    ASSERT_TRUE(stage.ClickOn(label)) << "no \"" << label << "\" on screen";
    stage.Game.Frames(2);
}

// A drop-down: open it by its shown entry, then choose.
void Choose(EditorStage& stage, std::string_view shown, std::string_view entry) {
    Press(stage, shown);
    Press(stage, entry);
}

// A name dialog: its proposal rubbed out and a name typed over it, then confirmed.
void Name(EditorStage& stage, std::string_view name) {
    ASSERT_TRUE(stage.ClickOn("Name"));
    for (int i = 0; i < kLongestProposedName; ++i) stage.Press(Key::Backspace);
    stage.Type(name);
    Press(stage, "Create");
}

void BuildTheLevelByHand(EditorStage& stage) {
    stage.WaitForDownload();
    Press(stage, "New Seg.");
    Name(stage, kSegment);
    ASSERT_NE(stage.Segment(kSegment), nullptr);
    // A segment of every area, so the trial run meets it wherever it starts.
    Choose(stage, "Anywhere", "Park");
    Choose(stage, "Park", "Anywhere");
    Press(stage, "Segments");
    // Found among the shipped segments by a search, which leaves only its row and its toggle.
    ASSERT_TRUE(stage.TypeInto("Search", kSegment));
    Press(stage, " Test");
    Press(stage, "Create New Tile");
    Name(stage, kTile);
    ASSERT_NE(stage.Tile(kTile), nullptr);
    Press(stage, kTile);
    Choose(stage, "StartTile", "Run");
    Press(stage, "+ Obstacle");
    Press(stage, "+ Powerup");
    Press(stage, "+ Coin Set");

    // The tile's row opens to show its items; each is chosen there and moved with the keys. New
    // items stand apart along the middle lane: the obstacle at the middle, the power-up one step
    // ahead of it, the coin set one step behind.
    Press(stage, "+");
    Press(stage, "Obstacle: BARRICADE");
    stage.Hold(Key::W, 1.25);
    Press(stage, "Powerup: Invincibility");
    stage.Press(Key::RightBracket);
    stage.Hold(Key::W, 0.5);
    Press(stage, "Coin Set (0.0, 0.5, -4.0)");
    stage.Press(Key::LeftBracket);
    stage.Hold(Key::W, 1);
    // Typing in a field moves nothing.
    const Vec3 coins = stage.Tile(kTile)->CoinSetData.All()[0]->Position();
    ASSERT_TRUE(stage.TypeInto("Search", "wwww"));
    EXPECT_EQ(stage.Tile(kTile)->CoinSetData.All()[0]->Position(), coins);

    Press(stage, "Save");
    stage.WaitForService();
}

void ExpectTheLevel(EditorStage& stage) {
    const RESegmentInstance* segment = stage.Segment(kSegment);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->SegmentLocation(), SegmentSpawnLoc::Anywhere);
    EXPECT_TRUE(segment->ShouldTest());
    ASSERT_EQ(segment->Tiles().size(), 1u);
    const RETileData& tile = segment->Tiles()[0]->Data();
    EXPECT_EQ(tile.Name, kTile);
    EXPECT_EQ(tile.Type(), enCellType::Run);
    ASSERT_EQ(tile.Obstacles.size(), 1u);
    EXPECT_NEAR(tile.Obstacles.All()[0]->StartPosition().z, 10, 0.2f);
    EXPECT_EQ(tile.Obstacles.All()[0]->StartPosition().x, 0);
    ASSERT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Powerups.All()[0]->Position().x, 1.5f);
    EXPECT_NEAR(tile.Powerups.All()[0]->Position().z, 8, 0.2f);
    ASSERT_EQ(tile.CoinSetData.size(), 1u);
    EXPECT_EQ(tile.CoinSetData.All()[0]->Position().x, -1.5f);
    EXPECT_NEAR(tile.CoinSetData.All()[0]->Position().z, 4, 0.2f);
}

// The trial run plays the edited level, and the pet runs into the barricade placed by hand.
void MeetTheObstacleInATrialRun(EditorStage& stage) {
    SaveData::SetCompletedTutorial(true);
    Press(stage, "Test");
    stage.Game.Frames(2);
    ASSERT_EQ(engine::SceneManager::Active().Name(), "main");
    ASSERT_TRUE(REMain::IsInTestingMode);
    NMenuManager::Manager->PlayGame();
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    ASSERT_TRUE(stage.Game.RunUntil([&] { return !IsAlive(runner.currentPlayerState); }, 120));
    const float diedAt = runner.PlayerTransform()->Position().z;
    const stCell* hit = nullptr;
    for (const auto& cell : csVelloway::Instance->m_cells)
        if (cell->TileDefinition && cell->TileDefinition->Name == kTile &&
            std::abs(cell->CellPosition.z + 10 - diedAt) < 3)
            hit = cell.get();
    ASSERT_NE(hit, nullptr) << "the pet fell at " << diedAt << ", by no barricade of the tile";
    ASSERT_EQ(hit->TileDefinition->Obstacles.size(), 1u);
    EXPECT_EQ(hit->TileDefinition->Obstacles[0].Type, WZObstacleType::BARRICADE);
}

// Both programs as a designer runs them: the local services (with the level service) and the
// game, each stopped and started again between the building and the playing.
TEST(EditorEndToEnd, ALevelBuiltByHandIsKeptAndPlayed) {
    const rig::TempFolder service;
    ::setenv(REDataStore::kTokenVariable, rig::LevelServer::kToken, 1);
    {
        rig::ServicesProcess first{service.Path().string()};
        ASSERT_TRUE(rig::InFreshProcess([&] {
            EditorStage stage{{.DesktopGui = true, .ServiceHost = first.Address()}};
            BuildTheLevelByHand(stage);
            ExpectTheLevel(stage);
        }));
        first.Kill();
    }
    rig::ServicesProcess second{service.Path().string()};
    EXPECT_TRUE(rig::InFreshProcess([&] {
        EditorStage stage{{.DesktopGui = true, .ServiceHost = second.Address()}};
        stage.WaitForDownload();
        ExpectTheLevel(stage);
        MeetTheObstacleInATrialRun(stage);
    }));
}

struct Census {
    std::size_t Kept = 0;           // objects kept across scene loads
    std::size_t EditorObjects = 0;  // objects of the editor scene
    std::size_t StoreHandlers = 0;
    std::size_t CoinSettingsListeners = 0;
    std::size_t GuiPanels = 0;
    friend bool operator==(const Census&, const Census&) = default;
};

Census Count() {
    const REDataStore& store = REDataStore::Instance();
    return {engine::SceneManager::Persistent().ObjectCount(),
            engine::SceneManager::Active().ObjectCount(),
            store.OnTileLoad.Count() + store.OnSegmentLoad.Count() + store.OnRenameSuccess.Count() +
                store.OnDeleteResponse.Count(),
            RESettings::OnCoinSettingsChanged.Count(), Gui::Pass().Count()};
}

TEST(EditorEndToEnd, TheEditorAndTheGameTakeTurnsFiveTimesOver) {
    constexpr std::string_view kRoad =
        R"({"Name":"Road","Type":"Run","Powerups":[],"Obstacles":[],"CoinLocations":[],)"
        R"("CoinSetData":[{"Position":"0.00,0.50,5.00","Curved":"True","XOffset":"0.00",)"
        R"("YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}],"CoinCurveData":[],"CameraEffect":""})";
    constexpr std::string_view kLoop =
        R"({"Name":"Loop","ShouldTest":"True","EditorDev":"False","MaxPolyCount":0,)"
        R"("location":"Anywhere","Tiles":["Road","Road"],"MinSpawnDistance":"0",)"
        R"("MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})";
    EditorStage stage{{.Tiles = std::string{kRoad}, .Segments = std::string{kLoop}}};
    SaveData::SetCompletedTutorial(true);
    std::optional<Census> first;
    for (int turn = 0; turn < 5; ++turn) {
        stage.WaitForDownload();
        ASSERT_NE(stage.Segment("Loop"), nullptr) << "turn " << turn;
        // The game makes its services on its first visit, and keeps them.
        const Census now = Count();
        if (turn == 1) first = now;
        if (first) {
            EXPECT_EQ(now, *first) << "turn " << turn;
        }

        stage.Click({float(engine::Screen::Width()) / 2, float(engine::Screen::Height()) * 0.75f});
        stage.Game.Frames(3);
        ASSERT_EQ(engine::SceneManager::Active().Name(), "main") << "turn " << turn;
        NMenuManager::Manager->PlayGame();
        stage.Game.Run(3);
        ASSERT_TRUE(IsAlive(GamePlayer::m_GamePlayer->currentPlayerState));

        stage.Game.HoldKey(Key::LeftShift, true);
        stage.Press(Key::P);
        stage.Game.HoldKey(Key::LeftShift, false);
        stage.Game.Frames(2);
        ASSERT_EQ(engine::SceneManager::Active().Name(), "Editor") << "turn " << turn;
        EXPECT_FALSE(REMain::IsInTestingMode);
    }
    // The game scene's more-games list says each time that the shipped settings give it no
    // address; that is the services' news, not trouble between the editor and the game.
    for (const rig::LogLine& line : stage.Game.LogLines())
        if (!line.Text.starts_with("KXMGManager:")) {
            EXPECT_NE(line.Level, Log::Level::Error) << line.Text;
        }
}

}  // namespace
}  // namespace editor_test
