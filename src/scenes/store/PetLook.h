#pragma once

class GamePlayer;

// The pets as the game scene carries them: each shipped model registered as a template by its
// resource path, with its cosmetic slots wired for dressing, and the runner's catalogue of
// tails, saddles and manes built from the catalogue file.
namespace scenes::store {

// Registers every pet's run and title models; a path registered before is left as it is.
void RegisterPetTemplates();
// Fills the runner's three cosmetic lists in the customisation screen's order; an unreadable
// catalogue leaves them empty (and the log says why).
void FillCosmetics(GamePlayer& runner);

}  // namespace scenes::store
