/*
 * Runs the real main scene for tests, from the level data and saved settings to touches on the
 * screen. The constructor writes the level and the settings, then loads the scene; the other
 * methods reach the track, the menus and the runner through their static pointers, so they need
 * that loaded scene. Time passes only when the rig runs frames. Swipes and taps go in as screen
 * input through the rig, while Play and BackToTitle call the menus directly.
 */
#include "scenes/support/RealRun.h"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Interactive.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "services/AgeVerificationMenu.h"
#include "track/csVelloway.h"
#include "track/obstacles/WZObstacle.h"
#include "track/stCell.h"

namespace scenes_test {
namespace {

// The segments below name this tile, so the two strings must agree on "Road".
const std::string kRoadTiles = R"({"Tiles": [{"Name": "Road", "Type": "Run"}]})";
const std::string kRoadSegments = R"({"Segments": [{"Name": "Road Run", "Tiles": ["Road", "Road"],
    "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})";

// Obstacles placed by a test stand on their own definitions, which must outlive them.
std::deque<WZObstacleDefinition>& Definitions() {
    // A deque leaves its elements in place when one is added at the end, where a vector would move
    // them and break references held by earlier obstacles. Being static, it also outlasts the
    // scene of each test.
    static std::deque<WZObstacleDefinition> definitions;
    return definitions;
}

}  // namespace

// The rig is built first because the level is written through it. Level, settings and scene
// registration all come before LoadNow, so the scene finds them as it opens.
RealRun::RealRun(const Options& options) : Game(options.Rig) {
    if (!options.ShippedLevel) WriteLevel(options);
    SaveData::SetCompletedTutorial(options.TutorialDone);
    // Without AgeSet nothing is written, so a value already in the store stays as it is.
    if (options.AgeSet) platform::PreferenceStore::Shared().SetInt(AgeVerificationMenu::kAgeSet, 1);
    scenes::RegisterAll();
    engine::World::Instance().LoadNow(scenes::kMainScene);
    Game.Frames(2);
}

void RealRun::WriteLevel(const Options& options) {
    // Tiles and segments fall back separately: a test that gives only tiles must still define
    // "Road", which the default segment asks for.
    Game.WriteResource("JSON/LevelData/ServerData_tiles.json",
                       options.Tiles.empty() ? kRoadTiles : options.Tiles);
    Game.WriteResource("JSON/LevelData/ServerData_segments.json",
                       options.Segments.empty() ? kRoadSegments : options.Segments);
}

csVelloway& RealRun::Track() const { return *csVelloway::Instance; }

void RealRun::Play() { NMenuManager::Manager->PlayGame(); }

void RealRun::PlayRunning() {
    Play();
    Game.RunUntil([] { return !TempData::InCutscene; });
}

void RealRun::BackToTitle() {
    // As the pause screen's way home: the run is dropped whatever state it is in.
    TempData::ResetData();
    Runner().KillPlayer(true, nullptr, false);
    NMenuManager::Manager->EndGame();
}

bool RealRun::RunTo(float z, double timeout) {
    // The wait ends on arrival or on death, so the distance is tested again. With z = 50 and a pet
    // that dies at 30, the wait succeeds but the answer is false.
    return Game.RunUntil([&] { return Pet().z >= z || !Alive(); }, timeout) && Pet().z >= z;
}

engine::Vec3 RealRun::Pet() const {
    const engine::Transform* pet = Runner().PlayerTransform();
    return pet ? pet->Position() : engine::Vec3{0};
}

void SwipeFromTheMiddle(rig::GameRig& game, Swipe::SwipeDirection direction) {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    constexpr float kReach = 200;  // pixels: far past the swipe threshold in the first move
    // Indexed by the value of the direction, so the rows must keep the order of the enum: +y, -y,
    // -x, +x. On a 720 by 1280 screen, value 2 drags from (360, 640) to (160, 640).
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

void RealRun::Swipe(Swipe::SwipeDirection direction) { SwipeFromTheMiddle(Game, direction); }
void RealRun::TapOn(const engine::ui::Interactive& item) {
    namespace ui = engine::ui;
    ui::Canvas* canvas = engine::FindObjectOfType<ui::Canvas>();
    ASSERT_NE(canvas, nullptr) << "the scene has no interface";
    // The centre goes from the item's own space to the world, then into the canvas, where ItemAt
    // can be asked what lies there, and last to screen pixels for the tap. An item without a
    // rectangle is touched at its origin.
    const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
    const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
    const engine::Vec2 inCanvas{canvas->GetTransform().InverseTransformPoint(
        item.GetTransform().TransformPoint({middle, 0}))};
    const ui::Interactive* top = canvas->ItemAt(inCanvas);
    // An EXPECT, so the test fails but the tap is still sent to that place.
    EXPECT_EQ(top, &item) << item.Owner().Name() << " is covered by "
                          << (top ? top->Owner().Name() : "nothing");
    Game.Tap(canvas->CanvasToScreen(inCanvas));
}

void RealRun::TapOn(const engine::Component& component) {
    const auto* item = component.Owner().GetComponent<engine::ui::Interactive>();
    ASSERT_NE(item, nullptr) << component.Owner().Name() << " takes no touches";
    // The argument is an Interactive, so this picks the overload above and does not call itself.
    TapOn(*item);
}

stCell& RealRun::CellAt(float z) const {
    for (const auto& cell : Track().m_cells)
        if (std::abs(z - cell->CellPosition.z) <= stCell::kLength / 2) return *cell;
    throw std::logic_error(fmt::format("no cell is placed under z = {}", z));
}

WZObstacle& RealRun::PlaceObstacle(WZObstacleType kind, engine::Vec3 at) {
    stCell& cell = CellAt(at.z);
    WZObstacleDefinition& definition = Definitions().emplace_back();
    definition.Type = kind;
    // Nodes are relative to the cell: a place at z = 45 on a cell at z = 40 is stored as 5.
    definition.PositionNodes = {at - cell.CellPosition};
    cell.m_ObstacleList.push_back(
        std::make_unique<WZObstacle>(Track().CreateMeshForObstacleType(kind), definition, cell));
    // The cell owns the obstacle, so the reference is good only while the cell keeps it in its
    // list.
    return *cell.m_ObstacleList.back();
}

}  // namespace scenes_test
