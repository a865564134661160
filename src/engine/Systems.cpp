#include "engine/Systems.h"

#include "engine/anim/Model.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/MousePicking.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/text/Font.h"
#include "platform/AdvertProvider.h"
#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/Program.h"
#include "platform/SoundDevice.h"

namespace engine {
namespace {

bool g_Installed = false;
bool g_Suspended = false;
float g_GainBeforeSuspension = 1;
// How long each drawn frame may spend on glyphs not yet asked for.
constexpr std::chrono::microseconds kGlyphsAheadTime{1500};

// The renderer and the GUI's painter share the GL context and go together.
struct Drawers {
    Renderer World;
    std::uint64_t ScenesDrawn = 0;  // the world's count of scene builds when it last drew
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

// The advert network's pictures as textures, made once for each picture it hands over.
std::shared_ptr<Texture> TextureOf(const std::shared_ptr<const platform::Image>& picture) {
    struct Made {
        std::weak_ptr<const platform::Image> Source;
        std::shared_ptr<Texture> Copy;
    };
    static std::vector<Made> made;
    if (!picture) return nullptr;
    std::erase_if(made, [](const Made& entry) { return entry.Source.expired(); });
    for (const Made& entry : made)
        if (entry.Source.lock() == picture) return entry.Copy;
    const auto pixels = picture->Pixels();
    auto copy = std::make_shared<Texture>(picture->Width(), picture->Height(),
                                          std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
    copy->SetMipmaps(false);
    made.push_back({picture, copy});
    return copy;
}

void Suspend(bool suspended) {
    if (g_Suspended == suspended) return;
    g_Suspended = suspended;
    World& world = World::Instance();
    platform::SoundDevice& sound = platform::SoundDevice::Current();
    if (suspended) {
        g_GainBeforeSuspension = sound.MasterGain();
        sound.SetMasterGain(0);
        world.RaiseFocus(false);
        world.RaisePause(true);
    } else {
        sound.SetMasterGain(g_GainBeforeSuspension);
        world.RaisePause(false);
        world.RaiseFocus(true);
    }
}

// A turn under a full-screen advert: only the advert hears the player's taps and the back key.
void CoveredTurn(platform::AdvertProvider& adverts) {
    Input::BeginFrame();
    const platform::Input& device = Input::Device();
    std::vector<glm::vec2> taps;
    for (const platform::Touch& touch : device.Touches())
        if (touch.Phase == platform::TouchPhase::Ended && !touch.Synthetic)
            taps.push_back(touch.Position);
    const bool back = device.KeyPressed(platform::Key::Escape);
    adverts.WhileCovering({Screen::Width(), Screen::Height()}, taps, back);
    const Drawing& drawing = CurrentDrawing();
    if (const auto drawer = drawing.Drawer.lock()) Systems::DrawAdverts(*drawer, drawing.Target());
}

}  // namespace

void Systems::Install() {
    // The player's own files come first, so a resource can be replaced without a new build. A
    // second install (a test rig on a folder of its own) looks in the data folder now in use.
    std::vector<std::filesystem::path> folders{platform::DataFolder::ResourcesFolder()};
    for (auto& shipped : platform::Program::ShippedDataFolders()) folders.push_back(shipped);
    Resources::SetSearchFolders(std::move(folders));
    if (g_Installed) return;
    g_Installed = true;
    Texture::RegisterLoader();
    Model::RegisterLoader();
    AudioClip::RegisterLoader();
    ui::SpriteAtlas::RegisterLoader();
    World& world = World::Instance();
    world.AddHook(FramePhase::Input, [] {
        Input::BeginFrame();
        Web().Poll();
        MousePicking::Dispatch();
    });
    // Before the drawing, which paints the GUI over the world.
    world.AddHook(FramePhase::Draw, [] { gui::Gui::RunPass(); });
    // Long sounds are decoded a little ahead of the mixer, topped up once a frame.
    world.AddHook(FramePhase::AfterFrame, [] { AudioDevice().Refill(); });
}

std::shared_ptr<Renderer> Systems::StartDrawing(std::function<RenderTarget()> target) {
    const auto drawers = std::make_shared<Drawers>();
    std::shared_ptr<Renderer> renderer{drawers, &drawers->World};
    World::Instance().AddHook(FramePhase::Draw, [drawer = std::weak_ptr{drawers}, target] {
        const auto live = drawer.lock();
        if (!live) return;
        const RenderTarget frame = target();
        live->ScenesDrawn = World::Instance().ScenesBuilt();
        live->World.Render(frame);
        Systems::DrawAdverts(live->World, frame);
        gui::Gui::Paint(frame);
    });
    // Work done once a frame is drawn, so that later frames need not stall for it: a scene
    // built after this frame's drawing is made ready to draw before its first frame comes, and
    // the fonts draw a few glyphs ahead of the text that will want them.
    World::Instance().AddHook(FramePhase::AfterFrame, [drawer = std::weak_ptr{drawers}, target] {
        const auto live = drawer.lock();
        if (!live) return;
        if (const std::uint64_t built = World::Instance().ScenesBuilt();
            built != live->ScenesDrawn) {
            live->ScenesDrawn = built;
            live->World.Prepare(target());
        }
        ui::Font::DrawAhead(kGlyphsAheadTime);
    });
    CurrentDrawing() = {renderer, std::move(target)};
    return renderer;
}

std::shared_ptr<Texture> Systems::CaptureScreen() {
    const Drawing& drawing = CurrentDrawing();
    const auto drawer = drawing.Drawer.lock();
    return drawer ? drawer->Capture(drawing.Target()) : nullptr;
}

void Systems::Turn(double realSeconds) {
    platform::AdvertProvider& adverts = platform::AdvertProvider::Current();
    Suspend(adverts.FullScreenShowing());
    if (g_Suspended) {
        CoveredTurn(adverts);
        return;
    }
    World::Instance().RunFrame(realSeconds);
}

bool Systems::Suspended() { return g_Suspended; }

void Systems::DrawAdverts(Renderer& drawer, const RenderTarget& target) {
    std::vector<ScreenPicture> pictures;
    for (const platform::AdvertLayer& layer :
         platform::AdvertProvider::Current().Layers({target.Width, target.Height}))
        pictures.push_back({TextureOf(layer.Picture), layer.Origin, layer.Size, layer.Tint});
    drawer.DrawOverFrame(target, pictures);
}

platform::WebClient& Systems::Web() {
    static platform::WebClient client;
    return client;
}

}  // namespace engine
