#include "scenes/MainScene.h"

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/Canvas.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "save/DailyTaskManager.h"
#include "scenes/RunnerLook.h"
#include "scenes/SoundBoard.h"
#include "scenes/TrackLook.h"
#include "scenes/WorldLook.h"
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

// Behind the pet at the start line, a little above it, looking down the track.
constexpr engine::Vec3 kCameraAt{0, 1.89f, -9.67848f};
constexpr engine::Vec3 kCameraAngles{12.54398f, 0, 0};
constexpr float kFieldOfView = 45;
// Far enough for the six cells ahead; the haze has swallowed them by then.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 260;

std::vector<engine::Template> Templates(std::span<const std::string_view> paths,
                                        std::function<void(GameObject&)> finish = {}) {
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

GameObject& BuildCamera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition(kCameraAt);
    eye.GetTransform().SetEulerAngles(kCameraAngles);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetClipPlanes(kNearClip, kFarClip);
    camera.SetCullingMask(engine::Camera::kEverything & ~(1u << engine::ui::kLayer));
    eye.AddComponent<engine::AudioSource>();  // the music plays here
    eye.AddComponent<engine::AudioListener>();
    return eye;
}

void BuildSound() {
    GameObject& sound = GameObject::Create("Sound");
    sound.AddComponent<engine::AudioSource>();  // one-shots
    sound.AddComponent<engine::AudioSource>();  // the coin, whose pitch climbs
    auto& player = sound.AddComponent<AudioManager>();
    auto& board = sound.AddComponent<GameAudioController>();
    WireSoundBoard(board, player);
}

void BuildMenus() {
    GameObject& menus = GameObject::Create("Menus");
    menus.AddComponent<NMenuManager>();
    menus.AddComponent<DailyTaskManager>().LetterTemplate = track::LetterTemplate();
    GameObject& pets = GameObject::Create("Pets");
    pets.AddComponent<SpokeCharaceBikeManager>();
    pets.AddComponent<PetTitleCharacterManager>();
}

engine::ParticleSystem& Particles(GameObject& parent, std::string name,
                                  engine::ParticleSettings settings, std::string_view texture) {
    GameObject& holder = GameObject::Create(std::move(name), &parent.GetTransform());
    auto& particles = holder.AddComponent<engine::ParticleSystem>();
    particles.SetSettings(std::move(settings));
    particles.SetMaterial(world::ParticleMaterial(texture, true));
    return particles;
}

RainbowWall& BuildRainbow() {
    GameObject& wall = GameObject::Create("Rainbow Wall");
    auto& rainbow = wall.AddComponent<RainbowWall>();
    GameObject& arc =
        track::ModelTemplate(std::string{world::kRainbowWall}).Instantiate(&wall.GetTransform());
    rainbow.rainbow = &arc;
    rainbow.particles =
        &Particles(wall, "Sparkles", world::RainbowSparkles(), world::kSparkleTexture);
    wall.SetActive(false);  // until a coin sprint shows it
    return rainbow;
}

GameCoinManager& BuildCoins() {
    GameObject& coins = GameObject::Create("Coins");
    auto& pool = coins.AddComponent<GameCoinManager>();
    pool.CoinTemplate = track::ModelTemplate(std::string{track::kCoin});
    pool.SpecialCoinTemplate = track::ModelTemplate(std::string{world::kSpecialCoin});
    return pool;
}

csVelloway& BuildTrack() {
    GameObject& holder = GameObject::Create("Track");
    holder.AddComponent<TrackManager>();
    holder.AddComponent<PoolingManager>();
    holder.AddComponent<ZQTileLoader>();
    holder.AddComponent<ZQSegmentLoader>();
    holder.AddComponent<Clouds>().CloudObjects = Templates(world::kClouds);

    auto& dumper = holder.AddComponent<WZTrashDumperManager>();
    dumper.DumperTemplate = track::ModelTemplate(std::string{world::kDumperTruck});
    dumper.TrashItemTemplates = Templates(world::kTrash, world::BuildColliders);
    dumper.DustParticles = &Particles(holder, "Dust", world::TrashDust(), world::kSmokeTexture);
    auto& walkers = holder.AddComponent<ChavManager>();
    walkers.ChavTemplates = Templates(world::kPedestrians);
    walkers.ShadowTemplate = track::ModelTemplate(std::string{world::kShadow});

    GameCoinManager& coins = BuildCoins();
    RainbowWall& rainbow = BuildRainbow();
    // Last, so everything it starts with has woken before it starts.
    auto& controller = GameObject::Create("Run Controller").AddComponent<csVelloway>();
    controller.HollywoodPack.Sky = world::PlayAtmosphere();
    controller.PowerupTemplates = track::PowerupTemplates();
    controller.Obstacles = track::ObstacleTemplates();
    controller.m_CoinManager = &coins;
    controller.RainbowObject = &rainbow;
    return controller;
}

}  // namespace

engine::SceneRecipe MainScene() {
    track::RegisterCellModels();
    runner::RegisterPetModels();
    return {.Preload = track::TrackModels(), .Build = [] {
                BuildAir();
                GameObject& camera = BuildCamera();
                BuildSound();
                BuildMenus();
                GamePlayer& pet = runner::BuildRunner(camera);
                BuildTrack().m_GamePlayer = &pet;
            }};
}

}  // namespace scenes
