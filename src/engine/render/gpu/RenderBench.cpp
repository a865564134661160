/*
 * Times the renderer on a made-up stretch of track in an offscreen GL context. RunRenderBench
 * opens the context, sets the Screen to the bench's size, builds the track under one root object
 * and moves a camera along it while it draws. The first frames go untimed, and each frame waits
 * for the GPU, so the clock covers finished drawing. Afterwards the last frame's statistics and
 * picture are collected, the root is handed to Destroy and the earlier Screen values are put back.
 */
#include "engine/render/gpu/RenderBench.h"

#include <chrono>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "platform/OffscreenGpu.h"

namespace engine {
namespace {

constexpr float kFarAlong = 30000;  // where the stretch lies: as deep into a run as players go
constexpr float kTrackLength = 180;
constexpr int kSceneryModels = 60;
constexpr int kCoinRows = 100;  // three lanes of them
constexpr float kLaneSpacing = 1.5f;
constexpr int kWarmUpFrames = 5;  // shader builds and first uploads stay out of the timing

// A lumpy ball of `rings` x `segments` x 2 triangles, shaded from `low` to `high` up its side.
std::shared_ptr<Mesh> Lump(int rings, int segments, Vec3 size, Vec4 low, Vec4 high, float wobble) {
    MeshData data;
    // Both loops run one past the count, so the last column repeats the first column's positions
    // and closes the seam. 20 rings by 25 segments give 21 x 26 = 546 vertices and 1000 triangles.
    for (int ring = 0; ring <= rings; ++ring) {
        const float pitch = glm::pi<float>() * float(ring) / float(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float yaw = glm::two_pi<float>() * float(segment) / float(segments);
            // The bump repeats a whole number of times around the ball, so the two columns at the
            // seam still meet. A wobble of 0 leaves a smooth ellipsoid.
            const float bump = 1 + wobble * std::sin(yaw * 5) * std::sin(pitch * 3);
            // Pitch 0 points straight down, so ring 0 is the bottom and takes the `low` colour.
            const Vec3 unit{std::sin(pitch) * std::cos(yaw), -std::cos(pitch),
                            std::sin(pitch) * std::sin(yaw)};
            data.Positions.push_back(unit * size * bump);
            data.Colors.push_back(glm::mix(low, high, float(ring) / float(rings)));
        }
    }
    // Vertices lie ring by ring, segments + 1 to a ring: with 25 segments, ring 1 starts at index
    // 26.
    const auto at = [segments](int ring, int segment) {
        return std::uint32_t(ring * (segments + 1) + segment);
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment)
            for (const std::uint32_t index :
                 {at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1),
                  at(ring, segment), at(ring + 1, segment + 1), at(ring, segment + 1)})
                data.Indices.push_back(index);
    data.RecalculateNormals();
    return std::make_shared<Mesh>(std::move(data));
}

// Returns the renderer so that the caller can adjust it further, as the coins do with their
// shadows.
MeshRenderer& Place(Transform& parent, const char* name, Vec3 position,
                    const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& look) {
    GameObject& object = GameObject::Create(name, &parent);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterial(look);
    return renderer;
}

// Returns the triangle count of the scenery models alone; the road and the coins are left out.
int BuildTrack(Transform& root) {
    GameObject::Create("Sun", &root).AddComponent<SceneLighting>();
    auto lit = std::make_shared<Material>(Shader::Lit);
    auto road = std::make_shared<Material>(Shader::Lit);
    road->SetColor({0.55f, 0.55f, 0.6f, 1});
    // The centre lies half a length past kFarAlong, so the road runs from 30000 to 30180, and half
    // its thickness below zero, so its top is at height 0.
    Place(root, "Road", {0, -0.5f, kFarAlong + kTrackLength / 2}, Mesh::Cube({9, 1, kTrackLength}),
          road);
    int triangles = 0;
    for (int i = 0; i < kSceneryModels; ++i) {
        // Models go in pairs, even ones on the left and odd ones on the right. Model 7 is on the
        // right at x = 4 + 2 = 6.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float wobble = 0.05f + 0.01f * float(i % 7);
        // A fresh mesh for each model, so the scenery brings 60 separate meshes to upload and
        // draw, whereas the coins below share one mesh and one material.
        const auto model = Lump(20, 25, {1.2f + float(i % 3) * 0.4f, 2.5f, 1.4f},
                                {0.25f, 0.45f, 0.2f, 1}, {0.55f, 0.8f, 0.35f, 1}, wobble);
        triangles += int(model->Data().Indices.size() / 3);
        // The integer division i / 2 gives both models of a pair the same place. 30 pairs over 180
        // units stand 6 apart, so model 7 is at 30018.
        const float along = kFarAlong + float(i / 2) * kTrackLength / (kSceneryModels / 2.0f);
        Place(root, "Scenery", {side * (4.0f + float(i % 5)), 2, along}, model, lit);
    }
    const auto coin =
        Lump(4, 16, {0.3f, 0.3f, 0.06f}, {0.9f, 0.6f, 0.1f, 1}, {1, 0.85f, 0.3f, 1}, 0);
    auto gold = std::make_shared<Material>(Shader::Lit);
    // 100 rows in lanes at -1.5, 0 and 1.5 make 300 coins, from 30005 to 30104. One row in ten
    // casts a blob shadow, which makes 30 shadows.
    for (int row = 0; row < kCoinRows; ++row)
        for (int lane = -1; lane <= 1; ++lane)
            Place(root, "Coin", {float(lane) * kLaneSpacing, 0.5f, kFarAlong + 5 + float(row)},
                  coin, gold)
                .SetCastsBlobShadow(row % 10 == 0);
    return triangles;
}

}  // namespace

std::optional<RenderBenchResult> RunRenderBench(int frames, int width, int height,
                                                std::string* whyNot) {
    // Created before the renderer, whose constructor already makes GL calls, and so destroyed
    // after it, while the renderer's GL objects can still be deleted. When it fails, nothing has
    // been changed yet.
    const auto gpu = platform::OffscreenGpu::Create(width, height, whyNot);
    if (!gpu) return std::nullopt;
    Renderer renderer;
    const RenderTarget target{gpu->Framebuffer(), width, height};
    // The camera's maths read the Screen, which is the window's when a tool has one open.
    const platform::Screen screenBefore{Screen::Width(), Screen::Height(), Screen::Dpi(),
                                        Screen::Orientation(), Screen::DeviceModel()};
    Screen::Set({.Width = width, .Height = height});

    GameObject& root = GameObject::Create("RenderBench");
    RenderBenchResult result{
        .Width = width, .Height = height, .Frames = frames, .Gpu = gpu->RendererName()};
    result.SceneryTriangles = BuildTrack(root.GetTransform());
    GameObject& eye = GameObject::Create("BenchCamera", &root.GetTransform());
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(45);
    // At the start the camera is 184 units from the far end of the road, so the far plane at 200
    // takes in the whole track.
    camera.SetClipPlanes(0.3f, 200);
    eye.GetTransform().SetEulerAngles({12.5f, 0, 0});

    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    // Frames -5 to -1 warm up with the camera standing at its starting point; the clock starts as
    // frame 0 begins.
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        if (frame == 0) start = Clock::now();
        // The camera runs a cell's length down the track over the timed frames.
        const float along = float(std::max(frame, 0)) / float(std::max(frames, 1)) * 40;
        // With 200 frames, frame 50 is 10 units along, at 30006, and the last one is 39.8 along.
        // Around 30000 a float moves in steps of about 0.002.
        eye.GetTransform().SetPosition({0, 1.9f, kFarAlong - 4 + along});
        renderer.Render(target);
        // GL only queues the draws. Waiting here charges each frame's GPU work to that frame and
        // keeps the warm-up's work from spilling into the timing.
        glFinish();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // An average over the whole timed run; with 0 frames it comes out as 0.
    result.FramesPerSecond = seconds > 0 ? frames / seconds : 0;
    result.LastFrame = renderer.LastFrame();
    result.LastPicture = renderer.Capture(target);
    GameObject::Destroy(&root);
    Screen::Set(screenBefore);
    return result;
}

}  // namespace engine
