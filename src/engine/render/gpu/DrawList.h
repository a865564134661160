#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
struct Atmosphere;
}  // namespace engine

namespace engine::gpu {

// One copy of a mesh as the GPU reads it: three rows of its model matrix, relative to the camera,
// and a tint that multiplies its vertex colours.
struct Instance {
    std::array<Vec4, 3> Rows;
    Vec4 Tint{1};
};

// Everything in the loaded scenes that might be drawn this frame, found in one walk.
struct Drawables {
    struct Placed {
        MeshRenderer* Renderer;
        Bounds World;
    };
    std::vector<Placed> Meshes;
    std::vector<ParticleSystem*> Particles;
    std::vector<LineRenderer*> Lines;

    static Drawables Gather();
};

// How a camera sees the world: from the origin, the world having been moved by -Eye.
struct View {
    Vec3 Eye{0};
    Vec3 Forward = kForward;
    Vec3 Right = kRight;
    Vec3 Up = kUp;
    Mat4 ViewProjection{1};
    std::array<Vec4, 6> Planes{};  // inward-facing, in the moved world

    static View Of(const Camera& camera);
    bool Sees(const Bounds& moved) const;
};

enum class DrawKind { Mesh, Skinned, Particles };

struct DrawItem {
    DrawKind Kind = DrawKind::Mesh;
    const std::shared_ptr<Mesh>* Shape = nullptr;  // the renderer's own pointer, alive this frame
    std::size_t Submesh = 0;
    Material* Look = nullptr;
    const SkinnedMeshRenderer* Skin = nullptr;
    const ParticleSystem* Particles = nullptr;
    Instance Placement;
    float Depth = 0;  // along the view, of the middle of its bounds
    bool Mirrored = false;
    int Queue = 0;
    int Order = 0;

    // Whether two items can go out in one instanced draw call.
    bool SharesCallWith(const DrawItem& other) const;
};

// One camera's share of the frame, in drawing order. Items that share a call stand together.
struct DrawList {
    std::vector<DrawItem> Opaque;       // by batch, batches front to back
    std::vector<DrawItem> Transparent;  // back to front within queue and sorting order
    std::vector<Instance> Shadows;      // blob shadows, drawn between the two
    int Objects = 0;
    int Culled = 0;

    static DrawList Build(Drawables& drawables, const Camera& camera, const View& view,
                          const Atmosphere& atmosphere);
};

// The instances a particle system shows to this view, far ones first, colours made linear.
void AppendParticles(const ParticleSystem& particles, const View& view,
                     std::vector<Instance>& instances);

}  // namespace engine::gpu
