#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A number of particles let go at a moment of the emitter's cycle.
struct ParticleBurst {
    float Time = 0;  // seconds into the cycle
    int Count = 10;
};

// A value at a point of a particle's life, 0 (born) to 1 (gone); between keys it is blended.
template <class T>
struct LifeKey {
    float Life = 0;
    T Value;
};

// How an emitter behaves. Ranges are (min, max); each particle draws its own value between them.
struct ParticleSettings {
    float Duration = 5;  // seconds of one cycle; bursts repeat every cycle while looping
    bool Looping = true;
    bool PlayOnAwake = true;
    int MaxParticles = 500;

    float EmissionRate = 10;  // particles per second
    std::vector<ParticleBurst> Bursts;

    Vec2 Lifetime{1, 1};  // seconds
    Vec2 StartSpeed{2, 2};
    Vec2 StartSize{0.2f, 0.2f};
    Vec4 StartColorA{1};  // each particle takes a colour between these two
    Vec4 StartColorB{1};

    Vec3 Gravity{0};          // world units per second squared
    float SpreadAngle = 25;   // degrees off the emitter's forward; 180 sends them every way
    float EmitterRadius = 0;  // particles start within this distance of the emitter
    bool WorldSpace = true;   // false: particles move with the emitter

    std::vector<LifeKey<Vec4>> ColorOverLife;  // times the start colour; none: unchanged
    std::vector<LifeKey<float>> SizeOverLife;  // times the start size; none: unchanged
};

struct Particle {
    Vec3 Position{0};  // in the world, or in the emitter's space when it is not WorldSpace
    Vec3 Velocity{0};
    float Age = 0;
    float Lifetime = 1;
    float StartSize = 1;
    Vec4 StartColor{1};
};

// Lets particles go from its object, moves them and lets them die. The simulation runs in Update
// on game time, with or without a GPU, so a headless run sees the same particles; the renderer
// draws them all as camera-facing squares in one draw call. The draws that scatter particles come
// from the emitter's own generator, so a sparkle never shifts the game's seeded sequence.
class ParticleSystem final : public Component {
public:
    ParticleSystem();

    const ParticleSettings& Settings() const { return m_Settings; }
    ParticleSettings& Settings() { return m_Settings; }
    void SetSettings(ParticleSettings settings) { m_Settings = std::move(settings); }

    // Starts emitting from the start of the cycle; a playing emitter carries on.
    void Play();
    // Stops emitting; the particles that are out live out their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    // Emitting: from Play until Stop, or until the end of a cycle that does not loop.
    bool IsPlaying() const { return m_Playing; }
    // Playing, or still showing particles.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    void Emit(int count);
    // Moves the simulation on; Update calls it with the frame's game time.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return m_Particles; }
    Vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    Vec3 WorldPosition(const Particle& particle) const;

    // Soft round dots unless the game gives a material of its own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void EmitBurstsBetween(float from, float to);
    void EmitOne();
    float Draw(Vec2 range);

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    std::shared_ptr<Material> m_Material;
    std::mt19937 m_Random;
    float m_CycleTime = 0;
    float m_EmitOwed = 0;  // part of a particle carried over to the next step
    bool m_Playing = false;
    bool m_AutoPlayed = false;
};

}  // namespace engine
