/*
 * Checks colliders against values worked out by hand: ray hits on triangle meshes, sphere checks
 * and overlaps, world bounds, closest points and trigger events. The tests build a small scene
 * with the helpers from Shapes.h, change it through transforms, meshes or activity, then ask
 * Physics or the collider itself. Apart from the trigger test they run no frame, so a query has to
 * see the changes made just before it. The trigger test moves its ball and runs a frame before
 * each look at the recorded events.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

using shapes::Box;
using shapes::ExpectNear;
using shapes::kTolerance;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A ramp far down the run, stretched to twice its height: it rises 2 over its 4 of length, so
// its surface is y = (z - kRampStart) / 2.
constexpr float kRampStart = 20000;
// The stretched slope runs along (0, 2, 4), and (0, 1, -0.5) is at right angles to it: 2 * 1 - 4 *
// 0.5 = 0. This is the normal of the upper side.
const Vec3 kRampNormal = glm::normalize(Vec3{0, 1, -0.5f});

MeshCollider& FarRamp() {
    MeshCollider& ramp = shapes::Ramp({0, 0, kRampStart}, shapes::RampMesh());
    // The mesh is already set at this point, so the collider has to take up a scale that arrives
    // later.
    ramp.GetTransform().SetLocalScale({1, 2, 1});
    return ramp;
}

// The ramp has no underside of its own, so the ray from below meets the same triangles from behind
// and expects the flipped normal. The lane ray flies level at y = 0.5, a height the slope reaches
// at z = kRampStart + 1, so its distance is 501.
TEST(MeshCollider, RampHitsAreExactFromEitherSideAndFromFarAway) {
    MeshCollider& ramp = FarRamp();
    const struct {
        const char* Name;
        Vec3 Origin;
        Vec3 Direction;
        Vec3 Point;
        Vec3 Normal;
    } rays[] = {
        {"ground ray", {0.5f, 5, kRampStart + 2}, -kUp, {0.5f, 1, kRampStart + 2}, kRampNormal},
        {"from underneath",
         {0.5f, -5, kRampStart + 2},
         kUp,
         {0.5f, 1, kRampStart + 2},
         -kRampNormal},
        {"500 along the lane",
         {0.5f, 0.5f, kRampStart - 500},
         kForward,
         {0.5f, 0.5f, kRampStart + 1},
         kRampNormal},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.Name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray.Origin, ray.Direction, 1000, -1, hit));
        EXPECT_EQ(hit.Collider, &ramp);
        EXPECT_NEAR(hit.Distance, glm::distance(ray.Origin, ray.Point), kTolerance);
        ExpectNear(hit.Point, ray.Point);
        ExpectNear(hit.Normal, ray.Normal);
    }
}

TEST(MeshCollider, TheNearestOfItsTrianglesIsHitFromEitherEnd) {
    // Two floors, one above the other; the upper one comes first in the mesh.
    MeshData data;
    // The corners at y = 1 become vertices 0 to 3 and those at y = 0 become 4 to 7, so the first
    // six indices are the upper floor.
    for (float y : {1.0f, 0.0f})
        data.Positions.insert(data.Positions.end(),
                              {{-1, y, -1}, {1, y, -1}, {1, y, 1}, {-1, y, 1}});
    data.Indices = {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};
    shapes::Ramp(Vec3{0}, std::make_shared<Mesh>(std::move(data)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0}, -kUp, 10, -1, hit));
    EXPECT_NEAR(hit.Point.y, 1, kTolerance);
    // From below, the lower floor is 5 away and the upper one 6. Taking the first triangle in
    // index order that the ray crosses would give 1 here instead of 0.
    ASSERT_TRUE(Physics::Raycast({0.5f, -5, 0}, kUp, 10, -1, hit));
    EXPECT_NEAR(hit.Point.y, 0, kTolerance);
}

TEST(MeshCollider, FollowsItsMeshWhenTheGameEditsOrSwapsIt) {
    MeshCollider& ramp = FarRamp();
    const Vec3 above{0.3f, 10, kRampStart + 3};
    // The result of the raycast is ignored on purpose of brevity: a miss leaves the point at zero,
    // which fails each height expected below.
    const auto height = [&] {
        RaycastHit hit;
        Physics::Raycast(above, -kUp, 100, -1, hit);
        return hit.Point.y;
    };
    // The ray comes down 3 of the 4 units along, so a mesh of height h under a y scale of s gives
    // h * s * 3 / 4, here 1 * 2 * 0.75 = 1.5.
    EXPECT_NEAR(height(), 1.5f, kTolerance);

    // This edits the mesh object the collider already holds, giving 3 * 2 * 0.75 = 4.5; the next
    // step hands it a different mesh object instead.
    ramp.SharedMesh()->SetData(shapes::RampMesh(3)->Data());
    EXPECT_NEAR(height(), 4.5f, kTolerance);
    ramp.SetSharedMesh(shapes::RampMesh(0.5f));
    EXPECT_NEAR(height(), 0.75f, kTolerance);
    ramp.GetTransform().SetLocalScale({1, 4, 1});  // turning or scaling bakes it again
    EXPECT_NEAR(height(), 1.5f, kTolerance);
    // With no mesh, or with a mesh that was given no data, the former surface must not stay behind
    // to be hit.
    ramp.SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(above, -kUp));
    ramp.SetSharedMesh(std::make_shared<Mesh>());
    EXPECT_FALSE(Physics::Raycast(above, -kUp));

    // The editor gives a loaded model its collider while the game runs.
    GameObject& model = shapes::Place({10, 0, 0});
    model.AddComponent<MeshCollider>().SetSharedMesh(shapes::RampMesh());
    EXPECT_TRUE(Physics::Raycast({10.5f, 5, 2}, -kUp));
}

TEST(MeshCollider, TrianglesThatNameMissingVerticesAreLeftOut) {
    MeshData data = shapes::RampMesh()->Data();
    // The ramp has vertices 0 to 3, so 99 is out of range. The two good triangles must still
    // count: halfway along, the surface is at 0.5.
    data.Indices.insert(data.Indices.end(), {0, 1, 99});
    shapes::Ramp(Vec3{0}, std::make_shared<Mesh>(std::move(data)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 2}, -kUp, 10, -1, hit));
    EXPECT_NEAR(hit.Point.y, 0.5f, kTolerance);
}

TEST(CheckSphere, TouchesASurfaceButNotJustOffIt) {
    constexpr float kGap = 1e-3f;
    Box({0, -0.5f, 0}, {3, 1, 40});  // ground with its top at y = 0
    shapes::Ball({0, 1, 30}, 0.5f);
    shapes::Ramp({0, 0, 40}, shapes::RampMesh());
    // The ramp's sphere sits 1.5 straight above the slope, but the shortest way down follows the
    // normal, so the clear radius is 1.5 times the cosine of the slope, about 1.455.
    const struct {
        const char* Name;
        Vec3 Center;
        float ClearRadius;  // the largest radius that does not reach the surface
    } surfaces[] = {
        {"ground", {0, 0.5f, 0}, 0.5f},
        {"ball", {0, 1, 28}, 1.5f},
        {"ramp", {0, 2, 42}, 1.5f * glm::dot(kUp, glm::normalize(Vec3{0, 1, -0.25f}))},
    };
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.Name);
        EXPECT_TRUE(Physics::CheckSphere(surface.Center, surface.ClearRadius + kGap));
        EXPECT_FALSE(Physics::CheckSphere(surface.Center, surface.ClearRadius - kGap));
    }
    // The run's point test: inside a box counts, just above it does not.
    EXPECT_TRUE(Physics::CheckSphere({1, -0.1f, 5}, 0.001f));
    EXPECT_FALSE(Physics::CheckSphere({1, 0.01f, 5}, 0.001f));
}

TEST(OverlapSphere, ReturnsEveryColliderTheBallTouchesOnTheMask) {
    BoxCollider& ground = Box({0, -0.5f, 0}, {3, 1, 40}, 14);
    SphereCollider& coin = shapes::Ball({0, 0.5f, 0}, 0.25f, 22);
    Box({0, 0, 10}, Vec3{1});  // out of reach
    // The ground's top is 0.3 below the centre and the coin's centre 0.2 above it, both within
    // 0.5. The order of the results is left open.
    EXPECT_THAT(Physics::OverlapSphere({0, 0.3f, 0}, 0.5f), UnorderedElementsAre(&ground, &coin));
    EXPECT_THAT(Physics::OverlapSphere({0, 0.3f, 0}, 0.5f, ~LayerMask::Of(22)),
                ElementsAre(&ground));
    // The centre lies inside the coin, yet a negative radius finds nothing.
    EXPECT_THAT(Physics::OverlapSphere({0, 0.3f, 0}, -1), testing::IsEmpty());
}

TEST(Collider, BoundsAndClosestPointFollowTheWorldPose) {
    BoxCollider& box = Box({5, 0, 0}, {2, 1, 2});
    box.GetTransform().SetLocalEulerAngles({0, 45, 0});
    const float reach = std::sqrt(2.0f);  // half the diagonal of the turned square
    ExpectNear(box.WorldBounds().Min, {5 - reach, -0.5f, -reach});
    ExpectNear(box.WorldBounds().Max, {5 + reach, 0.5f, reach});
    ExpectNear(box.ClosestPoint({5, 0, -10}), {5, 0, -reach});  // the corner that points at it
    ExpectNear(box.ClosestPoint({5.1f, 0.2f, 0.3f}), {5.1f, 0.2f, 0.3f});  // inside

    SphereCollider& ball = shapes::Ball(Vec3{0}, 0.5f);
    ball.GetTransform().SetLocalScale({1, 3, 2});
    // A ball stays round under uneven scale: the largest factor, 3, makes the radius 1.5 on x and
    // z too.
    ExpectNear(ball.WorldBounds().Max, Vec3{1.5f});
    ExpectNear(ball.ClosestPoint({0, 10, 0}), {0, 1.5f, 0});

    MeshCollider& ramp = shapes::Ramp({0, 0, 100}, shapes::RampMesh());
    ramp.GetTransform().SetLocalScale({1, 2, 1});
    ExpectNear(ramp.WorldBounds().Min, {-1, 0, 100});
    ExpectNear(ramp.WorldBounds().Max, {1, 2, 104});
    // Straight down the slope's normal from a point above its middle.
    const Vec3 above{0.5f, 5, 102};
    // Takes away the part of the offset that runs along the normal. The foot comes out at y = 1.8,
    // z = 103.6, which is on the slope: 3.6 / 2 = 1.8.
    const Vec3 foot = above - kRampNormal * glm::dot(above - Vec3{0.5f, 1, 102}, kRampNormal);
    ExpectNear(ramp.ClosestPoint(above), foot);
}

TEST(Trigger, ReportsAColliderOnceEachTimeItEnters) {
    BoxCollider& gate = Box({0, 0, 10}, {3, 3, 1});
    gate.SetIsTrigger(true);
    std::vector<Collider*> entered;
    gate.TriggerEntered.Subscribe([&](Collider& other) { entered.push_back(&other); });
    SphereCollider& runner = shapes::Ball(Vec3{0}, 0.5f);
    gate.Owner().AddComponent<SphereCollider>();  // its own object's colliders do not count
    const auto frameAt = [&](float z) {
        runner.GetTransform().SetPosition({0, 0, z});
        World::Instance().RunFrame(1.0 / 60);
    };

    frameAt(0);
    EXPECT_TRUE(entered.empty());
    frameAt(10);
    // The gate spans z 9.5 to 10.5, so the ball is still inside and must not be reported again.
    frameAt(10.2f);
    EXPECT_THAT(entered, ElementsAre(&runner));
    frameAt(20);
    frameAt(10);
    EXPECT_EQ(entered.size(), 2u);
    // Switching the ball off for a frame ends its stay, so coming back in the same place counts as
    // a third entry.
    runner.Owner().SetActive(false);
    frameAt(10);
    runner.Owner().SetActive(true);
    frameAt(10);
    EXPECT_EQ(entered.size(), 3u);
}

}  // namespace
}  // namespace engine
