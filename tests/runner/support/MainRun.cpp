/*
 * Drives the game's real main scene for tests. The constructor prepares the level's two files and
 * the tutorial flag before it loads the scene, and Play and EndRun then go through the menu
 * manager. Obstacles and power-ups are added to the lists of the track cell that CellAt finds, so
 * the point they are placed at must lie on a cell already laid.
 */
#include "runner/support/MainRun.h"

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "menus/NMenuManager.h"
#include "runner/motion/PlayerMovement.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "track/PoolingManager.h"
#include "track/csVelloway.h"
#include "track/obstacles/WZObstacle.h"
#include "track/stCell.h"

namespace runnertest {

// Doubled braces are how fmt writes a literal brace; the single pair takes the tile's name.
std::string OneTileSegments(std::string_view tile) {
    return fmt::format(R"({{"Version": "1", "Segments": [{{"Name": "Only", "Tiles": ["{}"],
        "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0",
        "location": ""}}]}})",
                       tile);
}

MainRun::MainRun(Options options) : game(options.Rig) {
    game.WriteResource("JSON/LevelData/ServerData_tiles.json", options.Tiles);
    game.WriteResource("JSON/LevelData/ServerData_segments.json", options.Segments);
    SaveData::SetCompletedTutorial(options.TutorialDone);
    scenes::RegisterAll();
    engine::World::Instance().LoadNow(scenes::kMainScene);
    game.Frames(2);
}

void MainRun::Play() {
    NMenuManager::Manager->PlayGame();
    game.RunUntil([] { return !TempData::InCutscene; });
}

bool MainRun::RunTo(float z, double timeout) {
    return game.RunUntil([&] { return PetPosition().z >= z; }, timeout);
}

void MainRun::Swipe(Swipe::SwipeDirection direction) {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    constexpr float kReach = 200;  // pixels: far past the swipe threshold in the first move
    // Indexed by the direction's enum value, so the rows must keep the enum's order.
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

void MainRun::EndRun() {
    if (Alive()) {
        // The run's data is reset before the pet is killed, so the kill and the EndGame after it
        // see reset data. A lost run skips the reset and goes on to the death menu with its
        // totals.
        TempData::ResetData();
        Runner().KillPlayer(true, nullptr, false);
    } else {
        Runner().SendToDeathMenu();
    }
    NMenuManager::Manager->EndGame();
}

stCell& MainRun::CellAt(float z) const {
    for (const auto& cell : Track().m_cells)
        if (std::abs(z - cell->CellPosition.z) <= stCell::kLength / 2) return *cell;
    throw std::logic_error(fmt::format("no cell is placed under z = {}", z));
}

engine::GameObject& MainRun::AddObstacle(WZObstacleType kind, engine::Vec3 at) {
    stCell& cell = CellAt(at.z);
    // The definition lives in the deque, which never moves its elements when it grows at the end,
    // so earlier obstacles can go on referring to theirs.
    WZObstacleDefinition& definition = m_Obstacles.emplace_back();
    definition.Type = kind;
    // Taking off the cell's position turns a point of the track into the cell's own coordinates.
    // AddPowerUp passes its point on unchanged.
    definition.PositionNodes = {at - cell.CellPosition};
    auto model = PoolingManager::Create(Track().Obstacles[std::size_t(kind)]);
    engine::GameObject& root = *model->SceneObject();
    cell.m_ObstacleList.push_back(std::make_unique<WZObstacle>(model, definition, cell));
    return root;
}

void MainRun::AddPowerUp(PowerUpType kind, engine::Vec3 at) {
    const engine::Template* model = Track().GetPowerupObject(kind);
    CellAt(at.z).PowerUps.emplace_back(PoolingManager::Create(*model, at), kind);
}

GamePlayer& MainRun::Runner() const { return *GamePlayer::m_GamePlayer; }
csVelloway& MainRun::Track() const { return *csVelloway::Instance; }
PlayerMovement& MainRun::Movement() const { return *Runner().playerMovement; }

engine::Vec3 MainRun::PetPosition() const {
    const engine::Transform* pet = Runner().PlayerTransform();
    return pet ? pet->Position() : engine::Vec3{0};
}

}  // namespace runnertest
