/*
 * Drives tweens of position, scale, rotation and plain numbers frame by frame and checks the
 * values they reach. Begin puts a tween on an object and takes the present value as its start;
 * each frame then moves it on by 0.05 s, so the frame count gives the time to hold against its
 * duration. Values on the way are compared with a tolerance, while the end values of positions,
 * scales and numbers must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Twenty frames make one second.
constexpr double kFrame = 0.05;

void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Instance().RunFrame(kFrame);
}

TEST(Tween, EndValuesAreExactAndFinishingIsHeardOnce) {
    GameObject& panel = GameObject::Create("Panel");
    panel.GetTransform().SetLocalPosition({0.1f, 0.3f, 0});
    // These numbers have no exact binary form, so start plus difference could miss them by a bit.
    // The exact comparison holds only if the tween lands on the target itself.
    const Vec3 rest{0.7f, -19.9f, 1.3f};
    auto& move = TweenPosition::Begin(panel, 0.4f, rest, {.Curve = Ease::InOut});
    int finished = 0;
    move.OnFinished.Subscribe([&] { ++finished; });
    TweenScale::Begin(panel, 0.3f, Vec3{1.1f}, {.Curve = Ease::Out});
    TweenRotation::Begin(panel, 0.2f, Vec3{0, 0, 90});
    float counted = 0;
    TweenValue::Begin(panel, 0.35f, 0, 1234.5f, [&](float value) { counted = value; });
    // One second, well past the longest duration of 0.4 s, which leaves many frames in which a
    // finished tween could report its end again.
    Frames(20);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), rest);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3{1.1f});
    // The transform keeps rotations normalised, which may move the last bit.
    EXPECT_NEAR(glm::dot(panel.GetTransform().LocalRotation(), Euler(0, 0, 90)), 1, 1e-6);
    EXPECT_EQ(counted, 1234.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move.IsRunning());
}

TEST(Tween, EaseInOutIsSlowAtTheEndsAndHalfwayAtTheMiddle) {
    EXPECT_FLOAT_EQ(Eased(Ease::InOut, 0.5f), 0.5f);
    // Fits t - sin(2 pi t) / (2 pi): at t = 0.25 the sine is 1, which gives 0.25 - 0.159 = 0.091.
    // At 0.5 the sine is 0 and the value is just 0.5.
    EXPECT_NEAR(Eased(Ease::InOut, 0.25f), 0.25f - 1 / (2 * 3.14159265f), 1e-6);
    EXPECT_LT(Eased(Ease::InOut, 0.05f), 0.01f);
    EXPECT_GT(Eased(Ease::InOut, 0.95f), 0.99f);
    EXPECT_LT(Eased(Ease::In, 0.5f), 0.5f);
    EXPECT_GT(Eased(Ease::Out, 0.5f), 0.5f);

    // A menu slide of 0.4 s is halfway after 0.2 s.
    GameObject& panel = GameObject::Create("Panel");
    panel.GetTransform().SetLocalPosition({20, 0, 1});
    TweenPosition::Begin(panel, 0.4f, {0, 0, 0}, {.Curve = Ease::InOut});
    Frames(4);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 10, 1e-4);
}

TEST(Tween, ANewTweenOfTheSameKindTakesOverFromWhereTheValueIs) {
    GameObject& panel = GameObject::Create("Panel");
    auto& first = TweenPosition::Begin(panel, 1, {10, 0, 0});
    bool firstHeard = false;
    first.OnFinished.Subscribe([&] { firstHeard = true; });
    Frames(5);  // a quarter of the way: x = 2.5
    auto& second = TweenPosition::Begin(panel, 1, {-10, 0, 0});
    // The second Begin reuses the component that is already there, so a reference kept from the
    // first call now refers to the new tween.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(panel.GetComponents<TweenPosition>().size(), 1u);
    EXPECT_NEAR(second.From.x, 2.5f, 1e-4);
    // Half of the new second: from 2.5 towards -10 is a way of -12.5, so x should be 2.5 - 6.25 =
    // -3.75.
    Frames(10);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 2.5f + (-10 - 2.5f) * 0.5f, 1e-4);
    Frames(10);
    EXPECT_EQ(panel.GetTransform().LocalPosition().x, -10);
    // The first tween was replaced before it ended. Its listener must not be called when the
    // second finishes, although both used the same component.
    EXPECT_FALSE(firstHeard);
    // Another kind runs beside it.
    TweenScale::Begin(panel, 1, Vec3{2});
    EXPECT_TRUE(panel.GetComponent<TweenPosition>());
}

TEST(Tween, AFinishedTweenCanStartTheNextOfItsKind) {
    // A panel slides out, then back in: the second Begin runs inside the first's OnFinished.
    GameObject& panel = GameObject::Create("Panel");
    auto& out = TweenPosition::Begin(panel, 0.2f, {-20, 0, 1});
    bool back = false;
    out.OnFinished.Subscribe([&] {
        // Since Begin reuses the component, this subscribes to the same event that is being raised
        // at this moment. The new listener has to survive that and be called only when the way
        // back ends.
        TweenPosition::Begin(panel, 0.2f, {0, 0, 0}).OnFinished.Subscribe([&] { back = true; });
    });
    Frames(10);
    EXPECT_TRUE(back);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), Vec3{0});
}

TEST(Tween, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    GameObject& scaled = GameObject::Create("Scaled");
    GameObject& unscaled = GameObject::Create("Unscaled");
    Time::SetTimeScale(0.5f);
    TweenPosition::Begin(scaled, 1, {1, 0, 0});
    TweenPosition::Begin(unscaled, 1, {1, 0, 0}, {.IgnoreTimeScale = true});
    // One second of real time but 0.5 s of game time at half scale, so one tween is halfway as the
    // other lands.
    Frames(20);
    EXPECT_NEAR(scaled.GetTransform().LocalPosition().x, 0.5f, 1e-4);
    EXPECT_EQ(unscaled.GetTransform().LocalPosition().x, 1);
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(scaled.GetTransform().LocalPosition().x, 0.5f, 1e-4);
}

TEST(Tween, DelayHoldsTheStartValueAndNoDurationLandsAtOnce) {
    GameObject& prize = GameObject::Create("Prize");
    prize.GetTransform().SetLocalScale(Vec3{0});
    TweenScale::Begin(prize, 1, Vec3{1}, {.Delay = 0.5f});
    // Nine frames are 0.45 s, short of the 0.5 s delay, so the start value is untouched. Eleven
    // more make 1 s in all, of which 0.5 s counts towards the one-second tween.
    Frames(9);
    EXPECT_EQ(prize.GetTransform().LocalScale(), Vec3{0});
    Frames(11);
    EXPECT_NEAR(prize.GetTransform().LocalScale().x, 0.5f, 1e-4);

    GameObject& label = GameObject::Create("Label");
    float alpha = 1;
    // With no duration the end value is passed to the callback inside Begin itself, before any
    // frame, so whatever the callback writes to must already exist.
    auto& fade = TweenValue::Begin(label, 0, 1, 0, [&](float value) { alpha = value; });
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(fade.IsRunning());
}

TEST(Tween, PingPongGoesBackAndForthWithoutFinishing) {
    GameObject& logo = GameObject::Create("Logo");
    // Half a second takes the scale from 1 to 1.2, and the next quarter second brings it back to
    // 1.1.
    auto& wobble = TweenScale::Begin(logo, 0.5f, Vec3{1.2f}, {.Loop = TweenLoop::PingPong});
    Frames(15);  // 0.75 s: on its way back, halfway
    EXPECT_NEAR(logo.GetTransform().LocalScale().x, 1.1f, 1e-4);
    EXPECT_TRUE(wobble.IsRunning());
}

TEST(Tween, AnInactiveObjectHoldsItsTween) {
    GameObject& panel = GameObject::Create("Panel");
    TweenPosition::Begin(panel, 1, {1, 0, 0});
    Frames(5);
    panel.SetActive(false);
    // These ten frames do not count. Five before and five after make 0.5 s of the one-second
    // tween, which goes on from where it stood without a new Begin.
    Frames(10);
    panel.SetActive(true);
    Frames(5);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 0.5f, 1e-4);
}

}  // namespace
}  // namespace engine
