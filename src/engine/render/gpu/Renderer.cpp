/*
 * Draws the scene's enabled cameras into a framebuffer, lowest depth first. Render works out the
 * frame's lighting, gathers the drawables once and hands them to DrawCamera, which sets the
 * viewport, clears, builds a draw list and uploads the instances of the pass in one buffer. Opaque
 * items are drawn first, then the sky, the blob shadows and the transparent items. For each draw,
 * Use picks the program and sets its uniforms, SetState sets the fixed GL state, and DrawMesh
 * points the instance slots into the shared buffer. Pass, Eye and Light tie these steps together,
 * so they must be set before Use is called. The GL context has to be current throughout, from
 * constructor to destructor.
 */
#include "engine/render/gpu/Renderer.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gpu/DrawList.h"
#include "engine/render/gpu/GpuCache.h"
#include "engine/render/gpu/ShaderPrograms.h"
#include "platform/Log.h"

namespace engine {
namespace {

using gpu::DrawItem;
using gpu::DrawKind;
using gpu::Instance;

constexpr int kFramesBetweenSweeps = 300;  // how often GPU copies of dropped meshes are freed
constexpr int kSoftDotSize = 64;

// White throughout, with the shape in the alpha alone, so that a tint decides the colour.
std::shared_ptr<Texture> MakeSoftDot() {
    std::vector<std::uint8_t> pixels(std::size_t(kSoftDotSize * kSoftDotSize * 4), 255);
    for (int y = 0; y < kSoftDotSize; ++y) {
        for (int x = 0; x < kSoftDotSize; ++x) {
            // Samples at pixel centres, mapped to -1..1: pixel 0 lies at -0.984 and pixel 63 at
            // 0.984, so the dot is symmetric.
            const Vec2 fromMiddle =
                (Vec2{float(x), float(y)} + 0.5f) / float(kSoftDotSize) * 2.0f - 1.0f;
            // Solid in the middle, fading over the outer two thirds.
            const float fade = 1 - glm::smoothstep(0.3f, 1.0f, glm::length(fromMiddle));
            // Halfway through the fade, at a radius of 0.65, the fade is 0.5 and the byte is 127.
            // Corners lie beyond radius 1 and get 0.
            pixels[std::size_t((y * kSoftDotSize + x) * 4 + 3)] = std::uint8_t(fade * 255);
        }
    }
    auto dot = std::make_shared<Texture>(kSoftDotSize, kSoftDotSize, std::move(pixels));
    dot->SetMipmaps(false);
    return dot;
}

// Shader colours are computed in linear light; the alpha is dropped.
Vec3 Linear(Vec4 color) { return Vec3{SrgbToLinear(color)}; }

// The light and air of this frame, ready for the shaders.
struct Lighting {
    Vec3 Sky, Ground, Sun, SunDirection;
    Vec3 Haze;  // start, 1 / (end - start), on
    Vec3 HazeColor;
    Vec3 SkyTop, SkyHorizon, SkyBottom;
    Atmosphere Settings;

    static Lighting Current() {
        // A scene without SceneLighting is drawn with the default atmosphere and sun direction.
        const SceneLighting* scene = SceneLighting::Current();
        Lighting lighting;
        lighting.Settings = scene ? scene->Settings() : Atmosphere{};
        const Atmosphere& a = lighting.Settings;
        lighting.Sky = Linear(a.SkyLight);
        lighting.Ground = Linear(a.GroundLight);
        lighting.Sun = Linear(a.SunColor) * a.SunIntensity;
        lighting.SunDirection =
            glm::normalize(scene ? scene->SunDirection() : SceneLighting::kDefaultSunDirection);
        // The inverse length lets a shader multiply instead of divide: a haze from 20 to 120 gives
        // 0.01. The lower bound of 0.001 avoids dividing by zero when end and start coincide.
        lighting.Haze =
            Vec3{a.HazeStart, 1 / std::max(a.HazeEnd - a.HazeStart, 1e-3f), a.Haze ? 1.0f : 0.0f};
        lighting.HazeColor = Linear(a.HazeColor);
        lighting.SkyTop = Linear(a.SkyTop);
        lighting.SkyHorizon = Linear(a.SkyHorizon);
        lighting.SkyBottom = Linear(a.SkyBottom);
        return lighting;
    }
};

// A location below 0 means that the program lacks the uniform. Skipping it here lets one list of
// settings serve all the shaders.
void SetVec3(int location, Vec3 value) {
    if (location >= 0) glUniform3f(location, value.x, value.y, value.z);
}
void SetVec4(int location, Vec4 value) {
    if (location >= 0) glUniform4f(location, value.x, value.y, value.z, value.w);
}
void SetFloat(int location, float value) {
    if (location >= 0) glUniform1f(location, value);
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own, so that covering an opaque target leaves it opaque: 0.5
        // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blend == BlendMode::Additive) {
        glEnable(GL_BLEND);
        // Adds light to the colour and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
}

}  // namespace

// The renderer's GL objects and the state that its drawing steps share. Programs and Cache are
// members, so they are destroyed after the destructor's body has run, and the context must still
// be current then.
struct Renderer::Impl {
    gpu::ShaderPrograms Programs;
    gpu::GpuCache Cache;
    unsigned InstanceBuffer = 0;
    unsigned JointBuffer = 0;
    unsigned EmptyArray = 0;  // the sky's triangle needs no vertex data
    std::shared_ptr<Texture> White = Texture::Solid(Vec4{1});
    std::shared_ptr<Texture> SoftDot = MakeSoftDot();
    std::shared_ptr<Mesh> Square = Mesh::Quad(1, 1);
    std::shared_ptr<Material> ShadowLook = std::make_shared<Material>(Shader::Particle);
    Material SkyLook{Shader::Sky};
    RenderStats Stats;
    // Goes up whenever the view changes. A program remembers the pass whose uniforms it holds, and
    // Use sends them again when the two differ.
    std::uint64_t Pass = 0;
    // Counts calls to Render, those made by Prepare included.
    std::uint64_t Frames = 0;
    Lighting Light;
    gpu::View Eye;
    bool EyeHazes = true;
    bool WarnedAboutBones = false;
    bool Preparing = false;  // drawing with an empty scissor box: nothing reaches the target

    Impl() {
        glGenBuffers(1, &InstanceBuffer);
        glGenBuffers(1, &JointBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, JointBuffer);
        // Room for the most joints a draw may send, allocated once; SendJoints then overwrites the
        // front of it.
        glBufferData(GL_UNIFORM_BUFFER, gpu::kMaxJoints * sizeof(Mat4), nullptr, GL_DYNAMIC_DRAW);
        glGenVertexArrays(1, &EmptyArray);
        // Set here and not in the initialisers because it needs both ShadowLook and SoftDot to
        // exist.
        ShadowLook->SetBlend(BlendMode::Alpha);
        ShadowLook->SetMainTexture(SoftDot);
    }

    ~Impl() {
        glDeleteBuffers(1, &InstanceBuffer);
        glDeleteBuffers(1, &JointBuffer);
        glDeleteVertexArrays(1, &EmptyArray);
    }

    void DrawCamera(const Camera& camera, gpu::Drawables& drawables, const RenderTarget& target);
    void Clear(const Camera& camera);
    void DrawSky();
    gpu::Program* Use(const Material& look, bool skinned, bool fullScreenSky = false);
    void SetPassUniforms(gpu::Program& program);
    void SetMaterialUniforms(gpu::Program& program, const Material& look);
    void SetState(const Material& look, bool mirrored);
    void DrawItems(const std::vector<DrawItem>& items, std::size_t& firstInstance);
    void DrawMesh(const std::shared_ptr<Mesh>& mesh, std::size_t submesh, std::size_t firstInstance,
                  int instances);
    void SendJoints(const SkinnedMeshRenderer& skin);
};

Renderer::Renderer() : m_Impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

const RenderStats& Renderer::LastFrame() const { return m_Impl->Stats; }

void Renderer::Finish() const { glFinish(); }

// One camera's picture lies over the one before, so the order of the cameras decides what ends up
// on top.
void Renderer::Render(const RenderTarget& target) {
    Impl& impl = *m_Impl;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    // The statistics cover a single call and add up over its cameras.
    impl.Stats = {};
    impl.Light = Lighting::Current();

    std::vector<Camera*> cameras = Camera::AllEnabled();
    // A stable sort keeps cameras of equal depth in the order in which AllEnabled gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // Left out while preparing, because this clear runs without a scissor box and would reach the
    // target.
    if (cameras.empty() && !impl.Preparing) {
        // Nothing sees the world: show black rather than last frame's leftovers.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, target.Width, target.Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    gpu::Drawables drawables = gpu::Drawables::Gather();
    for (const Camera* camera : cameras) impl.DrawCamera(*camera, drawables, target);

    // Unbound so that an index buffer bound later does not end up in the last mesh's vertex array.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // Sweeps on calls 300, 600 and so on. Until then the copy of a dropped mesh or texture stays,
    // and a new source at the same address simply takes its entry over.
    if (++impl.Frames % kFramesBetweenSweeps == 0) impl.Cache.DropUnused();
}

// Draws a whole frame that leaves no pixels behind, so that shader builds and uploads happen now
// and not in the first visible frame. The statistics are put back, so LastFrame still describes
// the frame that was shown.
void Renderer::Prepare(const RenderTarget& target) {
    Impl& impl = *m_Impl;
    const RenderStats shown = impl.Stats;
    impl.Preparing = true;
    Render(target);
    impl.Preparing = false;
    impl.Stats = shown;
    // Every picture loaded so far, so that a screen opened later need not wait for its own.
    for (const std::shared_ptr<Texture>& picture : Resources::Cached<Texture>())
        impl.Cache.TextureFor(picture);
}

// Lays pictures over what the target already holds, in list order with later ones on top.
// Positions are in the target's pixels, counted from the bottom left.
void Renderer::DrawOverFrame(const RenderTarget& target,
                             const std::vector<ScreenPicture>& pictures) {
    if (pictures.empty()) return;
    Impl& impl = *m_Impl;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.Width, target.Height);
    // The view changes here, so a new pass is needed; otherwise programs used by the last camera
    // would keep its view and projection.
    ++impl.Pass;
    impl.Eye = gpu::View{};
    impl.Eye.ViewProjection =
        glm::ortho(0.0f, float(target.Width), 0.0f, float(target.Height), -1.0f, 1.0f);
    std::vector<Instance> instances;
    for (const ScreenPicture& picture : pictures) {
        const Vec2 middle = picture.Origin + picture.Size / 2.0f;
        // The rows scale a unit square and move its middle. Origin (10, 20) and size (100, 50)
        // give a middle of (60, 45), so the picture spans x from 10 to 110 and y from 20 to 70.
        instances.push_back({.Rows = {Vec4{picture.Size.x, 0, 0, middle.x},
                                      Vec4{0, picture.Size.y, 0, middle.y}, Vec4{0, 0, 1, 0}}});
    }
    glBindBuffer(GL_ARRAY_BUFFER, impl.InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    Material look{Shader::Sprite};
    look.SetBlend(BlendMode::Alpha);
    look.SetDepthTest(false);
    look.SetDoubleSided(true);
    // One call for each picture, since texture and tint come from the material. Instance i of the
    // buffer belongs to picture i, so a skipped picture does not shift the others.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        look.SetColor(pictures[i].Tint);
        look.SetMainTexture(pictures[i].Picture);
        if (!impl.Use(look, false)) continue;
        impl.SetState(look, false);
        impl.DrawMesh(impl.Square, 0, i, 1);
    }
    glBindVertexArray(0);
}

std::shared_ptr<Texture> Renderer::Capture(const RenderTarget& target) const {
    const auto rowBytes = std::size_t(target.Width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * std::size_t(target.Height));
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Waits until the GPU has finished drawing to the target, so this is too slow for use in each
    // frame.
    glReadPixels(0, 0, target.Width, target.Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads rows from the bottom; pictures keep them from the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With 3 rows, row 0 goes to 2, row 1 stays and row 2 goes to 0.
    for (std::size_t row = 0; row < std::size_t(target.Height); ++row)
        std::copy_n(
            bottomUp.begin() + std::ptrdiff_t(row * rowBytes), rowBytes,
            topDown.begin() + std::ptrdiff_t((std::size_t(target.Height) - 1 - row) * rowBytes));
    return std::make_shared<Texture>(target.Width, target.Height, std::move(topDown));
}

void Renderer::Impl::DrawCamera(const Camera& camera, gpu::Drawables& drawables,
                                const RenderTarget& target) {
    // The target is the screen: its size may lag the Screen's for a frame while a window resizes.
    const ViewportRect rect = camera.Rect();
    const auto x = int(std::lround(rect.X * float(target.Width)));
    const auto y = int(std::lround(rect.Y * float(target.Height)));
    const auto width = int(std::lround(rect.Width * float(target.Width)));
    const auto height = int(std::lround(rect.Height * float(target.Height)));
    // A camera whose area is empty, or starts past the right or top edge, is skipped before it can
    // clear anything or count as a pass.
    if (width <= 0 || height <= 0 || x >= target.Width || y >= target.Height) return;
    glViewport(x, y, width, height);
    // The clears and draws keep inside the scissor box, so an empty one keeps every pixel.
    if (Preparing)
        glScissor(0, 0, 0, 0);
    else
        glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);

    // Pass, Eye and EyeHazes change together, before anything is drawn, because SetPassUniforms
    // reads them when a program is first used in the pass.
    ++Pass;
    Eye = gpu::View::Of(camera);
    EyeHazes = camera.Hazes();
    Clear(camera);
    gpu::DrawList list = gpu::DrawList::Build(drawables, camera, Eye, Light.Settings);
    Stats.Objects += list.Objects;
    Stats.Culled += list.Culled;

    // Every instance of the pass goes up in one buffer, in drawing order.
    std::vector<Instance> instances;
    // A first estimate: a particle item can add many instances, and the vector then grows.
    instances.reserve(list.Opaque.size() + list.Shadows.size() + list.Transparent.size());
    const auto append = [&](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            // DrawItems steps past such an item by its particle count, so AppendParticles has to
            // add exactly that many, or the later draws would read the wrong instances.
            if (item.Kind == DrawKind::Particles)
                gpu::AppendParticles(*item.Particles, Eye, instances);
            else
                instances.push_back(item.Placement);
        }
    };
    append(list.Opaque);
    instances.insert(instances.end(), list.Shadows.begin(), list.Shadows.end());
    append(list.Transparent);
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer);
    // New storage for each pass, so draws still queued from an earlier pass keep their own data.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);

    // The index of the next instance to draw. With 10 opaque instances and 4 shadows, the shadows
    // start at 10 and the transparent items at 14, in the order in which the buffer was filled.
    std::size_t next = 0;
    DrawItems(list.Opaque, next);
    // Sky comes after the opaque items, so hidden sky costs no shading, and before the transparent
    // ones, which write no depth and would be painted over by it.
    if (camera.ClearFlags() == CameraClear::Sky) DrawSky();
    if (!list.Shadows.empty() && Use(*ShadowLook, false)) {
        SetState(*ShadowLook, false);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the shadows slightly towards the viewer in depth, so that they do not flicker
        // against the ground they lie on.
        glPolygonOffset(-1, -1);
        DrawMesh(Square, 0, next, int(list.Shadows.size()));
        glDisable(GL_POLYGON_OFFSET_FILL);
        next += list.Shadows.size();
    }
    DrawItems(list.Transparent, next);
}

// Runs after the scissor box is set, so a camera clears its own rectangle and leaves the rest of
// the target alone.
void Renderer::Impl::Clear(const Camera& camera) {
    glDepthMask(GL_TRUE);  // a masked depth buffer would not clear
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (camera.ClearFlags()) {
        case CameraClear::Sky:  // drawn after the opaque things, only where they left a gap
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::SolidColor: {
            const Vec4 color = camera.BackgroundColor();
            glClearColor(color.r, color.g, color.b, color.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours drawn so far but forgets their depth, so this camera's things appear
        // in front of the earlier cameras' picture.
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // The depth stays too, so things drawn earlier can still hide what this camera draws.
        case CameraClear::Nothing:
            break;
    }
}

void Renderer::Impl::DrawSky() {
    gpu::Program* program = Use(SkyLook, false, true);
    if (!program) return;
    if (program->InverseViewProjection >= 0) {
        // Only the sky needs the inverse, so it is worked out here and not with the other uniforms
        // of the pass.
        const Mat4 inverse = glm::inverse(Eye.ViewProjection);
        glUniformMatrix4fv(program->InverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    }
    // The sky lies on the far plane: the depth test keeps it to the pixels nothing else covers.
    glEnable(GL_DEPTH_TEST);
    // Cleared depth is 1, the same as the far plane, so a strict less-than test would reject the
    // sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(EmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(gpu::kSkyTriangles * 3));
    ++Stats.DrawCalls;
    Stats.Triangles += gpu::kSkyTriangles;
}

// Makes the material's program current and brings its uniforms and texture up to date. Returns
// null when there is no such program, and callers then skip the draw.
gpu::Program* Renderer::Impl::Use(const Material& look, bool skinned, bool fullScreenSky) {
    // Particles without a texture of their own are soft dots.
    const bool textured = look.MainTexture() || look.GetShader() == Shader::Particle;
    gpu::Program* program = Programs.Get({.Kind = look.GetShader(),
                                          .Skinned = skinned,
                                          .Cutout = look.Blend() == BlendMode::Cutout,
                                          .FullScreenSky = fullScreenSky,
                                          .Textured = textured});
    if (!program) return nullptr;
    // glUniform calls act on the current program, so this comes before both uniform steps.
    glUseProgram(program->Id);
    // Pass uniforms are sent once per program and pass, however many materials share the program;
    // material uniforms are sent on each call.
    if (program->Pass != Pass) SetPassUniforms(*program);
    SetMaterialUniforms(*program, look);
    return program;
}

void Renderer::Impl::SetPassUniforms(gpu::Program& program) {
    program.Pass = Pass;
    if (program.ViewProjection >= 0)
        glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &Eye.ViewProjection[0][0]);
    SetVec3(program.CameraForward, Eye.Forward);
    SetVec3(program.SkyLight, Light.Sky);
    SetVec3(program.GroundLight, Light.Ground);
    SetVec3(program.SunColor, Light.Sun);
    SetVec3(program.SunDirection, Light.SunDirection);
    // The third component is the haze switch, so a camera that does not haze sends 0 there and
    // keeps the distances.
    SetVec3(program.Haze, EyeHazes ? Light.Haze : Vec3{Light.Haze.x, Light.Haze.y, 0});
    SetVec3(program.HazeColor, Light.HazeColor);
}

void Renderer::Impl::SetMaterialUniforms(gpu::Program& program, const Material& look) {
    Vec4 color = SrgbToLinear(look.Color());
    color.a *= look.GetFloat("_Alpha", 1);
    SetVec4(program.Color, color);
    SetVec4(program.TextureTransform, Vec4{look.MainTextureScale(), look.MainTextureOffset()});
    SetFloat(program.Cutoff, look.GetFloat("_Cutoff", 0.5f));
    if (look.GetShader() == Shader::Text) {
        SetVec4(program.FaceColor, SrgbToLinear(look.GetColor("_FaceColor")));
        SetVec4(program.OutlineColor,
                SrgbToLinear(look.GetColor("_OutlineColor", Vec4{0, 0, 0, 1})));
        SetFloat(program.OutlineWidth, look.GetFloat("_OutlineWidth", 0));
        SetFloat(program.Softness, look.GetFloat("_Softness", 0));
    }
    // A sky material may name its own colours; those it leaves out come from the scene's
    // atmosphere.
    if (look.GetShader() == Shader::Sky) {
        const Atmosphere& a = Light.Settings;
        SetVec3(program.SkyTop, Linear(look.GetColor("_TopColor", a.SkyTop)));
        SetVec3(program.SkyHorizon, Linear(look.GetColor("_HorizonColor", a.SkyHorizon)));
        SetVec3(program.SkyBottom, Linear(look.GetColor("_BottomColor", a.SkyBottom)));
    }
    std::shared_ptr<Texture> texture = look.MainTexture();
    if (!texture) texture = look.GetShader() == Shader::Particle ? SoftDot : White;
    // Unit 0 is made active first because TextureFor may upload, which binds the texture on the
    // active unit. The bind that follows is still needed, since TextureFor binds nothing when the
    // copy is current.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Cache.TextureFor(texture));
}

// Sets all the state that a material controls, whatever the previous draw left behind. Use must
// have succeeded first, as it supplies the program.
void Renderer::Impl::SetState(const Material& look, bool mirrored) {
    const BlendMode blend = look.EffectiveBlend();
    SetBlend(blend);
    // Blended surfaces test depth but do not write it, so that one does not hide another behind it
    // that is drawn later.
    glDepthMask(blend == BlendMode::Opaque || blend == BlendMode::Cutout ? GL_TRUE : GL_FALSE);
    if (look.DepthTest()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        // This stops depth writes as well, since GL updates the depth buffer only while the test
        // is enabled.
        glDisable(GL_DEPTH_TEST);
    }
    if (look.DoubleSided()) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind clockwise; a mirroring scale turns them round.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

// Draws runs of neighbouring items that can share a call as one instanced draw. firstInstance
// enters as the place of the first item's instance and leaves just past the last. For items A, A,
// B with one instance each it makes two calls: 2 instances from 0, then 1 from 2.
void Renderer::Impl::DrawItems(const std::vector<DrawItem>& items, std::size_t& firstInstance) {
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& item = items[i];
        std::size_t end = i + 1;
        while (end < items.size() && items[end].SharesCallWith(item)) ++end;
        int instances = int(end - i);
        if (item.Kind == DrawKind::Particles) {
            // A particle item stands for as many instances as it has particles, which may be none;
            // DrawMesh then returns without drawing.
            instances = 0;
            for (std::size_t j = i; j < end; ++j)
                instances += int(items[j].Particles->Particles().size());
        }
        // A skinned mesh without its bones yet stands in its bind pose.
        const bool skinned = item.Kind == DrawKind::Skinned && !item.Skin->Bones().empty();
        if (Use(*item.Look, skinned)) {
            SetState(*item.Look, item.Mirrored);
            if (skinned) SendJoints(*item.Skin);
            const auto& shape = item.Kind == DrawKind::Particles ? Square : *item.Shape;
            DrawMesh(shape, item.Submesh, firstInstance, instances);
        }
        // Moves on even when no program was found, so the items that follow still find their own
        // instances.
        firstInstance += std::size_t(instances);
        i = end;
    }
}

// Draws a run of instances of one submesh. Use, SetState and, for a skinned mesh, SendJoints come
// first; this adds the geometry and the instance data.
void Renderer::Impl::DrawMesh(const std::shared_ptr<Mesh>& mesh, std::size_t submesh,
                              std::size_t firstInstance, int instances) {
    const MeshData::Submesh range = mesh->Submesh(submesh);
    if (range.IndexCount == 0 || instances <= 0) return;
    const gpu::GpuMesh& copy = Cache.MeshFor(mesh);
    glBindVertexArray(copy.VertexArray);
    // MeshFor may have uploaded the mesh and left its vertex buffer bound, so the instance buffer
    // is bound again before the pointers below record it.
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer);
    // GLES 3.0 has no draw call that takes a first instance, so the attribute pointers start at
    // that instance instead and are set anew for each draw.
    const std::size_t base = firstInstance * sizeof(Instance);
    for (unsigned row = 0; row < 3; ++row)
        glVertexAttribPointer(gpu::kInstanceRow0 + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + row * sizeof(Vec4)));
    glVertexAttribPointer(gpu::kInstanceTint, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, Tint)));
    // The index offset is in bytes: a submesh that starts at index 300 begins at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.FirstIndex * sizeof(std::uint32_t)),
                            instances);
    ++Stats.DrawCalls;
    // 36 indices drawn for 5 instances count as 60 triangles.
    Stats.Triangles += int(range.IndexCount / 3) * instances;
}

void Renderer::Impl::SendJoints(const SkinnedMeshRenderer& skin) {
    std::vector<Mat4> joints = skin.JointMatrices();
    // The buffer holds kMaxJoints matrices, and writing more would make GL refuse the whole
    // update. The surplus is cut on each call, but the warning is given once per renderer.
    if (joints.size() > std::size_t(gpu::kMaxJoints)) {
        if (!WarnedAboutBones)
            Log::Warning("A skinned mesh has {} bones; only the first {} move it", joints.size(),
                         gpu::kMaxJoints);
        WarnedAboutBones = true;
        joints.resize(gpu::kMaxJoints);
    }
    glBindBuffer(GL_UNIFORM_BUFFER, JointBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(joints.size() * sizeof(Mat4)), joints.data());
    // Attaches the buffer to the binding point of the shaders' joint block, which has to happen
    // before the draw that reads it.
    glBindBufferBase(GL_UNIFORM_BUFFER, gpu::kJointBlockBinding, JointBuffer);
}

}  // namespace engine
