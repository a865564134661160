#pragma once

#include "engine/core/Scene.h"

namespace scenes {

// The game scene: the track and its run controller, with the pools, the level loaders, the
// coin pool, the sound, the menus' manager and the daily word, in the light and air of a run.
inline constexpr const char* kMainScene = "main";

engine::SceneRecipe MainScene();

}  // namespace scenes
