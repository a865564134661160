#include "runner/support/RunStage.h"

#include "core/DrawingSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "menus/NMenuManager.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/input/InputManager.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/TestPet.h"
#include "runner/support/TrackStandIn.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/Coin.h"
#include "track/GameCoinManager.h"
#include "track/PoolingManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace runnertest {
namespace {

// The run controller's frame, as far as the runner is concerned: its step while a run plays.
class RunLoop final : public engine::Component {
protected:
    void Update() override {
        GamePlayer* runner = GamePlayer::m_GamePlayer.Get();
        if (runner && TempData::GameState == GameState::Playing && !TempData::IsPaused)
            runner->OnUpdate();
    }
};

constexpr float kGroundWidth = 8;

engine::Template Named(const char* name) {
    return engine::Template{name, [name](engine::Transform* parent) -> engine::GameObject& {
                                return engine::GameObject::Create(name, parent);
                            }};
}

}  // namespace

RunStage::RunStage(Options stageOptions) : game(stageOptions.Rig), options(stageOptions) {
    DrawingSettings::DetectDimensions();
    SaveData::SetCompletedTutorial(options.TutorialDone);
    TempData::GameState = GameState::MainMenu;
    TempData::IsPaused = false;
    SetStandInPet(TestPet());
    // Built as a scene, so every component wakes before any starts, as in the game.
    engine::SceneManager::Register("RunStage", {{}, [this] { Build(); }});
    engine::World::Instance().LoadNow("RunStage");
    game.Frames();
}

void RunStage::Build() {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    follow = &cameraObject.AddComponent<csSmoothFollow>();

    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    input = &engine::GameObject::Create("Input").AddComponent<InputManager>();
    GameCoinManager::m_Instance =
        &engine::GameObject::Create("Coins").AddComponent<GameCoinManager>();
    engine::GameObject::Create("Pets").AddComponent<SpokeCharaceBikeManager>();
    engine::GameObject::Create("Menus").AddComponent<NMenuManager>();

    auto& track = engine::GameObject::Create("Track");
    velloway = &track.AddComponent<csVelloway>();
    csVelloway::Instance = velloway;
    StandInCells().clear();
    for (int i = 0; i < options.Cells; ++i) {
        auto cell = std::make_shared<stCell>();
        cell->CellPosition = {0, 0, GamePlayer::kCellLength * float(i)};
        cell->TileDefinition = ZQTile::StraightEmpty();
        StandInCells().push_back(cell);
        velloway->m_cells.push_back(cell);
        AddSurface(cell->CellPosition + engine::Vec3{0, -0.5f, 0},
                   {kGroundWidth, 1, GamePlayer::kCellLength});
    }

    auto& runnerObject = engine::GameObject::Create("Runner");
    runner = &runnerObject.AddComponent<GamePlayer>();
    runner->isAI = options.Autopilot;
    runner->BasketTemplate = Named("Basket");
    runner->ShadowTemplate = Named("Shadow");
    runner->MagnetHelmetTemplate = Named("Helmet");
    runner->rainbowMaterial = std::make_shared<engine::Material>();
    runnerObject.AddComponent<RunLoop>();
}

void RunStage::StartRun() {
    TempData::ResetData();
    runner->CreatePlayer();
    TempData::GameState = GameState::Playing;
    TempData::IsPaused = false;
}

void RunStage::StartRunning() {
    StartRun();
    game.RunUntil([] { return !TempData::InCutscene; });
    RunTo(0);
}

PlayerMovement& RunStage::Movement() const { return *runner->playerMovement; }

bool RunStage::RunTo(float z, double timeout) {
    return game.RunUntil([&] { return PetPosition().z >= z; }, timeout);
}

engine::GameObject& RunStage::AddBox(engine::Vec3 centre, engine::Vec3 size, int layer,
                                     std::string tag) {
    auto& obstacle = engine::GameObject::Create("Obstacle");
    obstacle.GetTransform().SetPosition(centre);
    auto& body = engine::GameObject::Create("Body", &obstacle.GetTransform());
    body.SetLayer(layer);
    body.SetTag(std::move(tag));
    body.AddComponent<engine::BoxCollider>().SetSize(size);
    return obstacle;
}

engine::GameObject& RunStage::AddSurface(engine::Vec3 centre, engine::Vec3 size, std::string tag,
                                         engine::Vec3 eulerDegrees) {
    auto& surface = engine::GameObject::Create("Surface");
    surface.SetLayer(GamePlayer::WALKABLE_LAYER);
    surface.SetTag(std::move(tag));
    surface.GetTransform().SetPosition(centre);
    surface.GetTransform().SetEulerAngles(eulerDegrees);
    surface.AddComponent<engine::BoxCollider>().SetSize(size);
    return surface;
}

Coin& RunStage::AddCoin(int cellIndex, engine::Vec3 position) {
    auto& object = engine::GameObject::Create("Coin");
    object.GetTransform().SetPosition(position);
    Coin& coin = object.AddComponent<Coin>();
    coin.Position = position;
    coin.IsActive = true;
    StandInCells()[std::size_t(cellIndex)]->m_Coins.push_back(&coin);
    return coin;
}

PowerUpObject& RunStage::AddPowerUp(int cellIndex, PowerUpType type, engine::Vec3 position) {
    static const engine::Template model = Named("PowerUp");
    stCell& cell = *StandInCells()[std::size_t(cellIndex)];
    return cell.PowerUps.emplace_back(PoolingManager::Create(model, position), type);
}

void RunStage::NameTile(int cellIndex, std::string name) {
    auto tile = std::make_shared<ZQTile>();
    tile->Name = std::move(name);
    StandInCells()[std::size_t(cellIndex)]->TileDefinition = std::move(tile);
}

engine::Vec3 RunStage::PetPosition() const {
    const engine::Transform* pet = runner->PlayerTransform();
    return pet ? pet->Position() : engine::Vec3{0};
}

void RunStage::Swipe(Swipe::SwipeDirection direction) {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    constexpr float kReach = 200;  // pixels: far past the swipe threshold in the first move
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

void RunStage::DoubleTap() {
    game.PressKey(engine::Key::Space);
    game.Frames(2);  // the two taps take four frames
}

}  // namespace runnertest
