#include "track/obstacles/RainbowWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/Log.h"
#include "track/csVelloway.h"

namespace {

// The arc stands upright across the track and turns about the track's axis.
constexpr engine::Vec3 kArcStart{0, 180, 270};

}  // namespace

void RainbowWall::StartRainbow() {
    StopAllRoutines();
    if (engine::GameObject* arc = rainbow.Get()) arc->GetTransform().SetLocalEulerAngles(kArcStart);
    if (engine::ParticleSystem* sparkles = particles.Get()) sparkles->Play();
    StartRoutine(Sweep());
    StartRoutine(Hide());
}

engine::Routine RainbowWall::Sweep() {
    float angle = 0;
    do {
        angle += engine::Time::DeltaTime() * kSweepDegrees / kSweepSeconds;
        if (engine::GameObject* arc = rainbow.Get())
            arc->GetTransform().SetLocalEulerAngles(kArcStart + engine::Vec3{0, 0, angle});
        // The wall stays where it was shown while the track it was shown on moves on.
        GetTransform().SetParent(nullptr, true);
        AWAIT(engine::EndOfFrame());
    } while (angle < kSweepDegrees);
}

engine::Routine RainbowWall::Hide() {
    AWAIT(engine::Wait(kClearAfter));
    if (engine::ParticleSystem* sparkles = particles.Get()) sparkles->Stop();
    if (csVelloway* track = csVelloway::Instance.Get())
        track->RemoveObstaclesPastRainbow(GetTransform().Position());
    AWAIT(engine::Wait(kHideAfter));
    Log::Info("removing rainbow {}", engine::Random::Range(0, 100));
    Owner().SetActive(false);
}
