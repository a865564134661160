#pragma once

#include "scenes/services/BootScene.h"

namespace scenes {

// The scene the game opens with: the boot scene, which loads the game scene.
inline constexpr const char* kFirstScene = kBootScene;

// Registers every scene and template the game can load by name.
void RegisterAll();

}  // namespace scenes
