#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/EditorScene.h"
#include "scenes/Gallery.h"
#include "scenes/MainScene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register(kGalleryScene, GalleryScene());
    engine::SceneManager::Register(kMainScene, MainScene());
    engine::SceneManager::Register(kEditorScene, EditorScene());
}

}  // namespace scenes
