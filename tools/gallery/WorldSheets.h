#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gallery/ContactSheet.h"

namespace tools {

// The world's models seen through the game's own renderer: every area and area change from the
// play camera, the start tiles from the title and options cameras too, every obstacle with its
// hit boxes outlined (red blocks, yellow slide-under, green walkable, cyan ramps), the obstacles
// from thirty units away as a runner first sees them, and the pickups and effects.
std::vector<Shot> WorldAreaShots();
std::vector<Shot> WorldObstacleShots();
std::vector<Shot> WorldObstaclesFarShots();
std::vector<Shot> WorldPickupShots();
// Pet-sized stand-ins in the pets' coat colours on every road.
std::vector<Shot> WorldContrastShots();

// A full-size play view of each area's busiest stretch, as DIR/world-play-<area>.png, with what
// drawing it cost, for the frame budget.
bool WriteWorldPlayViews(const std::filesystem::path& folder, std::string* whyNot);

}  // namespace tools
