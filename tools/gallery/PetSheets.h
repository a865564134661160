#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "gallery/ContactSheet.h"
#include "scenes/PetCatalogue.h"

namespace tools {

// The nine pets as the menus show them (title models, idling) and as they run (from behind).
std::vector<Shot> PetTitleShots();
std::vector<Shot> PetRunShots();
// Each wearing the magnet helmet, held where the runner holds it.
std::vector<Shot> PetHelmetShots();
// Their faces, close up.
std::vector<Shot> PetFaceShots();
// One pet's clips, each as a strip of moments: the run and its actions, then everything else.
std::vector<Shot> PetActionClipShots();
std::vector<Shot> PetOtherClipShots();
// Every item of the customisation shop, worn by a pet.
std::vector<Shot> TailShots();
std::vector<Shot> SaddleAndManeShots();
// A run model mid-stride with its feet at `feet`, dressed as a player might dress it.
engine::GameObject* StageRunningPet(const scenes::PetModels& pet, engine::Vec3 feet);

}  // namespace tools
