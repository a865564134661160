#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu/Renderer.h"
#include "platform/WebClient.h"

namespace engine {

// The engine's own work in each frame, which the game and the test rig both start the same way:
// where resources are looked for, reading input, moving web transfers on, and (once a GPU context
// exists) drawing.
class Systems final {
public:
    // Hangs the systems on the world's frame, once; later calls do nothing. Call it before the
    // first scene loads, after the data folder is settled.
    static void Install();

    // Draws every frame, after the late updates, into the target that `target` names at that
    // moment, with a renderer made now on the current GL context. The caller keeps the renderer
    // and drops it before the context goes; frames after that are not drawn.
    static std::shared_ptr<Renderer> StartDrawing(std::function<RenderTarget()> target);
    // The screen's pixels as the last frame drew them, or nullptr when nothing draws (headless,
    // or once the renderer is dropped).
    static std::shared_ptr<Texture> CaptureScreen();

    // The one web client of the game, polled at the start of every frame.
    static platform::WebClient& Web();

    // One turn of the game's loop, which lasted `realSeconds`: a frame of the world, or, while a
    // full-screen advert covers the game, the advert's own turn. The game is suspended meanwhile:
    // no frames, no game time and no sound; it hears that it lost focus and paused when the
    // advert covers it, and that it resumed and regained focus when the advert goes.
    static void Turn(double realSeconds);
    // A full-screen advert covers the game, as of the last turn.
    static bool Suspended();
};

}  // namespace engine
