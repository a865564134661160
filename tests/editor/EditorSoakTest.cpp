#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/EditorStage.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTile.h"
#include "track/ZQTileLoader.h"

// Designers' visits made of random edits, saves, loads and restarts against the real level
// service. After each visit the service's documents must load in the game's own loaders with
// every segment's tiles present, the editor must hold just what the service holds, and every
// tile's coins must be those the designer last laid.

namespace editor_test {
namespace {

using nlohmann::json;

constexpr int kVisits = 12;
constexpr int kEditsPerVisit = 60;

// Names a designer might type, awkward ones among them.
const std::vector<std::string> kNames{
    "Road",   "Bend \"S\"",  "Back\\slash", "Über Brücke", " ",
    "",       "Tab\tName",   "Road 2",      "Loop",        "Long Meadow Run With Hedges",
    "Bridge", "Tunnel/Exit",
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Visit {
public:
    Visit(EditorStage& stage, unsigned seed) : m_Stage(stage), m_Random(seed) {}

    void Run() {
        for (int i = 0; i < kEditsPerVisit; ++i) {
            Edit();
            if (Chance(4)) m_Stage.WaitForService();
        }
        // The designer saves, and saves again whatever waited for a renaming or deletion.
        for (int i = 0; i < 2; ++i) {
            Editor().Save(REMain::kStandaloneFile, true);
            m_Stage.WaitForService();
        }
    }

private:
    REMain& Editor() const { return m_Stage.Editor(); }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    int Pick(int count) { return std::uniform_int_distribution<int>{0, count - 1}(m_Random); }
    const std::string& Name() { return kNames[std::size_t(Pick(int(kNames.size())))]; }
    RETileData* AnyTile() {
        const auto& tiles = Editor().GetMasterTileList();
        return tiles.empty() ? nullptr : tiles[std::size_t(Pick(int(tiles.size())))].get();
    }
    RESegmentInstance* AnySegment() {
        const auto& segments = Editor().GetMasterSegmentList();
        return segments.empty() ? nullptr : segments[std::size_t(Pick(int(segments.size())))].get();
    }

    void Edit() {
        REMain& editor = Editor();
        switch (Pick(12)) {
            case 0:
                editor.CreateNewTileInWorkspace(Name());
                break;
            case 1:
                editor.CreateNewSegmentInWorkspace(Name());
                break;
            case 2:
            case 3:
                if (RETileData* tile = AnyTile())
                    if (RESegmentInstance* segment = AnySegment())
                        editor.AddNewTileWithDataToSegment(*tile, *segment);
                break;
            case 4:
                if (RETileData* tile = AnyTile()) {
                    if (Chance(2))
                        tile->CreateNewCoinSet();
                    else
                        tile->SetType(Chance(2) ? enCellType::Run : enCellType::CrossRoad);
                }
                break;
            case 5:
                if (RETileData* tile = AnyTile()) REDataStore::Instance().Delete(tile->Name, true);
                break;
            case 6:
                if (RESegmentInstance* segment = AnySegment())
                    REDataStore::Instance().Delete(segment->Name(), false);
                break;
            case 7: {
                // Through the rename dialog's checks, as the designer would.
                const std::string name = Name();
                const bool tiles = Chance(2);
                if (!REMain::NameProblem(name).empty() || editor.IsNameTaken(name, tiles)) break;
                if (tiles) {
                    if (RETileData* tile = AnyTile())
                        REDataStore::Instance().Rename(tile->Name, name, true);
                } else if (RESegmentInstance* segment = AnySegment()) {
                    REDataStore::Instance().Rename(segment->Name(), name, false);
                }
                break;
            }
            case 8:
                // Applied only through the settings' own check.
                RESettings::ApplyCoinSettings({.HeightCurve = float(Pick(30)) / 10,
                                               .Length = float(Pick(45)),
                                               .PerSet = Pick(24)});
                break;
            case 9:
                editor.Save(REMain::kStandaloneFile, true);
                break;
            case 10:
                editor.Load(REMain::kWorkingFile);
                break;
            case 11:
                // The designer closes the editor and opens it again, unsaved edits and all.
                m_Stage.WaitForService();
                editor.Save(REMain::kStandaloneFile, true);
                m_Stage.WaitForService();
                m_Stage.OpenEditor();
                m_Stage.WaitForDownload();
                break;
        }
    }

    EditorStage& m_Stage;
    std::mt19937 m_Random;
};

// The service's two documents, read by the game's loaders as the run controller reads its level.
struct GameLevel {
    std::map<std::string, std::shared_ptr<ZQTile>> Tiles;
    std::map<std::string, std::size_t> SegmentTiles;
    bool Loaded = false;
};

GameLevel LoadInTheGame(EditorStage& stage) {
    stage.Game.WriteResource("JSON/LevelData/ServerData_tiles.json",
                             ReadFile(stage.ServiceData() / "ServerData_tiles.json"));
    stage.Game.WriteResource("JSON/LevelData/ServerData_segments.json",
                             ReadFile(stage.ServiceData() / "ServerData_segments.json"));
    // The last check's documents are still in the resource cache.
    engine::Resources::UnloadUnused();
    WZSegmentManager::EditorReset();
    engine::GameObject& loaders = engine::GameObject::Create("Level");
    auto& tiles = loaders.AddComponent<ZQTileLoader>();
    auto& segments = loaders.AddComponent<ZQSegmentLoader>();
    GameLevel level;
    level.Loaded =
        tiles.LoadNonStatic("ServerData_tiles") && segments.LoadNonStatic("ServerData_segments");
    for (const auto& [name, tile] : *ZQTileLoader::tileList()) level.Tiles.emplace(name, tile);
    for (const auto& [location, list] : WZSegmentManager::Segments)
        for (const auto& segment : list)
            level.SegmentTiles[segment->Name] = segment->Definitions.size();
    engine::GameObject::Destroy(&loaders);
    return level;
}

// Every tile of the editor is in the game's level with the coins its sets lay.
void ExpectTheGameHasEveryTileWithItsCoins(const REMain& editor, const GameLevel& level) {
    for (const auto& tile : editor.GetMasterTileList()) {
        std::size_t coins = 0;
        for (const auto& set : tile->CoinSetData) coins += set->CoinPositions().size();
        ASSERT_TRUE(level.Tiles.contains(tile->Name)) << tile->Name;
        EXPECT_EQ(level.Tiles.at(tile->Name)->CoinLocations.size(), coins) << tile->Name;
    }
}

TEST(EditorSoak, WhateverTheDesignerDoesTheServiceKeepsALevelTheGameLoads) {
    EditorStage stage{{.DesktopGui = true}};
    stage.WaitForDownload();
    for (unsigned seed = 1; seed <= kVisits; ++seed) {
        SCOPED_TRACE(testing::Message() << "visit " << seed);
        Visit{stage, seed}.Run();
        EXPECT_FALSE(stage.Editor().HasUnsavedChanges())
            << testing::PrintToString(stage.Editor().UnsavedRecords());

        // The editor that made the segments holds each of them once, and no other.
        const json segments =
            json::parse(ReadFile(stage.ServiceData() / "ServerData_segments.json"))["Segments"];
        std::multiset<std::string> kept;
        std::multiset<std::string> editorHolds;
        for (const json& segment : segments) kept.insert(segment["Name"].get<std::string>());
        for (const auto& segment : stage.Editor().GetMasterSegmentList())
            editorHolds.insert(segment->Name());
        std::vector<std::string> onlyInTheEditor;
        std::vector<std::string> onlyOnTheService;
        std::ranges::set_difference(editorHolds, kept, std::back_inserter(onlyInTheEditor));
        std::ranges::set_difference(kept, editorHolds, std::back_inserter(onlyOnTheService));
        EXPECT_THAT(onlyInTheEditor, testing::IsEmpty());
        EXPECT_THAT(onlyOnTheService, testing::IsEmpty());

        const GameLevel level = LoadInTheGame(stage);
        ASSERT_TRUE(level.Loaded);
        for (const json& segment : segments) {
            const std::string name = segment["Name"];
            ASSERT_TRUE(level.SegmentTiles.contains(name)) << segment.dump();
            EXPECT_EQ(level.SegmentTiles.at(name), segment["Tiles"].size()) << name;
        }
        ExpectTheGameHasEveryTileWithItsCoins(stage.Editor(), level);

        // A fresh editor holds what the service holds, and lays each tile's coins where the
        // game finds them: the coin settings outlive the editor.
        stage.OpenEditor();
        stage.WaitForDownload();
        const REMain& editor = stage.Editor();
        ASSERT_EQ(editor.GetMasterSegmentList().size(), segments.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const RESegmentInstance& held = *editor.GetMasterSegmentList()[i];
            EXPECT_EQ(held.Name(), segments[i]["Name"]);
            EXPECT_EQ(held.Tiles().size(), segments[i]["Tiles"].size()) << held.Name();
        }
        ASSERT_EQ(editor.GetMasterTileList().size(), level.Tiles.size());
        ExpectTheGameHasEveryTileWithItsCoins(editor, level);
        EXPECT_FALSE(editor.HasUnsavedChanges());
    }
}

}  // namespace
}  // namespace editor_test
