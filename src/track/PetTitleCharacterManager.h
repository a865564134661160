#pragma once

#include "track/PetModelRegistry.h"

// The registry of the pets' title models, with their menu animations. The title, the pet
// selection and the end-of-run screens build their pets from it.
class PetTitleCharacterManager final : public PetModelRegistry {
public:
    PetTitleCharacterManager() : PetModelRegistry(SpokeBikeCharacterModelPaths::Title) {}
};
