#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "track/LevelTypes.h"
#include "track/ObstacleModels.h"
#include "track/csVelloway.h"

namespace scenes::track {

// The model of each obstacle kind, in the order of the kinds. Each model carries its own hit
// boxes and, on its node "Obstacle", what the obstacle is; the template builds them from there.
using ::kObstacleModels;

// The pickups the track places, by the slot of the run controller's power-up templates.
inline constexpr std::string_view kMagnet = "Powerups/Scamperly/Magnet2";
inline constexpr std::string_view kScoreMultiplier = "Powerups/Scamperly/Double Score";
inline constexpr std::string_view kMonthlyCollectable = "Editor/Powerups/mesh_pickup_slowtime";
inline constexpr std::string_view kMysteryBox = "Powerups/Scamperly/GiftBox";
inline constexpr std::string_view kDoubleJump = "Powerups/Scamperly/Sprint";
inline constexpr std::string_view kInvincibility = "Powerups/Scamperly/Invincibility";
inline constexpr std::string_view kCoin = "Powerups/Scamperly/Coin";
inline constexpr std::string_view kLetter = "Powerups/Scamperly/PetTag";

// A template that builds the model at `path` and then lets `finish` add to it. A model that does
// not load builds an empty object of that name, so the track runs without its looks.
engine::Template ModelTemplate(std::string path,
                               std::function<void(engine::GameObject&)> finish = {});

// An obstacle of the kind: its model with its hit boxes, the override on its root that says
// what it is, and the smash where its model asks for one.
engine::Template ObstacleTemplate(WZObstacleType kind);
csVelloway::VellowayObstacles ObstacleTemplates();
csVelloway::Powerups PowerupTemplates();
// The daily word's tag, with the face that shows its letter.
engine::Template LetterTemplate();

// Registers the cell models under their environment paths, each with its hit boxes.
void RegisterCellModels();

// Every model the track may place, for the scene to load before it is built.
std::vector<std::string> TrackModels();

}  // namespace scenes::track
