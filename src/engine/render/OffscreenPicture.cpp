/*
 * Draws the world and then the GUI into an offscreen framebuffer and reads the result back. Create
 * makes the GPU first and gives up if there is none; the constructor then builds the renderer and
 * sets the screen, so Take can be called repeatedly.
 */
#include "engine/render/OffscreenPicture.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/gpu/Renderer.h"
#include "platform/OffscreenGpu.h"

namespace engine {

std::unique_ptr<OffscreenPicture> OffscreenPicture::Create(int width, int height,
                                                           std::string* whyNot) {
    auto gpu = platform::OffscreenGpu::Create(width, height, whyNot);
    if (!gpu) return nullptr;
    return std::make_unique<OffscreenPicture>(Key{}, std::move(gpu), width, height);
}

OffscreenPicture::OffscreenPicture(Key, std::unique_ptr<platform::OffscreenGpu> gpu, int width,
                                   int height)
    : m_Gpu(std::move(gpu)),
      m_Renderer(std::make_unique<Renderer>()),
      m_Width(width),
      m_Height(height) {
    // Only the device model is carried over from the present screen.
    platform::Screen screen{width, height, 0, platform::ScreenOrientation::Portrait,
                            Screen::DeviceModel()};
    Screen::Set(std::move(screen));
}

// The renderer's GPU objects go before the context they live in.
OffscreenPicture::~OffscreenPicture() {
    // The GUI's painter is let go here too, while m_Gpu is still alive.
    gui::Gui::ReleasePainter();
    m_Renderer.reset();
}

std::shared_ptr<Texture> OffscreenPicture::Take() {
    const RenderTarget target{m_Gpu->Framebuffer(), m_Width, m_Height};
    m_Renderer->Render(target);
    gui::Gui::Paint(target);
    // Capture comes last because it reads what both earlier passes left in the target.
    return m_Renderer->Capture(target);
}

}  // namespace engine
