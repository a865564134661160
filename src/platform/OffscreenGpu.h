#pragma once

#include <memory>
#include <string>

namespace platform {

// An OpenGL ES 3.0 context with no display: EGL's surfaceless platform, drawing into a framebuffer
// object of its own. Tests, the benchmark and the dev tools take pictures through it on a machine
// without a window system or GPU (Mesa's software rasteriser does the work). The context is current
// on the thread that made it for as long as the object lives.
class OffscreenGpu final {
public:
    // A context whose framebuffer is width x height pixels, or nullptr with the reason in `whyNot`
    // when this machine cannot make one (no EGL, no surfaceless platform, no GL ES 3.0).
    static std::unique_ptr<OffscreenGpu> Create(int width, int height, std::string* whyNot);
    ~OffscreenGpu();
    OffscreenGpu(const OffscreenGpu&) = delete;
    OffscreenGpu& operator=(const OffscreenGpu&) = delete;

    // The framebuffer object to draw into; it stays bound after Create and Resize.
    unsigned Framebuffer() const { return m_Framebuffer; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Resize(int width, int height);
    // The GL's own name for itself, for reports ("llvmpipe ...").
    std::string RendererName() const;

    // Only Create makes contexts; the key keeps the constructor to it.
    struct Handles;  // the EGL objects, kept out of this file
    class Key {
        friend class OffscreenGpu;
        Key() = default;
    };
    OffscreenGpu(Key, std::unique_ptr<Handles> handles);

private:
    void MakeTargets();
    void DeleteTargets();

    std::unique_ptr<Handles> m_Egl;
    unsigned m_Framebuffer = 0;
    unsigned m_Color = 0;
    unsigned m_Depth = 0;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace platform
