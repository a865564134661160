#pragma once

#include "engine/core/Scene.h"

namespace scenes {

// The engine's gallery: one of each thing it draws (a skinned model at play, haze down a road,
// particles, blob shadows, a sliced button with outlined text), to look at after changing the
// renderer or the interface toolkit.
inline constexpr const char* kGalleryScene = "Gallery";

engine::SceneRecipe GalleryScene();

}  // namespace scenes
