#pragma once

#include "engine/core/Scene.h"

namespace scenes {

// The game's first scene: the logo over the sky and the loading bar while the services start and
// the game scene loads. The reminders of the notification service live here and go on from it.
inline constexpr const char* kBootScene = "Boot";
// The older boot scene: built, registered, and never loaded by the game.
inline constexpr const char* kWebBootScene = "WebBoot";

engine::SceneRecipe BootScene();
engine::SceneRecipe WebBootScene();

}  // namespace scenes
