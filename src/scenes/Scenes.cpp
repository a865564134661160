/*
 * Hands the gallery, the main scene, both boot scenes and the editor to the scene manager, which
 * must happen before one of them is loaded by name.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/EditorScene.h"
#include "scenes/Gallery.h"
#include "scenes/MainScene.h"
#include "scenes/services/BootScene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register(kGalleryScene, GalleryScene());
    engine::SceneManager::Register(kMainScene, MainScene());
    engine::SceneManager::Register(kBootScene, BootScene());
    engine::SceneManager::Register(kWebBootScene, WebBootScene());
    engine::SceneManager::Register(kEditorScene, EditorScene());
}

}  // namespace scenes
