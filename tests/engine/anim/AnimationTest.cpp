/*
 * Tests animation from a single channel up to whole clips playing on a skinned test model.
 * Channels are sampled directly at chosen times; clips are either set to a time and sampled by
 * hand, or run forward in game time by the rig. Results are read from the bones Lower and Upper
 * and from each clip's state, which holds its time, weight, speed and wrap mode. The expected
 * poses are worked out from the clips' keys in the engine's space, where z is mirrored against the
 * file.
 */
#include <cmath>
#include <optional>

#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/anim/TestModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/GameRig.h"

namespace engine {
namespace {

using testmodels::Near;
using testmodels::SameRotation;

// ---- sampling one channel

AnimationChannel Keys(Interpolation mode, std::vector<float> times, std::vector<Vec4> values) {
    // Linear and step channels have one value per time. A cubic spline has three, the slope in,
    // the value and the slope out, so two times go with six values.
    return {.Mode = mode, .Times = std::move(times), .Values = std::move(values)};
}

TEST(AnimationChannel, SamplesExactKeysLinesBetweenStepsAndSplines) {
    const std::vector<float> times{0, 1, 3};
    const std::vector<Vec4> values{Vec4{0}, {1, 2, 3, 0}, {3, 2, 1, 0}};
    const AnimationChannel linear = Keys(Interpolation::Linear, times, values);
    const AnimationChannel step = Keys(Interpolation::Step, times, values);
    // One key from 0 to 1 over 2 s, leaving at a slope of 1 and arriving flat.
    const AnimationChannel spline =
        Keys(Interpolation::CubicSpline, {0, 2},
             {Vec4{0}, Vec4{0}, {1, 0, 0, 0}, Vec4{0}, {1, 0, 0, 0}, Vec4{0}});
    struct Case {
        const AnimationChannel& Channel;
        float Time;
        Vec4 Expected;
    };
    // Times outside the keys hold the nearest end value. Linear at 2 is halfway between the keys
    // at 1 and 3, so (1, 2, 3) and (3, 2, 1) give (2, 2, 2); step keeps the old value right up to
    // the next key, so 2.99 still gives the second.
    for (const Case& c : {
             Case{linear, -1, values[0]},  // before the first key
             Case{linear, 0, values[0]},
             Case{linear, 1, values[1]},
             Case{linear, 0.5f, {0.5f, 1, 1.5f, 0}},
             Case{linear, 2, {2, 2, 2, 0}},
             Case{linear, 5, values[2]},  // after the last
             Case{step, 0.99f, values[0]},
             Case{step, 1, values[1]},
             Case{step, 2.99f, values[1]},
             Case{step, 3, values[2]},
             Case{spline, 0, Vec4{0}},
             Case{spline, 1, {0.75f, 0, 0, 0}},  // 0.125 x 2 x slope 1 + 0.5 x the value 1
             Case{spline, 2, {1, 0, 0, 0}},
         })
        EXPECT_THAT(c.Channel.Sample(c.Time), Near(c.Expected)) << "at " << c.Time;

    AnimationChannel turn =
        Keys(Interpolation::Linear, {0, 1}, {ToVec4(Identity()), ToVec4(Euler(0, 90, 0))});
    // Marks the four numbers as a rotation; halfway between turns of 0 and 90 degrees is then 45.
    turn.Animated = AnimationChannel::Property::Rotation;
    EXPECT_THAT(ToQuat(turn.Sample(0.5f)), SameRotation(Euler(0, 45, 0)));
}

// ---- clips on the test model

class AnimationTest : public testing::Test {
protected:
    // Declared first, so the rig is running before the model is loaded and outlives it. The
    // members below build on one another in the same way, from model to instance to its bones.
    rig::GameRig Game;
    std::shared_ptr<Model> Bar = testmodels::Load(testmodels::SkinnedBar());
    GameObject& Instance = Bar->Instantiate();
    Animation& Clips = *Instance.GetComponent<Animation>();
    // The result is used without a check, so the path must match the bones in the test model.
    Transform& Lower = *Instance.GetTransform().Find("Armature/Lower");
    Transform& Upper = *Instance.GetTransform().Find("Armature/Lower/Upper");

    // Upper's direction along the bar: it starts straight up.
    Vec3 UpperUp() const { return Upper.Up(); }
    // Meant for clips the model has, since the state is followed at once.
    AnimationState& State(std::string_view name) { return *Clips.State(name); }
};

// A bone pointing up y, turned about x or z by degrees in the file's right-handed space; here z
// is mirrored, so a nod towards the file's +z leans towards -z.
Vec3 UpAfterRoll(float degrees) {
    const float r = glm::radians(degrees);
    // A turn about z keeps z at 0, so the mirrored axis makes no difference here: 40 degrees gives
    // about (-0.64, 0.77, 0).
    return {-std::sin(r), std::cos(r), 0};
}
Vec3 UpAfterNod(float degrees) {
    const float r = glm::radians(degrees);
    // The mirrored axis shows in the minus sign: 20 degrees gives about (0, 0.94, -0.34).
    return {0, std::cos(r), -std::sin(r)};
}

TEST_F(AnimationTest, PosesTheBonesAtChosenTimesInEngineSpace) {
    struct Case {
        const char* Clip;
        float Time;
        Vec3 Up;
        Vec3 LowerAt;
        // Left empty for Idle, where Upper's height is not checked.
        std::optional<float> UpperHeight;
    };
    // Wave lasts 1 s. Its roll climbs to 40 degrees at 0.25 and is back to 0 at 0.5, so 0.49
    // leaves 40 x 0.01 / 0.25 = 1.6 degrees. The height grows by 0.4 per second to 1.2, giving
    // 1.196 there. Lower jumps at 0.5 without blending, and 1.125 gives the same pose as 0.125.
    for (const Case& c : {
             Case{"Wave", 0, UpAfterRoll(0), Vec3{0}, 1},
             Case{"Wave", 0.125f, UpAfterRoll(20), Vec3{0}, 1.05f},
             Case{"Wave", 0.25f, UpAfterRoll(40), Vec3{0}, 1.1f},
             Case{"Wave", 0.49f, UpAfterRoll(1.6f), Vec3{0}, 1.196f},  // the step still waits
             Case{"Wave", 0.5f, UpAfterRoll(0), {0.25f, 0, -0.5f}, 1.2f},
             Case{"Wave", 0.875f, UpAfterRoll(-20), {0.25f, 0, -0.5f}, 1.05f},
             Case{"Wave", 1.125f, UpAfterRoll(20), Vec3{0}, 1.05f},  // the second time round
             Case{"Idle", 0.5f, UpAfterNod(10), {0, 0.05f, 0}, std::nullopt},
             Case{"Idle", 1, UpAfterNod(20), {0, 0.1f, 0}, std::nullopt},
         }) {
        ASSERT_TRUE(Clips.Play(c.Clip));
        State(c.Clip).SetTime(c.Time);
        // Poses the bones at the time just set, without letting a frame pass that would move the
        // clip on.
        Clips.Sample();
        EXPECT_THAT(UpperUp(), Near(c.Up)) << c.Clip << " at " << c.Time;
        EXPECT_THAT(Lower.LocalPosition(), Near(c.LowerAt)) << c.Clip << " at " << c.Time;
        if (c.UpperHeight) {
            EXPECT_NEAR(Upper.LocalScale().y, *c.UpperHeight, 1e-5f) << c.Time;
        }
    }

    // Normalized time counts in clip lengths: a quarter of Idle is 0.5 s, so it lasts 2 s. The
    // time changes at once, but the bones wait for Sample.
    State("Idle").SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(State("Idle").Time(), 0.5f);
    Clips.Sample();
    EXPECT_THAT(UpperUp(), Near(UpAfterNod(10)));
}

TEST_F(AnimationTest, ClipsAdvanceInGameTimeWithoutARenderer) {
    Clips.Play("Wave");
    Game.Run(0.25);
    EXPECT_NEAR(State("Wave").Time(), 0.25f, 1e-4f);
    EXPECT_THAT(UpperUp(), Near(UpAfterRoll(40)));

    Game.Run(1);  // a looping clip keeps counting
    // The time is not folded back at the loop: 0.25 + 1 s on a clip of 1 s reads 1.25, while the
    // pose is that of 0.25.
    EXPECT_NEAR(State("Wave").NormalizedTime(), 1.25f, 1e-4f);
    EXPECT_THAT(UpperUp(), Near(UpAfterRoll(40)));

    // A paused game, a disabled player and an inactive model all hold still.
    const float before = State("Wave").Time();
    Time::SetTimeScale(0);
    Game.Run(0.5);
    // Restored before the next case, so that the disabled player and the inactive model are each
    // what holds the clip still.
    Time::SetTimeScale(1);
    Clips.SetEnabled(false);
    Game.Run(0.5);
    Clips.SetEnabled(true);
    Instance.SetActive(false);
    Game.Run(0.5);
    // One comparison covers all three cases, as any of them running on would have added to the
    // time.
    EXPECT_FLOAT_EQ(State("Wave").Time(), before);
    Instance.SetActive(true);
    Game.Frames(1);
    EXPECT_GT(State("Wave").Time(), before);
}

TEST_F(AnimationTest, CrossFadeWeightsSumToOneAndEndOnTheNewClip) {
    constexpr float kFade = 0.3f;
    Clips.Play("Idle");
    Game.Run(0.5);
    ASSERT_TRUE(Clips.CrossFade("Wave", kFade));
    // Rounded, because the division can land just under a whole number and a plain cast would then
    // lose a frame. Were a frame 1/60 s, the fade would take 18.
    const int fadeFrames = int(std::lround(kFade / rig::GameRig::kFrameTime));
    for (int frame = 1; frame <= fadeFrames; ++frame) {
        Game.Frames(1);
        const float idle = State("Idle").Weight(), wave = State("Wave").Weight();
        EXPECT_NEAR(idle + wave, 1, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(wave, float(frame) / float(fadeFrames), 1e-4f) << "frame " << frame;
        // Idle raises Lower by 0.1 per second; Wave, before its step, keeps it down.
        EXPECT_NEAR(Lower.LocalPosition().y, idle * 0.1f * State("Idle").Time(), 1e-5f);
    }
    // The weights reach their end on the last fade frame; after one more, the old clip must have
    // stopped.
    Game.Frames(1);
    EXPECT_FALSE(Clips.IsPlaying("Idle"));
    EXPECT_TRUE(Clips.IsPlaying("Wave"));
    EXPECT_FLOAT_EQ(State("Wave").Weight(), 1);
    EXPECT_FLOAT_EQ(State("Idle").Time(), 0);  // stopping rewinds
}

TEST_F(AnimationTest, CrossFadeFromRestBlendsFromTheHeldPose) {
    // Nothing plays, and the game has lifted the bone: the clip takes over from there, not
    // from the model's rest pose.
    Lower.SetLocalPosition({0, 1, 0});
    Clips.CrossFade("Idle", 0.5f);
    Game.Run(0.25);
    const float idle = State("Idle").Weight();
    EXPECT_NEAR(idle, 0.5f, 1e-4f);
    // Half the held height and half the clip's: 0.5 x 1 + 0.5 x 0.1 x 0.25 = 0.5125.
    EXPECT_NEAR(Lower.LocalPosition().y, (1 - idle) * 1 + idle * 0.1f * State("Idle").Time(),
                1e-5f);
}

TEST_F(AnimationTest, RewindRestartsAPlayingClip) {
    Clips.Play("Wave");
    Game.Run(0.3);
    Clips.Rewind("Wave");
    EXPECT_EQ(State("Wave").Time(), 0);
    EXPECT_TRUE(Clips.IsPlaying("Wave"));
    // A quarter second after the rewind the roll is at its 40 degrees again, which shows that the
    // clip ran on from 0 and not from 0.3.
    Game.Run(0.25);
    EXPECT_THAT(UpperUp(), Near(UpAfterRoll(40)));
}

TEST_F(AnimationTest, SpeedScalesOneClipOnly) {
    // The speed belongs to the clip's state and may be set before playing. At speed 2, 0.25 s of
    // game time reaches 0.5 s in the clip, where the height is 1.2.
    State("Wave").SetSpeed(2);
    Clips.Play("Wave");
    Game.Run(0.25);
    EXPECT_NEAR(State("Wave").Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Upper.LocalScale().y, 1.2f, 1e-4f);

    Clips.Play("Idle");
    Game.Run(0.5);
    // Idle runs at its own speed, and Wave keeps the 2 it was given even though playing Idle has
    // stopped it.
    EXPECT_NEAR(State("Idle").Time(), 0.5f, 1e-4f);
    EXPECT_EQ(State("Wave").Speed(), 2);
}

TEST_F(AnimationTest, OnceClipsStopOnTheirLastPoseAndClampedClipsPlayOn) {
    Clips.Play("Bow");  // marked to play once in the file
    Game.Run(0.4);
    EXPECT_TRUE(Clips.IsPlaying("Bow"));
    // Bow is 0.5 s long, so it still plays at 0.4 and has ended by 0.6. Ending leaves the bones in
    // the last pose, bowed by 60 degrees, and later frames do not undo it.
    Game.Run(0.2);
    EXPECT_FALSE(Clips.IsPlaying("Bow"));
    EXPECT_FALSE(Clips.IsPlaying());
    EXPECT_THAT(UpperUp(), Near(UpAfterNod(60)));
    Game.Run(0.5);
    EXPECT_THAT(UpperUp(), Near(UpAfterNod(60)));

    State("Bow").SetWrap(WrapMode::ClampForever);
    Clips.Play("Bow");
    Game.Run(1);
    EXPECT_TRUE(Clips.IsPlaying("Bow"));
    // A clamped clip still counts as playing and its time runs on: 1 s over a length of 0.5 s
    // gives 2, while the pose stays at the last key.
    EXPECT_NEAR(State("Bow").NormalizedTime(), 2, 1e-3f);
    EXPECT_THAT(UpperUp(), Near(UpAfterNod(60)));
}

TEST_F(AnimationTest, PlayStopsTheOthersAndStopLeavesThePose) {
    Clips.Play("Wave");
    Game.Run(0.6);
    Clips.Play("Idle");
    EXPECT_FALSE(Clips.IsPlaying("Wave"));
    EXPECT_TRUE(Clips.IsPlaying("Idle"));
    Game.Run(0.5);
    // Taken before Stop, to show that stopping freezes the bone where it was and does not return
    // it to rest.
    const Vec3 held = Lower.LocalPosition();
    Clips.Stop();
    Game.Run(0.5);
    EXPECT_FALSE(Clips.IsPlaying());
    EXPECT_THAT(Lower.LocalPosition(), Near(held));

    // A missing clip is reported once, however often it is asked for.
    EXPECT_FALSE(Clips.Play("Gallop"));
    EXPECT_FALSE(Clips.CrossFade("Gallop", 0.3f));
    EXPECT_FALSE(Clips.IsPlaying("Gallop"));
    // Three calls asked for the missing clip, yet a single line naming it may appear in the log.
    const auto lines = std::count_if(
        Game.LogLines().begin(), Game.LogLines().end(),
        [](const rig::LogLine& line) { return line.Text.find("\"Gallop\"") != std::string::npos; });
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace engine
