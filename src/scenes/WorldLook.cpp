#include "scenes/WorldLook.h"

#include "engine/anim/ModelExtras.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace scenes::world {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kHorizon{0.86f, 0.90f, 0.98f, 1};  // haze and the sky's lowest band are one colour

// An effect that plays only when the game asks for it, once, and flows no particles of its own
// between bursts.
engine::ParticleSettings OneShot(float duration) {
    engine::ParticleSettings s;
    s.Looping = false;
    s.PlayOnAwake = false;
    s.Duration = duration;
    s.EmissionRate = 0;
    return s;
}

// Full colour at birth, gone at the end of its life.
std::vector<engine::LifeKey<Vec4>> FadeOut() { return {{0, Vec4{1}}, {1, Vec4{1, 1, 1, 0}}}; }

}  // namespace

engine::Atmosphere PlayAtmosphere() {
    engine::Atmosphere air;
    // Mostly soft light from all round, so both rows of houses along a street stay bright, and
    // a low sun from behind the runner that picks out what faces the camera.
    air.SkyLight = {0.88f, 0.89f, 0.96f, 1};
    air.GroundLight = {0.70f, 0.64f, 0.76f, 1};  // lilac shade: the sunless sides stay coloured
    air.SunColor = {1.0f, 0.95f, 0.85f, 1};
    air.SunIntensity = 0.38f;
    air.Haze = true;
    air.HazeColor = kHorizon;
    // The track's far end is six cells (240 units) away; the backdrop stands 130 ahead of the
    // camera. By then everything on the track has faded into the horizon's colour.
    air.HazeStart = 28;
    air.HazeEnd = 128;
    air.SkyTop = {0.22f, 0.50f, 0.95f, 1};
    air.SkyHorizon = kHorizon;
    air.SkyBottom = {0.74f, 0.84f, 0.72f, 1};
    air.BlobDarkness = 0.42f;
    return air;
}

std::shared_ptr<engine::Material> SkyMaterial() {
    const engine::Atmosphere air = PlayAtmosphere();
    auto sky = std::make_shared<engine::Material>(engine::Shader::Sky);
    sky->SetColor("_TopColor", air.SkyTop);
    sky->SetColor("_HorizonColor", air.SkyHorizon);
    sky->SetColor("_BottomColor", air.SkyBottom);
    return sky;
}

void BuildColliders(engine::GameObject& root) {
    for (auto* extras : root.GetComponentsInChildren<engine::ModelExtras>(true)) {
        engine::GameObject& node = extras->Owner();
        if (extras->Has("layer")) node.SetLayer(int(extras->Number("layer")));
        if (extras->Has("tag")) node.SetTag(extras->Text("tag"));
        if (extras->Text("collider") == "box") {
            auto& box = node.AddComponent<engine::BoxCollider>();
            box.SetSize(Vec3{float(extras->Number("sizeX", 1)), float(extras->Number("sizeY", 1)),
                             float(extras->Number("sizeZ", 1))});
        }
    }
}

engine::GameObject* ObstacleInfo(engine::GameObject& root) {
    for (auto* extras : root.GetComponentsInChildren<engine::ModelExtras>(true))
        if (extras->Has("obstacleType")) return &extras->Owner();
    return nullptr;
}

void PaintFlat(engine::GameObject& root) {
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        std::vector<std::shared_ptr<engine::Material>> flat;
        for (const auto& material : renderer->Materials()) {
            auto copy = std::make_shared<engine::Material>(*material);
            copy->SetShader(engine::Shader::Sprite);
            // Behind everything else of the world, in front of the sky only.
            copy->SetRenderQueue(-1000);
            flat.push_back(std::move(copy));
        }
        renderer->SetMaterials(std::move(flat));
    }
}

engine::ParticleSettings CoinSparkle() {
    // One star for each coin picked up, bright and gone in a blink.
    engine::ParticleSettings s = OneShot(0.4f);
    s.MaxParticles = 60;
    s.Lifetime = {0.3f, 0.4f};
    s.StartSpeed = {0, 0.2f};
    s.StartSize = {0.55f, 0.7f};
    s.StartColorA = {1.0f, 0.93f, 0.55f, 1};
    s.StartColorB = {1.0f, 1.0f, 0.85f, 1};
    s.SizeOverLife = {{0, 0.6f}, {0.3f, 1.0f}, {1, 0.0f}};
    s.ColorOverLife = FadeOut();
    return s;
}

engine::ParticleSettings WaterSplash() {
    // Drops thrown up and out of a pond; the emitter looks up.
    engine::ParticleSettings s = OneShot(0.6f);
    s.Bursts = {{0, 24}};
    s.Lifetime = {0.55f, 0.85f};
    s.StartSpeed = {2.2f, 4.0f};
    s.StartSize = {0.1f, 0.22f};
    s.StartColorA = {0.70f, 0.88f, 1.0f, 1};
    s.StartColorB = {1.0f, 1.0f, 1.0f, 1};
    s.Gravity = {0, -9.0f, 0};
    s.SpreadAngle = 38;
    s.EmitterRadius = 0.35f;
    s.ColorOverLife = {{0, Vec4{1}}, {0.7f, Vec4{1}}, {1, Vec4{1, 1, 1, 0}}};
    return s;
}

engine::ParticleSettings ReviveSmoke() {
    // A soft lilac puff that hides the pet's return.
    engine::ParticleSettings s = OneShot(1.2f);
    s.Bursts = {{0, 26}};
    s.Lifetime = {0.8f, 1.3f};
    s.StartSpeed = {0.6f, 1.6f};
    s.StartSize = {0.6f, 1.1f};
    s.StartColorA = {1.0f, 1.0f, 1.0f, 0.95f};
    s.StartColorB = {0.88f, 0.82f, 1.0f, 0.9f};
    s.Gravity = {0, 0.6f, 0};
    s.SpreadAngle = 180;
    s.EmitterRadius = 0.4f;
    s.SizeOverLife = {{0, 0.6f}, {1, 2.0f}};
    s.ColorOverLife = {{0, Vec4{1}}, {0.6f, Vec4{1, 1, 1, 0.8f}}, {1, Vec4{1, 1, 1, 0}}};
    return s;
}

engine::ParticleSettings RainbowSparkles() {
    // Glitter along the fresh rainbow, in its colours.
    engine::ParticleSettings s;
    s.Looping = true;
    s.PlayOnAwake = false;
    s.Duration = 1;
    s.EmissionRate = 90;
    s.MaxParticles = 300;
    s.Lifetime = {0.5f, 1.0f};
    s.StartSpeed = {0.4f, 1.4f};
    s.StartSize = {0.18f, 0.4f};
    s.StartColorA = {1.0f, 0.55f, 0.75f, 1};
    s.StartColorB = {0.55f, 0.85f, 1.0f, 1};
    s.SpreadAngle = 180;
    s.EmitterRadius = 4.5f;
    s.Gravity = {0, 0.8f, 0};
    s.SizeOverLife = {{0, 0.3f}, {0.2f, 1.0f}, {1, 0.0f}};
    return s;
}

engine::ParticleSettings TrashDust() {
    // The dumper's puff where a piece of trash lands: twenty grains of dust.
    engine::ParticleSettings s = ReviveSmoke();
    s.Bursts = {};
    s.Lifetime = {0.4f, 0.7f};
    s.StartSpeed = {0.4f, 1.0f};
    s.StartSize = {0.25f, 0.45f};
    s.StartColorA = {0.93f, 0.82f, 0.66f, 0.9f};
    s.StartColorB = {0.85f, 0.75f, 0.62f, 0.8f};
    s.Gravity = {0, 0.2f, 0};
    s.SpreadAngle = 70;
    return s;
}

engine::ParticleSettings PetSparkles() {
    // Glitter thrown every way over a pet each time one is chosen from the list; it moves with
    // the pet's stage.
    engine::ParticleSettings s = OneShot(0.8f);
    s.Bursts = {{0, 28}};
    s.Lifetime = {0.5f, 0.9f};
    s.StartSpeed = {1.5f, 3.5f};
    s.StartSize = {0.5f, 0.9f};
    s.StartColorA = {1, 0.9f, 0.4f, 1};
    s.StartColorB = {1, 0.55f, 0.85f, 1};
    s.Gravity = {0, -6, 0};
    s.SpreadAngle = 180;
    s.EmitterRadius = 0.8f;
    s.WorldSpace = false;
    s.ColorOverLife = FadeOut();
    s.SizeOverLife = {{0, 1.0f}, {1, 0.3f}};
    return s;
}

std::shared_ptr<engine::Material> ParticleMaterial(std::string_view texture, bool additive) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Particle);
    material->SetBlend(additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha);
    if (auto picture = engine::Resources::Load<engine::Texture>(texture))
        material->SetMainTexture(std::move(picture));
    return material;
}

engine::ParticleSystem& Particles(engine::GameObject& parent, std::string name,
                                  engine::ParticleSettings settings, std::string_view texture,
                                  bool additive) {
    engine::GameObject& holder =
        engine::GameObject::Create(std::move(name), &parent.GetTransform());
    auto& particles = holder.AddComponent<engine::ParticleSystem>();
    particles.SetSettings(std::move(settings));
    particles.SetMaterial(ParticleMaterial(texture, additive));
    return particles;
}

}  // namespace scenes::world
