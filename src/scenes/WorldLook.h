#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"

namespace scenes::world {

// The models and pictures of the world that no table of the game names: the scene wires them to
// the runner, the rainbow wall, the cloud maker and the dormant traffic.
inline constexpr std::string_view kShadow = "Effects/Shadow";
inline constexpr std::string_view kRainbowShield = "Effects/RainbowShield";
inline constexpr std::string_view kRainbowWall = "Effects/RainbowWall";
inline constexpr std::string_view kBackdrop = "Env/Backdrop";
inline constexpr std::string_view kSpecialCoin = "Powerups/Scamperly/CoinSpecial";
inline constexpr std::string_view kMagnetHelmet = "Powerups/Scamperly/MagnetHelmet";
inline constexpr std::string_view kBasket = "Powerups/Scamperly/Basket";
inline constexpr std::string_view kDumperTruck = "Props/DumperTruck";
inline constexpr std::array<std::string_view, 3> kClouds{"Env/Clouds/Cloud1", "Env/Clouds/Cloud2",
                                                         "Env/Clouds/Cloud3"};
inline constexpr std::array<std::string_view, 3> kTrash{"Props/Trash1", "Props/Trash2",
                                                        "Props/Trash3"};
inline constexpr std::array<std::string_view, 2> kPedestrians{"Props/Pedestrian1",
                                                              "Props/Pedestrian2"};
inline constexpr std::array<std::string_view, 2> kCars{"Props/Car1", "Props/Car2"};

// Particle pictures: soft shapes in white, tinted by each emitter's colours.
inline constexpr std::string_view kSparkleTexture = "Effects/Sparkle";
inline constexpr std::string_view kSmokeTexture = "Effects/Smoke";
inline constexpr std::string_view kDropTexture = "Effects/Drop";

// The air of a run: a pastel sky, two-tone light, and haze that has swallowed the track by the
// distance at which the backdrop stands.
engine::Atmosphere PlayAtmosphere();
// Where the sun stands (Euler degrees of the lighting object): high behind the runner, a little
// to the left, so what faces the play camera is lit.
inline constexpr engine::Vec3 kSunAngles{50, -20, 0};
// The sky as a material, for the run controller's theme pack.
std::shared_ptr<engine::Material> SkyMaterial();

// Builds what a model's nodes ask for in their custom properties: "collider" = "box" with
// "sizeX", "sizeY", "sizeZ" (a box collider of that size around the node), "layer" (the node's
// physics layer), "tag" (the node's tag). Obstacle, cell and pickup templates take their hit
// boxes from their own model this way.
void BuildColliders(engine::GameObject& root);
// The node of a model instance that carries an obstacle's own properties ("obstacleType",
// "defaultAnimation", "defaultHitSound", "smash"), or nullptr.
engine::GameObject* ObstacleInfo(engine::GameObject& root);

// Draws a model in its own colours, without light or haze: the backdrop, which stands where the
// haze has swallowed the track, must keep its hills and clouds.
void PaintFlat(engine::GameObject& root);

// The small effects: one particle set-up each, with the material that draws it.
engine::ParticleSettings CoinSparkle();
engine::ParticleSettings WaterSplash();
engine::ParticleSettings ReviveSmoke();
engine::ParticleSettings RainbowSparkles();
engine::ParticleSettings TrashDust();
engine::ParticleSettings PetSparkles();
std::shared_ptr<engine::Material> ParticleMaterial(std::string_view texture, bool additive);
// An emitter of one of the effects on a new child of `parent`, drawn with `texture`: added to
// what lies behind it as light, or blended where light would vanish on a pale background.
engine::ParticleSystem& Particles(engine::GameObject& parent, std::string name,
                                  engine::ParticleSettings settings, std::string_view texture,
                                  bool additive = true);

}  // namespace scenes::world
