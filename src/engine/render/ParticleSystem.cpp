/*
 * Steps an emitter through time. Update passes the frame's time to Simulate, which ages, moves and
 * removes the particles already out, then, while playing, lets new ones go by rate and by bursts.
 * Births pass through Emit, which holds the limit on their number, and EmitOne, which draws their
 * values. Colour and size over life are worked out from the current settings when asked for, so a
 * change there shows on particles already out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Emitters made in the same order get the same seeds, so a replay shows the same sparkles.
std::uint32_t NextSeed() {
    static std::uint32_t emitters = 0;
    return 0x5ca4u + ++emitters;
}

// One material serves all emitters that were given none, so a change made through GetMaterial
// shows on each of them.
const std::shared_ptr<Material>& SoftDots() {
    static const auto material = [] {
        auto made = std::make_shared<Material>(Shader::Particle);
        made->SetBlend(BlendMode::Alpha);
        return made;
    }();
    return material;
}

template <class T>
T Blend(const std::vector<LifeKey<T>>& keys, float life, T otherwise) {
    // Keys must be in rising order of Life; outside them the nearest end value holds. With keys
    // 0.2 (value 1) and 0.6 (value 0), a life of 0.5 gives t = 0.75 and a value of 0.25.
    if (keys.empty()) return otherwise;
    if (life <= keys.front().Life) return keys.front().Value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const LifeKey<T>& before = keys[i - 1];
        const LifeKey<T>& after = keys[i];
        if (life <= after.Life) {
            const float span = after.Life - before.Life;
            const float t = span > 0 ? (life - before.Life) / span : 1.0f;
            return glm::mix(before.Value, after.Value, t);
        }
    }
    return keys.back().Value;
}

}  // namespace

ParticleSystem::ParticleSystem() : m_Material(SoftDots()), m_Random(NextSeed()) {}

void ParticleSystem::OnEnable() {
    // Only the first enabling can start the emitter by itself, so one that was stopped stays
    // stopped when its object is switched off and on.
    if (m_AutoPlayed) return;
    m_AutoPlayed = true;
    if (m_Settings.PlayOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    if (m_Playing) return;
    m_Playing = true;
    m_CycleTime = 0;
    m_EmitOwed = 0;
}

void ParticleSystem::Stop() { m_Playing = false; }

void ParticleSystem::Clear() { m_Particles.clear(); }

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.Age += seconds;
        // Gravity is given in world axes, so it is turned into the emitter's when the particles
        // live there.
        const Vec3 gravity = m_Settings.WorldSpace
                                 ? m_Settings.Gravity
                                 : GetTransform().InverseTransformDirection(m_Settings.Gravity);
        particle.Velocity += gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    // Particles already out have moved on by now, which is how they live out their lives after
    // Stop.
    if (!m_Playing || seconds <= 0) return;

    m_EmitOwed += m_Settings.EmissionRate * seconds;
    const int due = int(m_EmitOwed);
    // At 10 per second, a step of 0.25 s owes 2.5: two go and 0.5 is kept, so the next such step
    // lets three go. Particles that Emit turns away at the limit are not owed again.
    m_EmitOwed -= float(due);
    Emit(due);

    float from = m_CycleTime;
    m_CycleTime += seconds;
    // With a Duration of 5, a step of 0.3 from 4.9 fires the bursts in 4.9 to 5, wraps to 0.2,
    // then fires those in 0 to 0.2 below. A step longer than several cycles goes round once for
    // each. A Duration of zero never wraps.
    while (m_Settings.Duration > 0 && m_CycleTime >= m_Settings.Duration) {
        EmitBurstsBetween(from, m_Settings.Duration);
        if (!m_Settings.Looping) {
            m_Playing = false;
            return;
        }
        m_CycleTime -= m_Settings.Duration;
        from = 0;
    }
    EmitBurstsBetween(from, m_CycleTime);
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    // The start counts and the end does not, so a burst that falls exactly between two steps goes
    // off once.
    for (const ParticleBurst& burst : m_Settings.Bursts)
        if (burst.Time >= from && burst.Time < to) Emit(burst.Count);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(m_Particles.size()) < m_Settings.MaxParticles; ++i) EmitOne();
}

float ParticleSystem::Draw(Vec2 range) {
    // The distribution needs its bounds in order; a reversed range gives its first value.
    return std::uniform_real_distribution<float>{range.x, std::max(range.x, range.y)}(m_Random);
}

void ParticleSystem::EmitOne() {
    // A direction inside the cone about forward: evenly over the cap of the sphere it cuts.
    const float spread = glm::radians(std::clamp(m_Settings.SpreadAngle, 0.0f, 180.0f));
    // Equal slices of z cut equal areas from a sphere, so an even draw of z spreads directions
    // evenly. A spread of 180 makes the lower bound -1, the whole sphere; 0 leaves only straight
    // ahead.
    const float z = Draw({std::cos(spread), 1});
    const float turn = Draw({0, glm::two_pi<float>()});
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    const Vec3 direction{across * std::cos(turn), across * std::sin(turn), z};
    const Vec3 offset = direction * Draw({0, m_Settings.EmitterRadius});

    Particle particle;
    // The floor keeps Age / Lifetime from dividing by zero in ColorOf and SizeOf.
    particle.Lifetime = std::max(1e-3f, Draw(m_Settings.Lifetime));
    particle.StartSize = Draw(m_Settings.StartSize);
    particle.StartColor = glm::mix(m_Settings.StartColorA, m_Settings.StartColorB, Draw({0, 1}));
    const float speed = Draw(m_Settings.StartSpeed);
    if (m_Settings.WorldSpace) {
        const Transform& transform = GetTransform();
        particle.Position = transform.Position() + transform.TransformDirection(offset);
        particle.Velocity = transform.TransformDirection(direction) * speed;
    } else {
        particle.Position = offset;
        particle.Velocity = direction * speed;
    }
    m_Particles.push_back(particle);
}

Vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.StartColor *
           Blend(m_Settings.ColorOverLife, particle.Age / particle.Lifetime, Vec4{1});
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.StartSize *
           Blend(m_Settings.SizeOverLife, particle.Age / particle.Lifetime, 1.0f);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return m_Settings.WorldSpace ? particle.Position
                                 : GetTransform().TransformPoint(particle.Position);
}

}  // namespace engine
