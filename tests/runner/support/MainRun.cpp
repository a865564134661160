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
#include "track/csVelloway.h"

namespace runnertest {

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
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

GamePlayer& MainRun::Runner() const { return *GamePlayer::m_GamePlayer; }
csVelloway& MainRun::Track() const { return *csVelloway::Instance; }
PlayerMovement& MainRun::Movement() const { return *Runner().playerMovement; }

engine::Vec3 MainRun::PetPosition() const {
    const engine::Transform* pet = Runner().PlayerTransform();
    return pet ? pet->Position() : engine::Vec3{0};
}

}  // namespace runnertest
