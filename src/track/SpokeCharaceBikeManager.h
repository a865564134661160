#pragma once

#include "track/PetModelRegistry.h"

// The registry of the pets' run models. The runner and the best-score screen build their pets
// from it.
class SpokeCharaceBikeManager final : public PetModelRegistry {
public:
    SpokeCharaceBikeManager() : PetModelRegistry(SpokeBikeCharacterModelPaths::Run) {}
};
