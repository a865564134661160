#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayBenchmark.h"

namespace engine {
namespace {

TEST(RayBenchmark, WalksATrackOfHundredsOfCollidersAndTakesItAwayAgain) {
    const RayBenchmarkReport report = BenchmarkRays(12, 10);
    EXPECT_GT(report.Colliders, 300);
    EXPECT_EQ(report.Rays, 12 * 10 * 10);
    // Every ground ray finds the ground; far fewer than all rays hit something.
    EXPECT_GT(report.Hits, 3 * 12 * 10);
    EXPECT_LT(report.Hits, report.Rays);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, -kUp));
    World::Instance().RunFrame(1.0 / 60);
    EXPECT_EQ(FindObjectOfType<Collider>(true), nullptr);
}

}  // namespace
}  // namespace engine
