/*
 * Assembles a small runner scene and plays it for tests. The constructor sets the global state,
 * registers pet and cell templates, writes the level files and then loads a scene whose objects
 * Build creates. Build also fills the public pointers that the other methods work through, so they
 * need the loaded scene. Boxes, coins and power-ups go into the lists of the cell that CellAt
 * finds, while surfaces stand free in the scene.
 */
#include "runner/support/RunStage.h"

#include <fmt/format.h>

#include "core/DrawingSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "menus/NMenuManager.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/dev/AIController.h"
#include "runner/input/InputManager.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/Gestures.h"
#include "runner/support/TestPet.h"
#include "save/DailyTaskManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "screens/run/MenuResurrection.h"
#include "support/NamedTemplate.h"
#include "track/GameCoinManager.h"
#include "track/ObstacleOverride.h"
#include "track/PoolingManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/SpokeCharacterAssetData.h"
#include "track/SpokeEnvironmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"
#include "track/csVelloway.h"
#include "track/obstacles/WZObstacle.h"
#include "track/scenery/Clouds.h"
#include "track/stCell.h"

namespace runnertest {
namespace {

constexpr float kGroundWidth = 8;  // wider than the three lanes, so no wall bounces a pet

// The tile lists no coins, power-ups or obstacles, which leaves the plain road to what a test
// adds.
const std::string kRoadTiles = R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run"}]})";
const std::string kRoadSegments = R"({"Version": "1", "Segments": [{"Name": "Road Run",
    "Tiles": ["Road", "Road"], "MinSpawnDistance": "0.00", "MaxSpawnDistance": "10.00",
    "TimeUntilNextAllowed": "0.00", "location": ""}]})";

// A cell model: its ground is one box the length of the cell, its top at y = 0.
engine::Template CellModel(const std::string& name) {
    // The name is captured by value because the template keeps this function and calls it after
    // CellModel has returned.
    return engine::Template{name, [name](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& cell = engine::GameObject::Create(name, parent);
                                engine::GameObject& ground =
                                    engine::GameObject::Create("Ground", &cell.GetTransform());
                                ground.SetLayer(GamePlayer::WALKABLE_LAYER);
                                auto& box = ground.AddComponent<engine::BoxCollider>();
                                box.SetSize({kGroundWidth, 1, stCell::kLength});
                                // A box one unit high centred at -0.5 spans -1 to 0, which brings
                                // its top to y = 0.
                                box.SetCenter({0, -0.5f, 0});
                                return cell;
                            }};
}

// An obstacle model: the override on the root, a box collider on a direct child.
engine::Template BoxModel(engine::Vec3 size, int layer, std::string tag) {
    return engine::Template{
        "Box",
        [size, layer, tag = std::move(tag)](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create("Box", parent);
            root.AddComponent<ObstacleOverride>();
            engine::GameObject& body = engine::GameObject::Create("Body", &root.GetTransform());
            // Layer and tag go on the object that holds the collider; set on the root, they would
            // leave the collider's own object at its defaults.
            body.SetLayer(layer);
            body.SetTag(tag);
            body.AddComponent<engine::BoxCollider>().SetSize(size);
            return root;
        }};
}

template <class Screen>
void AddScreen(const char* name) {
    auto& screen = engine::GameObject::Create(name).AddComponent<Screen>();
    auto& panel = engine::GameObject::Create("Panel", &screen.GetTransform());
    // The panel starts hidden, so one found active later was shown during play; Screens marks it
    // with a plus.
    panel.SetActive(false);
    screen.Panel = &panel;
}

}  // namespace

RunStage::RunStage(const Options& stageOptions) : game(stageOptions.Rig), options(stageOptions) {
    DrawingSettings::DetectDimensions();
    SaveData::SetCompletedTutorial(options.TutorialDone);
    // These are process-wide statics that an earlier test may have left in another state, so each
    // stage sets them afresh.
    TempData::GameState = GameState::MainMenu;
    TempData::IsPaused = false;
    for (const std::string_view path : SpokeBikeCharacterModelPaths::Run)
        engine::Template::Register(std::string{path}, TestPet());
    game.WriteResource("JSON/LevelData/ServerData_tiles.json",
                       options.Tiles.empty() ? kRoadTiles : options.Tiles);
    game.WriteResource("JSON/LevelData/ServerData_segments.json",
                       options.Segments.empty() ? kRoadSegments : options.Segments);
    // Initialise has to run before the loop reads AssetData. Each listed path gets a cell model
    // named after the path, so the ground is the same in all of them.
    SpokeEnvironmentManager::Instance().Initialise();
    for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
        engine::Template::Register(entry->Path, CellModel(entry->Path));
    // Built as a scene, so every component wakes before any starts, as in the game.
    engine::SceneManager::Register("RunStage", {{}, [this] { Build(); }});
    engine::World::Instance().LoadNow("RunStage");
    game.Frames();  // the scene starts: the level loads and the start track is laid
    if (options.ClearStartingCoins)
        for (const auto& cell : velloway->m_cells) {
            // A handle may already be empty, hence the check. The list is cleared afterwards so
            // that the cell keeps no handles to destroyed coins.
            for (const engine::Handle<Coin>& coin : cell->m_Coins)
                if (coin) GameCoinManager::m_Instance->DestroyCoin(*coin);
            cell->m_Coins.clear();
        }
}

// Runs as the scene's build step and wires by hand the references between its objects: the track
// gets its coin manager, templates and runner, and the runner its own templates. The SetUp option
// comes last, so it can override any runner field set here.
void RunStage::Build() {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    follow = &cameraObject.AddComponent<csSmoothFollow>();
    input = &engine::GameObject::Create("Input").AddComponent<InputManager>();
    engine::GameObject::Create("Pets").AddComponent<SpokeCharaceBikeManager>();

    // The screens that follow a run, each with its panel, so that a test sees what shows.
    AddScreen<MenuResurrection>("Revive");
    AddScreen<MenuDeath>("End Of Run");
    AddScreen<MenuHighScore>("New Best");
    AddScreen<MenuGiftBox>("Gift Box");
    AddScreen<MenuMegaGiftBox>("Mega Gift Box");

    engine::GameObject& root = engine::GameObject::Create("Track");
    root.AddComponent<PoolingManager>();
    root.AddComponent<ZQTileLoader>();
    root.AddComponent<ZQSegmentLoader>();
    root.AddComponent<NMenuManager>();
    root.AddComponent<DailyTaskManager>().LetterTemplate = rig::NamedTemplate("Letter");
    root.AddComponent<Clouds>().CloudObjects = {rig::NamedTemplate("Cloud")};
    auto& coins = engine::GameObject::Create("Coins").AddComponent<GameCoinManager>();
    coins.CoinTemplate = rig::NamedTemplate("Coin");
    coins.SpecialCoinTemplate = rig::NamedTemplate("Special Coin");
    velloway = &root.AddComponent<csVelloway>();
    velloway->m_CoinManager = &coins;
    // Every obstacle kind gets the same box, 1 wide, 2 high and 1 long, so whichever kind a tile
    // names has a model.
    for (std::size_t kind = 0; kind < velloway->Obstacles.size(); ++kind)
        velloway->Obstacles[kind] = BoxModel({1, 2, 1}, 0, "Untagged");
    // Filled by position, so the templates must stay in this order.
    velloway->PowerupTemplates = {
        rig::NamedTemplate("Magnet"),      rig::NamedTemplate("Score Multiplier"),
        rig::NamedTemplate("Monthly"),     rig::NamedTemplate("Mystery Box"),
        rig::NamedTemplate("Double Jump"), rig::NamedTemplate("Invincibility")};

    auto& runnerObject = engine::GameObject::Create("Runner");
    runner = &runnerObject.AddComponent<GamePlayer>();
    runner->isAI = options.Autopilot;
    runner->BasketTemplate = rig::NamedTemplate("Basket");
    runner->ShadowTemplate = rig::NamedTemplate("Shadow");
    runner->MagnetHelmetTemplate = rig::NamedTemplate("Helmet");
    runner->rainbowMaterial = std::make_shared<engine::Material>();
    velloway->m_GamePlayer = runner;
    if (options.Autopilot) runnerObject.AddComponent<AIController>().AIPlayer = runner;
    if (options.SetUp) options.SetUp(*runner);
}

void RunStage::StartRun() {
    velloway->StartNewGame();
    TempData::IsPaused = false;  // the heads-up display opens unpaused
}

void RunStage::StartRunning() {
    StartRun();
    game.RunUntil([] { return !TempData::InCutscene; });
    // The pet waits short of zero, at z = -5.89 in RunSpeedTest.cpp, so running to 0 takes it
    // clear of that line.
    RunTo(0);
}

void RunStage::EndRun() {
    velloway->EndGame();
    TempData::GameState = GameState::MainMenu;
}

bool RunStage::RunTo(float z, double timeout) {
    // The wait ends on the first frame at or past z, so the pet can stand a little beyond it.
    return game.RunUntil([&] { return PetPosition().z >= z; }, timeout);
}

stCell& RunStage::CellAt(float z) const {
    // A cell covers half its length on both sides of its position. Both bounds count, so a point
    // on a seam goes to whichever cell comes first in the list.
    for (const auto& cell : velloway->m_cells)
        if (std::abs(z - cell->CellPosition.z) <= stCell::kLength / 2) return *cell;
    throw std::logic_error(fmt::format("no cell is placed under z = {}", z));
}

engine::GameObject& RunStage::AddBox(engine::Vec3 centre, engine::Vec3 size, int layer,
                                     std::string tag) {
    stCell& cell = CellAt(centre.z);
    // A deque keeps references to its elements valid as it grows at the end, so the boxes added
    // earlier keep their definitions; a vector could move them.
    WZObstacleDefinition& definition = m_Obstacles.emplace_back();
    // Nodes are relative to the cell: a centre at z = 43 on a cell placed at z = 40 is stored as
    // 3.
    definition.PositionNodes = {centre - cell.CellPosition};
    auto model = PoolingManager::Create(BoxModel(size, layer, std::move(tag)));
    engine::GameObject& root = *model->SceneObject();
    cell.m_ObstacleList.push_back(std::make_unique<WZObstacle>(model, definition, cell));
    return root;
}

engine::GameObject& RunStage::AddSurface(engine::Vec3 centre, engine::Vec3 size, std::string tag,
                                         engine::Vec3 eulerDegrees) {
    // Unlike a box, a surface is put in no cell's list and is placed in world coordinates, so it
    // is not tied to the life of a cell.
    auto& surface = engine::GameObject::Create("Surface");
    surface.SetLayer(GamePlayer::WALKABLE_LAYER);
    surface.SetTag(std::move(tag));
    surface.GetTransform().SetPosition(centre);
    surface.GetTransform().SetEulerAngles(eulerDegrees);
    surface.AddComponent<engine::BoxCollider>().SetSize(size);
    return surface;
}

Coin& RunStage::AddCoin(engine::Vec3 position) {
    Coin& coin = *GameCoinManager::m_Instance->SpawnCoin(position);
    // The cell under the coin gets a handle to it, as it has for the coins of the start track.
    CellAt(position.z).m_Coins.emplace_back(&coin);
    return coin;
}

PowerUpObject& RunStage::AddPowerUp(PowerUpType type, engine::Vec3 position) {
    static const engine::Template model = rig::NamedTemplate("PowerUp");
    return CellAt(position.z).PowerUps.emplace_back(PoolingManager::Create(model, position), type);
}

engine::Vec3 RunStage::PetPosition() const {
    // With no pet the answer is the origin, which a caller cannot tell from a pet standing there.
    const engine::Transform* pet = runner->PlayerTransform();
    return pet ? pet->Position() : engine::Vec3{0};
}

std::vector<std::string> RunStage::Screens() const {
    std::vector<std::string> names;
    // Handles whose screen is gone are skipped. A stacked end screen reads "End Of Run+" while its
    // panel shows and "End Of Run" while it is hidden.
    for (const engine::Handle<IMenu>& screen : NMenuManager::Manager->MenuStack)
        if (screen) names.push_back(screen->Owner().Name() + (screen->IsPanelShowing() ? "+" : ""));
    return names;
}

PlayerMovement& RunStage::Movement() const { return *runner->playerMovement; }

void RunStage::Swipe(Swipe::SwipeDirection direction) { SwipeOnScreen(game, direction); }

void RunStage::DoubleTap() {
    game.PressKey(engine::Key::Space);
    game.Frames(2);  // the two taps take four frames
}

}  // namespace runnertest
