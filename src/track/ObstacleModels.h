#pragma once

#include <array>
#include <string_view>

#include "track/LevelTypes.h"

// The model of each obstacle kind, in the order of the kinds: what the track places and what the
// level editor shows.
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
