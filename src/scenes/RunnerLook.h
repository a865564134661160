#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/PetCatalogue.h"

class GamePlayer;
struct CharacterAttachments;

namespace scenes::runner {

// Registers the pets' models under the registries' paths: each with the cosmetic slots marked
// for the run controller to dress, and the run models also with the magnet's holder and the
// rainbow shield's bubble, faded out until a shield runs.
void RegisterPetModels();

// The catalogue's items of one list as the runner keeps them.
std::vector<std::shared_ptr<CharacterAttachments>> Attachments(
    const std::vector<CosmeticItem>& items);

// The runner and what it works with: the touch input, the follow rig on the play camera, the
// scene animations' speed control, its effects and the far backdrop. The run controller is
// handed the runner afterwards.
GamePlayer& BuildRunner(engine::GameObject& camera);

}  // namespace scenes::runner
