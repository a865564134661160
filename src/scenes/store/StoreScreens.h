#pragma once

#include "engine/ui/Kit.h"

class MenuCharacterSelect;
class MenuShop;
class MenuTopBar;

// The store and reward screens of the game scene, each built under the interface's canvas with
// every scene-set part filled in. The shared top bar may be absent.
namespace scenes::store {

MenuShop& BuildShop(engine::ui::Parent parent, MenuTopBar* topBar);
// Its pet models come from the title-pet registry of the scene.
MenuCharacterSelect& BuildPetSelect(engine::ui::Parent parent, MenuTopBar* topBar);

}  // namespace scenes::store
