#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace platform {
class OffscreenGpu;
}

namespace engine {

class Renderer;

// Pictures of the running world without a window: the tests' and the dev tools' eyes. It owns an
// offscreen GPU context and a renderer of its own, and sets the game's screen to the picture's
// size, as a window would.
class OffscreenPicture final {
public:
    // Nothing (and the reason in whyNot) where this machine has no offscreen GPU.
    static std::unique_ptr<OffscreenPicture> Create(int width, int height, std::string* whyNot);
    ~OffscreenPicture();

    // Draws the world as it stands now through every camera, and the GUI of the last frame over
    // it, and reads it back, upright.
    std::shared_ptr<Texture> Take();
    const Renderer& Drawer() const { return *m_Renderer; }

    class Key {
        friend class OffscreenPicture;
        Key() = default;
    };
    OffscreenPicture(Key, std::unique_ptr<platform::OffscreenGpu> gpu, int width, int height);

private:
    std::unique_ptr<platform::OffscreenGpu> m_Gpu;
    std::unique_ptr<Renderer> m_Renderer;
    int m_Width;
    int m_Height;
};

}  // namespace engine
