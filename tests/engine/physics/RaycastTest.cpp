/*
 * Checks ray queries on boxes and balls against distances and normals worked out by hand, then
 * what a miss leaves in the record, the order of several hits, layer masks and how soon a change
 * to the scene shows. Each test places its shapes, casts along an axis and compares the RaycastHit
 * that Physics fills in. A miss reads as distance 0 with no collider, and some helpers here rely
 * on that. One frame is run, after an object is destroyed; the other changes must show without
 * one.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

using shapes::Box;
using shapes::ExpectNear;
using shapes::kTolerance;

// The sine and cosine of 45 degrees, and also half the diagonal of a unit square.
const float kHalfRoot2 = std::sqrt(0.5f);

// One row of the table below. The unit box is a child at the centre of a parent that carries
// position and scale, so the scale acts on the box after its own rotation.
struct BoxCase {
    const char* Name;
    Vec3 ParentScale;
    Quat Rotation;  // of the box inside its parent
    Vec3 Position;
    Vec3 Origin;
    Vec3 Direction;
    float Distance;
    Vec3 Normal;
};

TEST(Raycast, MeetsTurnedAndScaledBoxesAtTheirTrueDistance) {
    // In the yawed row the near edge stands at 10 - 0.7071 on the centre line, and the face
    // recedes one unit in z for each unit in x, so at x = 0.3 the hit is at 9.593. In the pitched
    // row the top face is 0.5 from the centre along its normal, which is 0.5 / cos(30), about
    // 0.577, measured straight up.
    const BoxCase cases[] = {
        {"plain", Vec3{1}, Identity(), {0, 0, 10}, {0, 0, 0}, kForward, 9.5f, -kForward},
        // A ray 0.3 right of the centre line meets the face that turned towards +x.
        {"yawed 45 degrees",
         Vec3{1},
         Euler(0, 45, 0),
         {0, 0, 10},
         {0.3f, 0, 0},
         kForward,
         10.3f - kHalfRoot2,
         {kHalfRoot2, 0, -kHalfRoot2}},
        {"stretched by its parent",
         {1, 1, 4},
         Identity(),
         {0, 0, 20},
         {0, 0, 0},
         kForward,
         18,
         -kForward},
        // Turned a quarter inside a parent stretched along x: the box's depth becomes width.
        {"turned in a stretched parent",
         {4, 1, 1},
         Euler(0, 90, 0),
         {0, 0, 20},
         {-10, 0, 20},
         kRight,
         8,
         -kRight},
        {"pitched, from above",
         Vec3{1},
         Euler(30, 0, 0),
         {0, 0, 0},
         {0, 10, 0},
         -kUp,
         10 - 0.5f / std::cos(glm::radians(30.0f)),
         {0, std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))}},
        {"far along the run",
         Vec3{1},
         Identity(),
         {0, 0, 20000.5f},
         {0, 0, 19000.25f},
         kForward,
         999.75f,
         -kForward},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& parent = shapes::Place(c.Position);
        parent.GetTransform().SetLocalScale(c.ParentScale);
        BoxCollider& box = Box(Vec3{0}, Vec3{1}, 0, &parent.GetTransform());
        box.GetTransform().SetLocalRotation(c.Rotation);

        RaycastHit hit;
        // The direction is three units long on purpose: distances must come back in world units,
        // not in multiples of the direction's length.
        ASSERT_TRUE(Physics::Raycast(c.Origin, c.Direction * 3.0f, 5000, -1, hit));
        EXPECT_NEAR(hit.Distance, c.Distance, kTolerance);
        ExpectNear(hit.Point, c.Origin + c.Direction * c.Distance);
        ExpectNear(hit.Normal, c.Normal);
        EXPECT_EQ(hit.Collider, &box);
        // Takes this row's box out of the way of the next. The plain box, with its face at 9.5,
        // would otherwise be hit before the yawed one at 9.593.
        parent.SetActive(false);
    }
}

// The origin is inside both shapes: the box spans z -2 to 2 and the ball -2 to 4. Neither may be
// reported, not even by the far side the ray leaves through.
TEST(Raycast, StartingInsideABoxOrBallDoesNotHitIt) {
    Box(Vec3{0}, Vec3{4});
    shapes::Ball({0, 0, 1}, 3);
    BoxCollider& beyond = Box({0, 0, 10}, Vec3{1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3{0}, kForward, 100, -1, hit));
    EXPECT_EQ(hit.Collider, &beyond);
    EXPECT_NEAR(hit.Distance, 9.5f, kTolerance);
    EXPECT_EQ(Physics::RaycastAll(Vec3{0}, kForward, 100, -1).size(), 1u);
    // From outside, the same box is hit on its near face.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, kForward, 100, -1, hit));
    // The ball's near side is at z = -2 as well, so both shapes give 8, and the collider is not
    // compared.
    EXPECT_NEAR(hit.Distance, 8, kTolerance);
}

TEST(Raycast, AMissLeavesTheRecordEmptyWithDistanceZero) {
    Box({0, 0, 10}, Vec3{1});
    RaycastHit hit;
    // Fills the record with a real hit first, so the misses below have something to clear.
    ASSERT_TRUE(Physics::Raycast(Vec3{0}, kForward, 100, -1, hit));

    const struct {
        const char* Name;
        Vec3 Direction;
        float MaxDistance;
    } misses[] = {
        {"pointing away", -kForward, 100},
        {"too short", kForward, 9.4f},
        {"no direction", Vec3{0}, 100},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.Name);
        // Puts back a stale distance for each row, since the row before has already cleared it.
        hit.Distance = 7;
        EXPECT_FALSE(Physics::Raycast(Vec3{0}, miss.Direction, miss.MaxDistance, -1, hit));
        EXPECT_EQ(hit.Distance, 0);
        EXPECT_EQ(hit.Point, Vec3{0});
        EXPECT_EQ(hit.Normal, Vec3{0});
        EXPECT_FALSE(hit.Collider);
        EXPECT_EQ(hit.HitTransform(), nullptr);
    }
}

TEST(Raycast, AllHitsComeNearestFirstWithinReach) {
    // The shapes are created out of order along the ray, so creation order cannot pass for
    // sorting.
    BoxCollider& far = Box({0, 0, 30}, Vec3{1});
    BoxCollider& near = Box({0, 0, 10}, Vec3{1});
    SphereCollider& ball = shapes::Ball({0, 0, 15}, 1);
    BoxCollider& middle = Box({0, 0, 20}, Vec3{1}, 5);

    std::vector<RaycastHit> hits = Physics::RaycastAll(Vec3{0}, kForward, 100, -1);
    ASSERT_EQ(hits.size(), 4u);
    const Collider* expected[] = {&near, &ball, &middle, &far};
    const float distances[] = {9.5f, 14, 19.5f, 29.5f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].Collider, expected[i]);
        EXPECT_NEAR(hits[i].Distance, distances[i], kTolerance);
    }
    // The middle box at 19.5 is within 20 but masked out, and the far one at 29.5 is out of reach,
    // which leaves the near box and the ball.
    EXPECT_EQ(Physics::RaycastAll(Vec3{0}, kForward, 20, ~LayerMask::Of(5)).size(), 2u);
}

TEST(LayerMask, RaysAndBallsSeeOnlyTheLayersOfTheirMask) {
    // The runner's forward masks, as the game writes them.
    constexpr int kForwardMask = -13003265;
    constexpr int kSlidingMask = -13099521;
    // For whole numbers ~n equals -n - 1, so the bits of the listed layers add up to 13003264. The
    // sliding mask also leaves out layers 15 and 16 but lets 11 back in.
    static_assert(kForwardMask == ~LayerMask::Of(9, 11, 13, 14, 17, 18, 22, 23));
    static_assert(kSlidingMask == ~LayerMask::Of(9, 13, 14, 15, 16, 17, 18, 22, 23));

    constexpr int kSlideUnder = 15;
    BoxCollider& bar = Box({0, 0, 5}, Vec3{1}, kSlideUnder);
    BoxCollider& wall = Box({0, 0, 10}, Vec3{1}, 0);
    // The bar stands in front of the wall, so a row expects the wall only when its mask leaves out
    // layer 15 and keeps layer 0.
    const struct {
        int Mask;
        const Collider* Expected;
    } rows[] = {
        {LayerMask::kEverything, &bar},
        {LayerMask::Of(kSlideUnder), &bar},
        {~LayerMask::Of(kSlideUnder), &wall},
        {LayerMask::Of(14), nullptr},
        {kForwardMask, &bar},
        {kSlidingMask, &wall},
        {0, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Mask);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(Vec3{0}, kForward, 100, row.Mask, hit), row.Expected != nullptr);
        EXPECT_EQ(hit.Collider.Get(), row.Expected);
        // The small sphere sits at the bar's centre, away from the wall, so it answers for the
        // bar's layer alone.
        EXPECT_EQ(Physics::CheckSphere({0, 0, 5}, 0.001f, row.Mask),
                  row.Expected != nullptr && LayerMask::Contains(row.Mask, kSlideUnder));
    }

    // The forward mask found the bar on layer 15 above; it leaves out 14, so the ray now passes on
    // to the wall.
    bar.Owner().SetLayer(14);  // seen by the very next query
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3{0}, kForward, 100, kForwardMask, hit));
    EXPECT_EQ(hit.Collider, &wall);
}

TEST(Raycast, SeesAMoveAnActivationAndADisablingAtOnce) {
    GameObject& parent = shapes::Place(Vec3{0});
    BoxCollider& box = Box({0, 0, 10}, Vec3{1}, 0, &parent.GetTransform());
    // A miss gives 0, which is how the steps below tell that the box cannot be seen.
    const auto distance = [] {
        RaycastHit hit;
        Physics::Raycast(Vec3{0}, kForward, 100, -1, hit);
        return hit.Distance;
    };
    EXPECT_NEAR(distance(), 9.5f, kTolerance);

    parent.GetTransform().SetPosition({0, 0, 5});
    EXPECT_NEAR(distance(), 14.5f, kTolerance);
    box.GetTransform().SetLocalScale({1, 1, 3});  // the box now spans z 13.5 to 16.5
    EXPECT_NEAR(distance(), 13.5f, kTolerance);
    parent.SetActive(false);
    EXPECT_EQ(distance(), 0);
    parent.SetActive(true);
    EXPECT_NEAR(distance(), 13.5f, kTolerance);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), 0);
    box.SetEnabled(true);
    // The size is multiplied by the z scale of 3 still in force: 2 * 3 = 6 deep, so the face is 3
    // before the centre at 15.
    box.SetSize({1, 1, 2});
    EXPECT_NEAR(distance(), 12, kTolerance);

    RaycastHit kept;
    ASSERT_TRUE(Physics::Raycast(Vec3{0}, kForward, 100, -1, kept));
    GameObject::Destroy(&parent);
    // Runs a frame after Destroy before checking that the box and the references to it are gone.
    World::Instance().RunFrame(1.0 / 60);
    EXPECT_EQ(distance(), 0);
    EXPECT_FALSE(kept.Collider);  // the game's kept record reads as empty, not dangling
    EXPECT_EQ(kept.HitObject(), nullptr);
}

}  // namespace
}  // namespace engine
