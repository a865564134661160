#pragma once

#include <vector>

#include "tour/TourStops.h"

namespace tools {

// The title in the game scene, with its pop-ups and quit prompt, and the options screen in and
// outside the consent area.
std::vector<TourStop> TitleTourStops();
// Loads the game scene with the title up, the pet at the start line under the title's camera.
void InTheGameScene(TourStage& stage, bool tutorialDone = true);

}  // namespace tools
