#include "engine/Systems.h"

#include "engine/anim/Model.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Program.h"

namespace engine {
namespace {

bool g_Installed = false;

// What StartDrawing draws with, for screen captures.
struct Drawing {
    std::weak_ptr<Renderer> Drawer;
    std::function<RenderTarget()> Target;
};

Drawing& CurrentDrawing() {
    static Drawing drawing;
    return drawing;
}

}  // namespace

void Systems::Install() {
    if (g_Installed) return;
    g_Installed = true;
    // The player's own files come first, so a resource can be replaced without a new build.
    std::vector<std::filesystem::path> folders{platform::DataFolder::ResourcesFolder()};
    for (auto& shipped : platform::Program::ShippedDataFolders()) folders.push_back(shipped);
    Resources::SetSearchFolders(std::move(folders));
    Texture::RegisterLoader();
    Model::RegisterLoader();
    AudioClip::RegisterLoader();
    World& world = World::Instance();
    world.AddHook(FramePhase::Input, [] {
        Input::BeginFrame();
        Web().Poll();
    });
}

std::shared_ptr<Renderer> Systems::StartDrawing(std::function<RenderTarget()> target) {
    auto renderer = std::make_shared<Renderer>();
    World::Instance().AddHook(FramePhase::Draw, [drawer = std::weak_ptr{renderer}, target] {
        if (const auto live = drawer.lock()) live->Render(target());
    });
    CurrentDrawing() = {renderer, std::move(target)};
    return renderer;
}

std::shared_ptr<Texture> Systems::CaptureScreen() {
    const Drawing& drawing = CurrentDrawing();
    const auto drawer = drawing.Drawer.lock();
    return drawer ? drawer->Capture(drawing.Target()) : nullptr;
}

platform::WebClient& Systems::Web() {
    static platform::WebClient client;
    return client;
}

}  // namespace engine
