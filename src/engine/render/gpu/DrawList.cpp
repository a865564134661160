/*
 * Turns the loaded scenes into one camera's sorted draw items. Gather finds the drawable
 * components, View::Of fixes a camera's eye, axes and planes, and Build culls what was found
 * against them and files it as opaque or transparent, adding blob shadows on the way. Placements
 * and tested boxes are relative to the eye, so AppendParticles must be given the same View that
 * Build used.
 */
#include "engine/render/gpu/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gpu/ShaderPrograms.h"

namespace engine::gpu {
namespace {

constexpr float kShadowLift = 0.02f;  // above the ground, so the disc never fights it for depth

// Glm stores columns first, so world[3] is the translation and each row gathers one component from
// all four columns. Taking the eye off keeps floats precise far from the origin: x 1003 seen from
// x 1000 becomes 3.
Instance Place(const Mat4& world, Vec3 eye) {
    Instance instance;
    for (int row = 0; row < 3; ++row)
        instance.Rows[std::size_t(row)] =
            Vec4{world[0][row], world[1][row], world[2][row], world[3][row] - eye[row]};
    return instance;
}

// A negative determinant means the matrix reverses the winding of triangles: scale (-1, 1, 1)
// gives -1 and is mirrored, while (-1, -1, 1) gives 1 and is only a half turn.
bool IsMirrored(const Mat4& world) { return glm::determinant(glm::mat3{world}) < 0; }

Bounds Moved(const Bounds& bounds, Vec3 eye) { return Bounds{bounds.Min - eye, bounds.Max - eye}; }

// A skinned mesh reaches as far as its bones carry its bind pose.
Bounds SkinnedBounds(const SkinnedMeshRenderer& skin) {
    const Bounds local = skin.GetMesh()->LocalBounds();
    const std::vector<Mat4> joints = skin.JointMatrices();
    if (joints.empty()) return skin.WorldBounds();
    // Each joint carries the whole bind box, not just the vertices it moves, so the union can be
    // larger than the posed mesh; that costs at most a wasted draw.
    Bounds posed = local.Transformed(joints.front());
    for (const Mat4& joint : joints) {
        const Bounds moved = local.Transformed(joint);
        posed.Encapsulate(moved.Min);
        posed.Encapsulate(moved.Max);
    }
    return posed.Transformed(skin.GetTransform().LocalToWorld());
}

Bounds ParticleBounds(const ParticleSystem& system) {
    const Vec3 origin = system.GetTransform().Position();
    Bounds bounds{origin, origin};
    for (const Particle& particle : system.Particles()) {
        const Vec3 at = system.WorldPosition(particle);
        const Vec3 reach{system.SizeOf(particle)};
        bounds.Encapsulate(at - reach);
        bounds.Encapsulate(at + reach);
    }
    return bounds;
}

void AddShadow(const Bounds& world, const Atmosphere& atmosphere, const View& view,
               std::vector<Instance>& shadows) {
    // Measured from the lowest point of the box. Anything sunk deeper than the lift casts nothing,
    // and a fade height of zero turns shadows off before it can divide.
    const float height = world.Min.y - atmosphere.GroundHeight;
    if (height < -kShadowLift || atmosphere.BlobFadeHeight <= 0) return;
    // With the default settings, a bottom 0.5 above the ground gives 1 - 0.5 / 2.5 = 0.8, and so a
    // tint alpha of 0.45 x 0.8 = 0.36.
    const float fade = std::clamp(1 - height / atmosphere.BlobFadeHeight, 0.0f, 1.0f);
    const Vec3 half = world.Size() * 0.5f;
    const float radius = std::max(half.x, half.z) * atmosphere.BlobRadius;
    if (fade <= 0 || radius <= 0) return;
    const Vec3 middle{world.Center().x, atmosphere.GroundHeight + kShadowLift, world.Center().z};
    if (!view.Sees(Moved(Bounds{middle - Vec3{radius, 0, radius}, middle + Vec3{radius, 0, radius}},
                         view.Eye)))
        return;
    // A square facing up: the quad faces -z, a quarter turn about x takes that to +y.
    Instance disc;
    const Vec3 at = middle - view.Eye;
    // Row by row, x stays x, y comes from minus the quad's z and z from its y, so the direction
    // (0, 0, -1) lands on (0, 1, 0).
    disc.Rows = {Vec4{radius, 0, 0, at.x}, Vec4{0, 0, -radius, at.y}, Vec4{0, radius, 0, at.z}};
    disc.Tint = Vec4{0, 0, 0, atmosphere.BlobDarkness * fade};
    shadows.push_back(disc);
}

void AddMesh(const Drawables::Placed& placed, const View& view, DrawList& list) {
    const MeshRenderer& renderer = *placed.Renderer;
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const Mat4& world = renderer.GetTransform().LocalToWorld();
    DrawItem item;
    item.Kind = skin ? DrawKind::Skinned : DrawKind::Mesh;
    item.Shape = &renderer.GetMesh();
    item.Skin = skin;
    item.Placement = Place(world, view.Eye);
    item.Depth = glm::dot(placed.World.Center() - view.Eye, view.Forward);
    item.Mirrored = IsMirrored(world);
    item.Order = renderer.SortingOrder();
    const auto& materials = renderer.Materials();
    for (std::size_t i = 0; i < renderer.GetMesh()->SubmeshCount(); ++i) {
        // Needs at least one material, which Gather has made sure of, or size() - 1 would wrap
        // round. Submeshes beyond the last material reuse it: three submeshes with two materials
        // take 0, 1 and 1.
        Material* look = materials[std::min(i, materials.size() - 1)].get();
        if (!look) continue;
        item.Submesh = i;
        item.Look = look;
        item.Queue = look->RenderQueue();
        (look->IsTransparent() ? list.Transparent : list.Opaque).push_back(item);
    }
}

// Renderers of one mesh and material sit together, nearest first; then whole batches go front to
// back, so the near ones fill the depth buffer early and hide what is behind.
void OrderOpaque(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.Look, a.Shape, a.Submesh, a.Mirrored, a.Kind, a.Depth) <
               std::tie(b.Look, b.Shape, b.Submesh, b.Mirrored, b.Kind, b.Depth);
    });
    struct Run {
        std::size_t First, Count;
        float Nearest;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (runs.empty() || !items[i].SharesCallWith(items[runs.back().First]))
            runs.push_back({i, 0, items[i].Depth});
        ++runs.back().Count;
    }
    // Ranks runs by the depth of their first item and moves them whole, so the items of a run are
    // not pulled apart; equal depths keep their order.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& b) { return a.Nearest < b.Nearest; });
    std::vector<DrawItem> ordered;
    ordered.reserve(items.size());
    for (const Run& run : runs)
        ordered.insert(ordered.end(), items.begin() + std::ptrdiff_t(run.First),
                       items.begin() + std::ptrdiff_t(run.First + run.Count));
    items = std::move(ordered);
}

void OrderTransparent(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Depth is swapped between the sides to sort it downwards: of depths 5 and 12 in one queue
        // and order, 12 draws first. Particles and lines leave Order at 0.
        return std::tie(a.Queue, a.Order, b.Depth) < std::tie(b.Queue, b.Order, a.Depth);
    });
}

}  // namespace

Drawables Drawables::Gather() {
    Drawables found;
    World::Instance().ForEachObject([&](GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get())) {
                if (!mesh->GetMesh() || mesh->Materials().empty()) continue;
                const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(mesh);
                found.Meshes.push_back({mesh, skin ? SkinnedBounds(*skin) : mesh->WorldBounds()});
            } else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
                if (!particles->Particles().empty()) found.Particles.push_back(particles);
            } else if (auto* line = dynamic_cast<LineRenderer*>(component.get())) {
                if (line->Points().size() >= 2) found.Lines.push_back(line);
            }
        }
    });
    return found;
}

View View::Of(const Camera& camera) {
    View view;
    const Transform& transform = camera.GetTransform();
    view.Eye = transform.Position();
    view.Forward = transform.Forward();
    view.Right = transform.Right();
    view.Up = transform.Up();
    // The view matrix has no translation because the world has already been moved by -Eye;
    // whatever is multiplied by this must be moved too.
    view.ViewProjection = camera.ProjectionMatrix() * camera.RotationOnlyView();
    const Mat4& m = view.ViewProjection;
    const auto row = [&m](int i) { return Vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    // A point is kept while x, y and z each lie between -w and w in clip space; each plane is one
    // of those six limits. They are not normalised, so only the sign of a distance counts.
    view.Planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    return view;
}

bool View::Sees(const Bounds& moved) const {
    for (const Vec4& plane : Planes) {
        // The corner of the box furthest along the plane's normal.
        const Vec3 corner{plane.x >= 0 ? moved.Max.x : moved.Min.x,
                          plane.y >= 0 ? moved.Max.y : moved.Min.y,
                          plane.z >= 0 ? moved.Max.z : moved.Min.z};
        // If even that corner is behind the plane, the whole box is. For the plane x + 5 >= 0, a
        // box from x -9 to -6 gives -1 and is out; one from -9 to -4 gives 1 and stays.
        if (glm::dot(Vec3{plane}, corner) + plane.w < 0) return false;
    }
    return true;
}

bool DrawItem::SharesCallWith(const DrawItem& other) const {
    if (Kind != other.Kind || Look != other.Look) return false;
    // Particle systems need just a shared material; this must return before Shape is read, which
    // is null for them.
    if (Kind == DrawKind::Particles) return true;
    // Compares the meshes, not the renderers' pointers to them. Skinned meshes never share a call,
    // and mirrored copies stay apart from plain ones because their triangles wind the other way.
    return Kind == DrawKind::Mesh && Shape->get() == other.Shape->get() &&
           Submesh == other.Submesh && Mirrored == other.Mirrored;
}

DrawList DrawList::Build(Drawables& drawables, const Camera& camera, const View& view,
                         const Atmosphere& atmosphere) {
    DrawList list;
    for (const Drawables::Placed& placed : drawables.Meshes) {
        const int layer = placed.Renderer->Owner().Layer();
        if (!camera.SeesLayer(layer)) continue;
        // This cull comes before the shadow, so a mesh it removes loses its shadow too.
        if (camera.NearCulls(layer, glm::dot(placed.World.Center() - view.Eye, view.Forward))) {
            ++list.Culled;
            continue;
        }
        // Added before the mesh's own box is tested, since a shadow on the ground can be in view
        // while the object above it is not.
        if (placed.Renderer->CastsBlobShadow())
            AddShadow(placed.World, atmosphere, view, list.Shadows);
        if (!view.Sees(Moved(placed.World, view.Eye))) {
            ++list.Culled;
            continue;
        }
        ++list.Objects;
        AddMesh(placed, view, list);
    }
    for (ParticleSystem* particles : drawables.Particles) {
        if (!camera.SeesLayer(particles->Owner().Layer()) || !particles->GetMaterial()) continue;
        const Bounds world = ParticleBounds(*particles);
        if (!view.Sees(Moved(world, view.Eye))) {
            ++list.Culled;
            continue;
        }
        ++list.Objects;
        DrawItem item;
        item.Kind = DrawKind::Particles;
        item.Particles = particles;
        item.Look = particles->GetMaterial().get();
        item.Queue = item.Look->RenderQueue();
        item.Depth = glm::dot(world.Center() - view.Eye, view.Forward);
        (item.Look->IsTransparent() ? list.Transparent : list.Opaque).push_back(item);
    }
    for (LineRenderer* line : drawables.Lines) {
        if (!camera.SeesLayer(line->Owner().Layer()) || !line->GetMaterial()) continue;
        const Bounds world = line->WorldBounds();
        if (!view.Sees(Moved(world, view.Eye))) {
            ++list.Culled;
            continue;
        }
        ++list.Objects;
        DrawItem item;
        item.Shape = &line->BandFacing(view.Eye);
        item.Look = line->GetMaterial().get();
        item.Queue = item.Look->RenderQueue();
        item.Placement = Place(Mat4{1}, Vec3{0});  // the band is built relative to the eye
        item.Depth = glm::dot(world.Center() - view.Eye, view.Forward);
        (item.Look->IsTransparent() ? list.Transparent : list.Opaque).push_back(item);
    }
    OrderOpaque(list.Opaque);
    OrderTransparent(list.Transparent);
    return list;
}

// Appends without clearing, so systems that share a call can fill one array; each is sorted only
// within itself.
void AppendParticles(const ParticleSystem& particles, const View& view,
                     std::vector<Instance>& instances) {
    struct Sorted {
        float Depth;
        const Particle* Which;
    };
    std::vector<Sorted> order;
    order.reserve(particles.Particles().size());
    for (const Particle& particle : particles.Particles())
        order.push_back(
            {glm::dot(particles.WorldPosition(particle) - view.Eye, view.Forward), &particle});
    std::sort(order.begin(), order.end(),
              [](const Sorted& a, const Sorted& b) { return a.Depth > b.Depth; });
    for (const Sorted& sorted : order) {
        const Particle& particle = *sorted.Which;
        const float size = particles.SizeOf(particle);
        const Vec3 at = particles.WorldPosition(particle) - view.Eye;
        // A square facing the camera: the quad faces -z, so its z goes along the view.
        const Vec3 right = view.Right * size, up = view.Up * size, along = view.Forward * size;
        Instance instance;
        // The matrix columns are the camera's axes scaled by size, so the quad's x, y and z map to
        // right, up and along.
        instance.Rows = {Vec4{right.x, up.x, along.x, at.x}, Vec4{right.y, up.y, along.y, at.y},
                         Vec4{right.z, up.z, along.z, at.z}};
        instance.Tint = SrgbToLinear(particles.ColorOf(particle));
        instances.push_back(instance);
    }
}

}  // namespace engine::gpu
