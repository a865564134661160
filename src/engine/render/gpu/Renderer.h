#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Where a frame goes: a framebuffer of the current GL context (0 is a window's own) and its size.
struct RenderTarget {
    unsigned Framebuffer = 0;
    int Width = 0;
    int Height = 0;
};

// What the last frame cost.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int Objects = 0;  // renderers, particle systems and lines drawn, over every camera
    int Culled = 0;   // those in a camera's layers but outside its view
};

// A picture laid over a finished frame, in screen pixels from the bottom left; without a texture,
// a plain rectangle of its tint. The tint is an sRGB colour, like every colour the game gives.
struct ScreenPicture {
    std::shared_ptr<Texture> Picture;
    Vec2 Origin{0};
    Vec2 Size{0};
    Vec4 Tint{1};
};

// Draws the loaded scenes through every enabled camera, in order of depth: the sky or a clear,
// opaque things front to back with renderers of one mesh and material drawn as one instanced
// call, blob shadows, then blended things back to front. Everything is drawn relative to the
// camera. Needs an OpenGL ES 3.0 context current on this thread for its whole life; without one
// there is no renderer, and the game runs the same, undrawn.
class Renderer final {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame into the target. Cameras work out their maths on the Screen's size, which
    // the window (or a test) keeps equal to the target's.
    void Render(const RenderTarget& target);
    // Goes through one frame's drawing with every pixel scissored away: the meshes and pictures go
    // up and software GL builds its ways of drawing them, yet the target keeps what it holds and
    // the last frame's figures stand. Every other picture loaded so far goes up too. Done as a new
    // scene replaces a loading screen, so that neither its first frame nor a screen opened later
    // stalls.
    void Prepare(const RenderTarget& target);
    const RenderStats& LastFrame() const;
    // Waits until the GPU has carried out everything sent to it, so a timing counts the drawing
    // too and not only its sending.
    void Finish() const;
    // Draws the pictures over what the target holds, back to front, blended by their alpha (the
    // advert network's views lie over the game this way).
    void DrawOverFrame(const RenderTarget& target, const std::vector<ScreenPicture>& pictures);

    // The target's pixels as they are now, rows from the top like any texture.
    std::shared_ptr<Texture> Capture(const RenderTarget& target) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
