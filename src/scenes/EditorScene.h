#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace scenes {

// The level editor: its camera with the editor on it, in the light of a run. It shows the
// live-device panel, or the desktop interface when the setting "Editor/DesktopGui" is true.
inline constexpr const char* kEditorScene = "Editor";

engine::SceneRecipe EditorScene();

// The level web service's API from the setting "Editor/LevelServiceHost", with the token that
// the service and the game share in SCAMPERLY_LEVEL_TOKEN.
std::string LevelServiceAddress();

}  // namespace scenes
