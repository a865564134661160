#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/Gallery.h"

namespace scenes {

void RegisterAll() { engine::SceneManager::Register(kGalleryScene, GalleryScene()); }

}  // namespace scenes
