#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "track/LevelTypes.h"
#include "track/csVelloway.h"

namespace scenes::track {

// The model of each obstacle kind, in the order of the kinds. Each model carries its own hit
// boxes and, on its node "Obstacle", what the obstacle is; the template builds them from there.
inline constexpr std::array<std::string_view, kObstacleTypeCount> kObstacleModels{
    "Obstacles/Scamperly/Pet_Barricade",
    "Obstacles/Scamperly/Pet_Bench",
    "Obstacles/Scamperly/Pet_FlyingBirds",
    "Obstacles/Scamperly/Pet_Hydrant",
    "Obstacles/Scamperly/Pet_Pond",
    "Obstacles/Scamperly/Pet_PostBox",
    "Obstacles/Scamperly/Pet_TeleophoneLine",
    "Obstacles/Scamperly/Pet_TrashCan",
    "Obstacles/Scamperly/Pet_Tree",
    "Obstacles/Scamperly/Pet_TreeBranch",
    "Obstacles/Scamperly/Pet_TreeBranchFlipped",
    "Obstacles/Scamperly/Pet_WoodenLog",
    "Obstacles/Scamperly/Pet_Bunting",
    "Obstacles/Scamperly/Pet_BirdNest",
    "Obstacles/Scamperly/Pet_Ramp",
    "Obstacles/Scamperly/Pet_Tunnel",
    "Obstacles/Scamperly/Pet_Hoop",
    "Obstacles/Scamperly/Pet_DuckSign",
    "Obstacles/Scamperly/Pet_Slide",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueLong",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueLongDown",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueLongPlatform",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueLongUp",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueSmall",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueSmallDown",
    "Obstacles/Scamperly/Ramps/Pet_RampBlueSmallUp",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkLong",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkLongDown",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkLongPlatform",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkLongUp",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkSmall",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkSmallDown",
    "Obstacles/Scamperly/Ramps/Pet_RampPinkSmallUp",
};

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
