/*
 * Opens an OpenGL ES 3.0 context without a window and draws into a framebuffer object of its own.
 * Create checks for the surfaceless platform, starts the display, makes the context current and
 * only then builds the targets, because GL calls need a current context. Any step that fails
 * returns nullptr with a reason, and the handles gathered so far release themselves. Resize
 * replaces the targets but keeps the context.
 */
#include "platform/OffscreenGpu.h"

#include <cassert>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/Memory.h"

namespace platform {

struct OffscreenGpu::Handles {
    EGLDisplay Display = EGL_NO_DISPLAY;
    EGLContext Context = EGL_NO_CONTEXT;

    // The display stays initialised: EGL hands the same one to every context of the process, and
    // terminating it unloads the driver with some of its memory still held.
    ~Handles() {
        if (Display == EGL_NO_DISPLAY) return;
        // Unbound first, because EGL only marks a context for deletion while it is still current.
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (Context != EGL_NO_CONTEXT) eglDestroyContext(Display, Context);
    }
};

namespace {

// Reading the EGL error also resets it, so this must follow the failed call directly. The code is
// printed in decimal: EGL_BAD_ALLOC, 0x3003, shows as 12291.
std::unique_ptr<OffscreenGpu> Fail(std::string* whyNot, std::string reason) {
    if (whyNot) *whyNot = std::move(reason) + " (EGL error " + std::to_string(eglGetError()) + ")";
    return nullptr;
}

// Matches whole names only, as one extension's name can begin another's. Looking for
// "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image", the hit at 0 is followed by an underscore
// and rejected; the one at 19 ends the list and counts. A null list holds nothing.
bool HasExtension(const char* list, std::string_view name) {
    const std::string_view all = list ? list : "";
    for (std::size_t at = all.find(name); at != std::string_view::npos;
         at = all.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<OffscreenGpu> OffscreenGpu::Create(int width, int height, std::string* whyNot) {
    assert(width > 0 && height > 0 && "OffscreenGpu::Create: the framebuffer needs a size");
    // Asked without a display, EGL lists what it can do before one is opened, or returns null if
    // it does not support the question.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return Fail(whyNot, "EGL has no surfaceless platform");
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return Fail(whyNot, "EGL cannot open platform displays");

    auto egl = std::make_unique<Handles>();
    egl->Display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl->Display == EGL_NO_DISPLAY || !eglInitialize(egl->Display, nullptr, nullptr)) {
        // Marks the display as never started, so the destructor of Handles makes no calls on it.
        egl->Display = EGL_NO_DISPLAY;
        return Fail(whyNot, "the surfaceless EGL display does not start");
    }
    // eglCreateContext makes a context for the API bound on this thread, so this has to come
    // first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail(whyNot, "EGL does not offer OpenGL ES");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    // Everything is drawn into our own framebuffer object, so the context needs no config.
    egl->Context =
        eglCreateContext(egl->Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (egl->Context == EGL_NO_CONTEXT) return Fail(whyNot, "EGL makes no OpenGL ES 3.0 context");
    if (!eglMakeCurrent(egl->Display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl->Context))
        return Fail(whyNot, "the OpenGL ES context cannot be made current without a surface");

    KeepFreedMemoryForReuse();
    auto gpu = std::make_unique<OffscreenGpu>(Key{}, std::move(egl));
    gpu->m_Width = width;
    gpu->m_Height = height;
    gpu->MakeTargets();
    // MakeTargets leaves its framebuffer bound, and that is the one checked here. On failure gpu
    // is destroyed, which frees the targets and then the context.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return Fail(whyNot, "the offscreen framebuffer is incomplete");
    return gpu;
}

OffscreenGpu::OffscreenGpu(Key, std::unique_ptr<Handles> handles) : m_Egl(std::move(handles)) {}

// This body runs before m_Egl is destroyed, so the context still exists when the targets are
// deleted. It must be current on the calling thread.
OffscreenGpu::~OffscreenGpu() { DeleteTargets(); }

// The old picture is lost, and the new framebuffer is left bound.
void OffscreenGpu::Resize(int width, int height) {
    assert(width > 0 && height > 0 && "OffscreenGpu::Resize: the framebuffer needs a size");
    DeleteTargets();
    m_Width = width;
    m_Height = height;
    MakeTargets();
}

std::string OffscreenGpu::RendererName() const {
    // glGetString returns null when it cannot answer, and a string must not be built from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void OffscreenGpu::MakeTargets() {
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_Width, m_Height);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    // Depth and stencil share one packed buffer, attached to both points at once below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Width, m_Height);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_Depth);
}

void OffscreenGpu::DeleteTargets() {
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Color) glDeleteRenderbuffers(1, &m_Color);
    if (m_Depth) glDeleteRenderbuffers(1, &m_Depth);
    // Zero means "none", so a second call deletes nothing.
    m_Framebuffer = m_Color = m_Depth = 0;
}

}  // namespace platform
