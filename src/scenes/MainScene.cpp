#include "scenes/MainScene.h"

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/anim/Model.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/Canvas.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/input/InputManager.h"
#include "runner/motion/AnimationSpeedController.h"
#include "save/DailyTaskManager.h"
#include "scenes/PetCatalogue.h"
#include "scenes/PetTemplates.h"
#include "scenes/SoundBoard.h"
#include "scenes/TrackLook.h"
#include "scenes/WorldLook.h"
#include "scenes/screens/Interface.h"
#include "track/GameCoinManager.h"
#include "track/PetTitleCharacterManager.h"
#include "track/PoolingManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"
#include "track/csVelloway.h"
#include "track/dev/TrackManager.h"
#include "track/obstacles/RainbowWall.h"
#include "track/obstacles/WZTrashDumperManager.h"
#include "track/scenery/ChavManager.h"
#include "track/scenery/Clouds.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kFieldOfView = 45;
// Far enough for the six cells ahead; the haze has swallowed them by then.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 260;

std::vector<engine::Template> Templates(std::span<const std::string_view> paths,
                                        const std::function<void(GameObject&)>& finish = {}) {
    std::vector<engine::Template> templates;
    for (std::string_view path : paths)
        templates.push_back(track::ModelTemplate(std::string{path}, finish));
    return templates;
}

void BuildAir() {
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles(world::kSunAngles);
    sun.AddComponent<engine::SceneLighting>().SetSettings(world::PlayAtmosphere());
}

engine::AudioListener& BuildCamera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    // The title's pose, across the start tile; the run's follow rig takes over at a run's start.
    CutsceneCameraTransform::WZR2_MAINMENU.ApplyTo(eye.GetTransform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetClipPlanes(kNearClip, kFarClip);
    camera.SetCullingMask(engine::Camera::kEverything & ~(1u << engine::ui::kLayer));
    eye.AddComponent<engine::AudioSource>();  // the music plays here
    auto& listener = eye.AddComponent<engine::AudioListener>();
    eye.AddComponent<csSmoothFollow>();
    return listener;
}

void BuildSound() {
    GameObject& sound = GameObject::Create("Sound");
    sound.AddComponent<engine::AudioSource>();  // one-shots
    sound.AddComponent<engine::AudioSource>();  // the coin, whose pitch climbs
    auto& player = sound.AddComponent<AudioManager>();
    auto& board = sound.AddComponent<GameAudioController>();
    WireSoundBoard(board, player);
}

// The screens, the menu manager that shows them, and the daily word beside it.
void BuildMenus() {
    GameObject& daily = GameObject::Create("Daily Word");
    daily.AddComponent<DailyTaskManager>().LetterTemplate = track::LetterTemplate();
    GameObject& pets = GameObject::Create("Pets");
    pets.AddComponent<SpokeCharaceBikeManager>();
    pets.AddComponent<PetTitleCharacterManager>();
}

RainbowWall& BuildRainbow() {
    GameObject& wall = GameObject::Create("Rainbow Wall");
    auto& rainbow = wall.AddComponent<RainbowWall>();
    GameObject& arc =
        track::ModelTemplate(std::string{world::kRainbowWall}).Instantiate(&wall.GetTransform());
    rainbow.rainbow = &arc;
    rainbow.particles =
        &world::Particles(wall, "Sparkles", world::RainbowSparkles(), world::kSparkleTexture);
    wall.SetActive(false);  // until a coin sprint shows it
    return rainbow;
}

GameCoinManager& BuildCoins() {
    GameObject& coins = GameObject::Create("Coins");
    auto& pool = coins.AddComponent<GameCoinManager>();
    // On the coins' own layer, which the run's camera leaves undrawn close to its lens.
    const auto onCoinLayer = [](GameObject& coin) {
        coin.SetLayerRecursively(GamePlayer::COIN_LAYER);
    };
    pool.CoinTemplate = track::ModelTemplate(std::string{track::kCoin}, onCoinLayer);
    pool.SpecialCoinTemplate = track::ModelTemplate(std::string{world::kSpecialCoin}, onCoinLayer);
    return pool;
}

// The pet's shield: a bubble of rainbow light that every run model wears, faded in and out by
// the runner through one shared material.
std::shared_ptr<engine::Material> ShieldMaterial() {
    static std::shared_ptr<engine::Material> shield = [] {
        const auto bubble = engine::Resources::Load<engine::Model>(world::kRainbowShield);
        if (!bubble || bubble->Data().Meshes.empty()) return std::make_shared<engine::Material>();
        return std::make_shared<engine::Material>(*bubble->Data().Meshes.front().Materials.front());
    }();
    return shield;
}

GamePlayer& BuildRunner() {
    GameObject& holder = GameObject::Create("Runner");
    auto& runner = holder.AddComponent<GamePlayer>();
    runner.BasketTemplate = track::ModelTemplate(std::string{world::kBasket});
    runner.MagnetHelmetTemplate = track::ModelTemplate(std::string{kMagnetHelmetModel});
    runner.ShadowTemplate = track::ModelTemplate(std::string{world::kShadow});
    runner.rainbowMaterial = ShieldMaterial();
    runner.CoinParticles =
        &world::Particles(holder, "Coin Sparkle", world::CoinSparkle(), world::kSparkleTexture);
    runner.SplashParticles = {
        &world::Particles(holder, "Splash", world::WaterSplash(), world::kDropTexture)};
    runner.m_Smoke =
        &world::Particles(holder, "Revive Smoke", world::ReviveSmoke(), world::kSmokeTexture);
    GameObject& backdrop = track::ModelTemplate(std::string{world::kBackdrop}).Instantiate();
    world::PaintFlat(backdrop);
    runner.backPlane = &backdrop;
    DressRunnerCatalogue(runner);
    return runner;
}

void BuildTrack() {
    GameObject& holder = GameObject::Create("Track");
    holder.AddComponent<TrackManager>();
    holder.AddComponent<PoolingManager>();
    holder.AddComponent<ZQTileLoader>();
    holder.AddComponent<ZQSegmentLoader>();
    holder.AddComponent<Clouds>().CloudObjects = Templates(world::kClouds);

    auto& dumper = holder.AddComponent<WZTrashDumperManager>();
    dumper.DumperTemplate = track::ModelTemplate(std::string{world::kDumperTruck});
    dumper.TrashItemTemplates = Templates(world::kTrash, world::BuildColliders);
    dumper.DustParticles =
        &world::Particles(holder, "Dust", world::TrashDust(), world::kSmokeTexture);
    auto& walkers = holder.AddComponent<ChavManager>();
    walkers.ChavTemplates = Templates(world::kPedestrians);
    walkers.ShadowTemplate = track::ModelTemplate(std::string{world::kShadow});

    GameCoinManager& coins = BuildCoins();
    RainbowWall& rainbow = BuildRainbow();
    // Touches are read before the run controller steps the runner, so a swipe turns the pet in
    // the frame in which it is made.
    GameObject::Create("Input").AddComponent<InputManager>();
    // Last, so everything it starts with has woken before it starts.
    auto& controller = GameObject::Create("Run Controller").AddComponent<csVelloway>();
    controller.HollywoodPack.Sky = world::PlayAtmosphere();
    controller.PowerupTemplates = track::PowerupTemplates();
    controller.Obstacles = track::ObstacleTemplates();
    controller.m_CoinManager = &coins;
    controller.RainbowObject = &rainbow;
    controller.m_GamePlayer = &BuildRunner();
    // After the run controller, so it has the last word on the clips' speeds in a frame: it
    // freezes the pet, the birds and the pickups under the pause screen, and slows them with
    // the tutorial's slow-downs, down to a standstill where the runner waits.
    GameObject::Create("Animation Speed").AddComponent<AnimationSpeedController>();
}

}  // namespace

engine::SceneRecipe MainScene() {
    track::RegisterCellModels();
    RegisterPetModels(ShieldMaterial);
    return {.Preload = track::TrackModels(), .Build = [] {
                BuildAir();
                engine::AudioListener& listener = BuildCamera();
                BuildSound();
                BuildMenus();
                BuildTrack();
                // After the track: the title stands on the start tile the run controller lays.
                BuildInterface().Menus->lowPassFilter = &listener;
            }};
}

}  // namespace scenes
