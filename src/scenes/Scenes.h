#pragma once

namespace scenes {

// The scene the game opens with.
inline constexpr const char* kFirstScene = "Gallery";

// Registers every scene and template the game can load by name.
void RegisterAll();

}  // namespace scenes
