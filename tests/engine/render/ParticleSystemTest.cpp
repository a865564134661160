/*
 * Steps a ParticleSystem in sixtieths of a second and checks how many particles live, whether it
 * still plays, and where its particles are and how they look. A test builds its system with
 * Emitter, mostly starts it with Play, then moves it on by hand, so the simulated time is known to
 * within a step. The last test leaves waking and stepping to the rig's game instead. The rig
 * stands first in a test, before objects are created. Steady emission is compared with a
 * tolerance, bursts exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "support/GameRig.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

// As a scene makes one: its settings are in place before it wakes.
ParticleSystem& Emitter(ParticleSettings settings) {
    GameObject& object = GameObject::Create("Emitter");
    // Switched off before the component is added and on again after SetSettings, so waking sees
    // the given PlayOnAwake and not a default.
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetSettings(std::move(settings));
    object.SetActive(true);
    return system;
}

void Simulate(ParticleSystem& system, float seconds) {
    // The small allowance absorbs the rounding that builds up in t. Without it a sum just short of
    // the end would run one step too many: 0.25 seconds must be 15 steps, not 16.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) system.Simulate(kStep);
}

TEST(ParticleSystem, EmitsAtItsRateAndLetsParticlesDieOfAge) {
    rig::GameRig game;
    ParticleSystem& system = Emitter({.EmissionRate = 30, .Lifetime = {0.5f, 0.5f}});
    system.Play();
    Simulate(system, 0.25f);
    EXPECT_NEAR(double(system.Particles().size()), 7.5, 1);
    // Four lifetimes more, so the particles counted above are gone and births balance deaths.
    Simulate(system, 2);
    // Thirty a second living half a second each.
    EXPECT_NEAR(double(system.Particles().size()), 15, 1);
}

TEST(ParticleSystem, BurstsComeOnceEachCycleAndStopEndsEmittingButNotTheParticles) {
    rig::GameRig game;
    // A life of ten seconds outlasts the 3.6 simulated here, so the count is the sum of the bursts
    // so far.
    ParticleSystem& system = Emitter({.Duration = 1,
                                      .PlayOnAwake = false,
                                      .EmissionRate = 0,
                                      .Bursts = {{0, 5}, {0.5f, 3}},
                                      .Lifetime = {10, 10}});
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    Simulate(system, 0.4f);
    EXPECT_EQ(system.Particles().size(), 5u);
    Simulate(system, 0.2f);
    EXPECT_EQ(system.Particles().size(), 8u);
    // Now at 1.6 seconds: the second cycle gave 5 at 1.0 and 3 at 1.5, on top of the first 8.
    Simulate(system, 1);
    EXPECT_EQ(system.Particles().size(), 16u) << "the second cycle brings both bursts again";

    system.Stop();
    // Had it gone on emitting, these two seconds would have brought the bursts at 2, 2.5, 3 and
    // 3.5.
    Simulate(system, 2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.Particles().size(), 16u);
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, OneShotStopsPlayingAtTheEndOfItsCycle) {
    rig::GameRig game;
    ParticleSystem& system =
        Emitter({.Duration = 0.5f, .Looping = false, .Bursts = {{0, 4}}, .Lifetime = {1, 1}});
    system.Play();
    // Past the cycle's end at 0.5 but within the one second life, so playing and being alive must
    // differ here.
    Simulate(system, 0.6f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    Simulate(system, 1);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, ParticlesFallAndChangeOverTheirLives) {
    rig::GameRig game;
    ParticleSystem& system = Emitter({.EmissionRate = 0,
                                      .Bursts = {{0, 1}},
                                      .Lifetime = {2, 2},
                                      .StartSpeed = {0, 0},
                                      .StartSize = {1, 1},
                                      .StartColorA = Vec4{1, 1, 1, 1},
                                      .StartColorB = Vec4{1, 1, 1, 1},
                                      .Gravity = {0, -10, 0},
                                      .ColorOverLife = {{0, Vec4{1}}, {1, Vec4{1, 0, 0, 0}}},
                                      .SizeOverLife = {{0, 1.0f}, {0.5f, 3.0f}, {1, 0.0f}}});
    system.Play();
    system.Simulate(kStep);  // emits the one particle
    // One second is half the life: the size sits on its middle key, 3, and the colour is halfway
    // from white to clear red, so green and alpha are 0.5. Plain stepping at this rate strays
    // about 0.08 from the exact fall of 5, which the tolerance allows for.
    Simulate(system, 1);
    ASSERT_EQ(system.Particles().size(), 1u);
    const Particle& particle = system.Particles().front();
    EXPECT_NEAR(particle.Position.y, -5, 0.2f) << "half of g t squared";
    EXPECT_NEAR(system.SizeOf(particle), 3, 0.05f);
    const Vec4 color = system.ColorOf(particle);
    EXPECT_NEAR(color.g, 0.5f, 0.02f);
    EXPECT_NEAR(color.a, 0.5f, 0.02f);
}

TEST(ParticleSystem, LocalParticlesMoveWithTheEmitterWorldOnesStayBehind) {
    rig::GameRig game;
    for (const bool worldSpace : {true, false}) {
        SCOPED_TRACE(worldSpace ? "world" : "local");
        ParticleSystem& system = Emitter({.EmissionRate = 0,
                                          .Bursts = {{0, 1}},
                                          .StartSpeed = {0, 0},
                                          .WorldSpace = worldSpace});
        system.Play();
        system.Simulate(kStep);
        // Moved after the particle is out. With no speed of its own, its z can change only by
        // following the emitter.
        system.GetTransform().SetPosition({0, 0, 100});
        ASSERT_EQ(system.Particles().size(), 1u);
        EXPECT_FLOAT_EQ(system.WorldPosition(system.Particles().front()).z, worldSpace ? 0 : 100);
    }
}

TEST(ParticleSystem, RunsHeadlessOnGameTimeWithoutDrawingAndKeepsTheGameSeed) {
    rig::GameRig game;
    Random::Seed(7);
    const float expected = Random::Value();
    // Seeding again rewinds the generator to just before the expected value, so a single draw by
    // the particles would shift what comes next.
    Random::Seed(7);
    ParticleSystem& system = Emitter({.EmissionRate = 60, .Lifetime = {5, 5}});
    game.Run(1);
    EXPECT_TRUE(system.IsPlaying()) << "plays when it wakes";
    EXPECT_NEAR(double(system.Particles().size()), 60, 2);
    EXPECT_EQ(Random::Value(), expected) << "sparkles draw from their own generator";
}

}  // namespace
}  // namespace engine
