#pragma once

#include <vector>

#include "tour/TourStops.h"

namespace tools {

// The title in the game scene, with its pop-ups and quit prompt, and the options screen in and
// outside the consent area.
std::vector<TourStop> TitleTourStops();

}  // namespace tools
