#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "menus/NMenuManager.h"
#include "save/DailyTaskManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/GameRig.h"
#include "support/NamedTemplate.h"
#include "track/GameCoinManager.h"
#include "track/ObstacleOverride.h"
#include "track/PoolingManager.h"
#include "track/SpokeEnvironmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"
#include "track/csVelloway.h"
#include "track/scenery/Clouds.h"
#include "track/stCell.h"

namespace track_test {

// ---- small level files, written as the level editor writes them

// A tile object; `extra` adds keys after the name and type.
inline std::string Tile(std::string_view name, std::string_view type = "Run",
                        std::string_view extra = "") {
    return fmt::format(R"({{"Name": "{}", "Type": "{}"{}}})", name, type, extra);
}

// An obstacle of a tile at a rest position, standing still.
inline std::string Obstacle(std::string_view type, std::string_view at = "0,0,0",
                            std::string_view extra = "") {
    return fmt::format(R"({{"type": "{}", "locationNodes": ["{}"], "activationDistance": "0",
                           "rotationActivationDistance": "0", "speed": "0"{}}})",
                       type, at, extra);
}

// A segment of the named tiles; an empty location puts it in every area.
inline std::string Segment(std::string_view name, std::initializer_list<std::string_view> tiles,
                           std::string_view location = "", std::string_view extra = "") {
    std::vector<std::string> quoted;
    for (std::string_view tile : tiles) quoted.push_back(fmt::format(R"("{}")", tile));
    return fmt::format(R"({{"Name": "{}", "Tiles": [{}], "MinSpawnDistance": "0.00",
                           "MaxSpawnDistance": "10.00", "TimeUntilNextAllowed": "0.00",
                           "location": "{}"{}}})",
                       name, fmt::join(quoted, ","), location, extra);
}

inline std::string TilesFile(std::initializer_list<std::string> tiles) {
    return fmt::format(R"({{"Version": "1", "Tiles": [{}]}})", fmt::join(tiles, ","));
}

inline std::string SegmentsFile(std::initializer_list<std::string> segments) {
    return fmt::format(R"({{"Version": "1", "Segments": [{}]}})", fmt::join(segments, ","));
}

// A road of plain straights with two coins each, in every area.
inline const std::string kRoadTiles =
    TilesFile({Tile("Road", "Run", R"(, "CoinLocations": ["0,0.5,5", "1.5,0.5,15"])")});
inline const std::string kRoadSegments = SegmentsFile({Segment("Road Run", {"Road", "Road"})});

// An obstacle model as the world's art lays one out: the override on the root and a box
// collider on a direct child, on the layer that harms.
inline engine::Template ObstacleModel(const std::string& name) {
    return engine::Template{name, [name](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& root = engine::GameObject::Create(name, parent);
                                root.AddComponent<ObstacleOverride>();
                                engine::GameObject& body =
                                    engine::GameObject::Create("Body", &root.GetTransform());
                                body.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
                                return root;
                            }};
}

// The track's part of the game scene, headless: the run controller with its pool, loaders, coin
// pool, cloud maker, menu manager and daily word, over cell models registered under the
// environment's paths (each named after its path) and an obstacle model for every kind.
struct TrackScene {
    struct Level {
        std::string Tiles = kRoadTiles;
        std::string Segments = kRoadSegments;
        bool CompletedTutorial = true;
    };

    rig::GameRig Game;
    engine::GameObject& Root = engine::GameObject::Create("Track");
    PoolingManager* Pool = nullptr;
    GameCoinManager* Coins = nullptr;
    Clouds* Sky = nullptr;
    DailyTaskManager* Daily = nullptr;
    csVelloway* Track = nullptr;

    TrackScene() : TrackScene(Level{}) {}
    explicit TrackScene(const Level& level, const std::function<void(TrackScene&)>& before = {}) {
        Game.WriteResource("JSON/LevelData/ServerData_tiles.json", level.Tiles);
        Game.WriteResource("JSON/LevelData/ServerData_segments.json", level.Segments);
        SaveData::SetCompletedTutorial(level.CompletedTutorial);
        SpokeEnvironmentManager::Instance().Initialise();
        for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
            engine::Template::Register(entry->Path, rig::NamedTemplate(entry->Path));

        Pool = &Root.AddComponent<PoolingManager>();
        Root.AddComponent<ZQTileLoader>();
        Root.AddComponent<ZQSegmentLoader>();
        Root.AddComponent<NMenuManager>();
        Daily = &Root.AddComponent<DailyTaskManager>();
        Daily->LetterTemplate = rig::NamedTemplate("Letter");
        Sky = &Root.AddComponent<Clouds>();
        Sky->CloudObjects = {rig::NamedTemplate("Cloud")};
        engine::GameObject& coins = engine::GameObject::Create("Coins");
        Coins = &coins.AddComponent<GameCoinManager>();
        Coins->CoinTemplate = rig::NamedTemplate("Coin");
        Coins->SpecialCoinTemplate = rig::NamedTemplate("Special Coin");
        Track = &Root.AddComponent<csVelloway>();
        Track->m_CoinManager = Coins;
        for (std::size_t kind = 0; kind < Track->Obstacles.size(); ++kind)
            Track->Obstacles[kind] = ObstacleModel(fmt::format("Obstacle {}", kind));
        Track->PowerupTemplates = {
            rig::NamedTemplate("Magnet"),      rig::NamedTemplate("Score Multiplier"),
            rig::NamedTemplate("Monthly"),     rig::NamedTemplate("Mystery Box"),
            rig::NamedTemplate("Double Jump"), rig::NamedTemplate("Invincibility")};
        if (before) before(*this);
        Game.Frames();  // the scene starts: the level loads and the start track is laid
    }

    std::vector<std::shared_ptr<stCell>>& Cells() const { return Track->m_cells; }

    // The runner, as the track sees it: on a cell of the list, a share of the way through.
    void StandOn(std::size_t place, float timer) const {
        TempData::PlayerCurrentCell = Cells().at(place);
        TempData::PlayerTimer = timer;
        TempData::PlayerPosition =
            TempData::PlayerCurrentCell->CellPosition + engine::Vec3{0, 0, timer * stCell::kLength};
    }

    // Starts a run and puts the runner on the first cell, as the runner's run start does.
    void StartRun() const {
        Track->StartNewGame();
        StandOn(0, 0.348f);
    }

    // Runs frames of play with the runner moving on at `cellsPerSecond`, cell by cell, as the
    // runner's steps do; each cell passed counts as visited.
    void RunFor(double seconds, float cellsPerSecond = 0.3f) {
        for (double t = 0; t < seconds - 1e-9; t += rig::GameRig::kFrameTime) {
            float timer = TempData::PlayerTimer + float(rig::GameRig::kFrameTime) * cellsPerSecond;
            if (timer >= 1) {
                const auto next = TempData::PlayerCurrentCell->GetNextCell();
                if (next) {
                    timer -= 1;
                    TempData::PlayerCurrentCell = next;
                } else {
                    timer = 1;
                }
            }
            TempData::PlayerCurrentCell->Visited = true;
            TempData::PlayerTimer = timer;
            TempData::PlayerPosition = TempData::PlayerCurrentCell->CellPosition +
                                       engine::Vec3{0, 0, timer * stCell::kLength};
            Game.Frames();
        }
    }

    // The tile names of the cells, in track order; "" for cells without a tile.
    std::vector<std::string> TileNames() const {
        std::vector<std::string> names;
        for (const auto& cell : Cells())
            names.push_back(cell->TileDefinition ? cell->TileDefinition->Name : "");
        return names;
    }

    // The name of a cell's model, or "" for none.
    static std::string ModelName(const stCell& cell) {
        const ZQManagedObject* model = cell.CellModel().get();
        return model ? model->Name() : "";
    }
};

}  // namespace track_test
