#include "engine/Systems.h"

#include "engine/anim/Model.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/MousePicking.h"
#include "engine/render/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Program.h"

namespace engine {
namespace {

bool g_Installed = false;

// The renderer and the GUI's painter share the GL context and go together.
struct Drawers {
    Renderer World;
    ~Drawers() { gui::Gui::ReleasePainter(); }
};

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
        MousePicking::Dispatch();
    });
    // Before the drawing, which paints the GUI over the world.
    world.AddHook(FramePhase::Draw, [] { gui::Gui::RunPass(); });
}

std::shared_ptr<Renderer> Systems::StartDrawing(std::function<RenderTarget()> target) {
    const auto drawers = std::make_shared<Drawers>();
    std::shared_ptr<Renderer> renderer{drawers, &drawers->World};
    World::Instance().AddHook(FramePhase::Draw, [drawer = std::weak_ptr{drawers}, target] {
        if (const auto live = drawer.lock()) {
            const RenderTarget frame = target();
            live->World.Render(frame);
            gui::Gui::Paint(frame);
        }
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
