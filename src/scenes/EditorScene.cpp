#include "scenes/EditorScene.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/ZQUtility.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "scenes/WorldLook.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kFieldOfView = 60;
// The workspace lays its segments side by side along x; far enough to see several at once.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 2000;
// The camera starts where the follow rig will hold it: behind and above the first tile.
constexpr engine::Vec3 kCameraStart{0, 30, -30};

void BuildAir() {
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles(world::kSunAngles);
    engine::Atmosphere air = world::PlayAtmosphere();
    // The editor looks over whole segments: no haze hides their far end.
    air.Haze = false;
    sun.AddComponent<engine::SceneLighting>().SetSettings(air);
}

void BuildEditor() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition(kCameraStart);
    eye.GetTransform().LookAt(engine::Vec3{0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetClipPlanes(kNearClip, kFarClip);
    auto& editor = eye.AddComponent<REMain>();
    editor.DesktopGui = PluginInterface::GetKey("Editor/DesktopGui") == "true";
    REDataStore::ServiceAddress = LevelServiceAddress();
    // The game's banner belongs to its screens; the editor, opened from any of them, has none.
    if (auto* ads = engine::FindObjectOfType<PluginInterface::BrackwellAdManager>())
        ads->Banner.Hide();
}

}  // namespace

std::string LevelServiceAddress() {
    const char* token = std::getenv(REDataStore::kTokenVariable);
    return fmt::format("{}{}?token={}", PluginInterface::GetKey("Editor/LevelServiceHost"),
                       REDataStore::kApiPath, ZQUtility::URLEscapeQueryPart(token ? token : ""));
}

engine::SceneRecipe EditorScene() {
    return {.Build = [] {
        BuildAir();
        BuildEditor();
    }};
}

}  // namespace scenes
