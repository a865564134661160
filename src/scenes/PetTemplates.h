#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

struct CharacterAttachments;
class GamePlayer;

namespace scenes {

using ShieldLook = std::function<std::shared_ptr<engine::Material>()>;

// A pet model as the runner and the menus use it: the cosmetic slots on its root's attachment
// manager, found by the nodes that name themselves slots, and the magnet controller on the node
// that asks for one. A run model also wears the shield's bubble, drawn with `shield`'s material.
engine::Template PetTemplate(std::string path, ShieldLook shield = {});
// Registers the run and title models of every pet under their paths, for the pet registries; a
// path registered before is left as it is. Without `shield` the run models wear no bubble.
void RegisterPetModels(const ShieldLook& shield = {});
// Fills the runner's three cosmetic lists from the catalogue, in the shop's order; an unreadable
// catalogue leaves them empty (and the log says why).
void DressRunnerCatalogue(GamePlayer& runner);

}  // namespace scenes
