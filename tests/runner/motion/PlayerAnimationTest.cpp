/*
 * Calls PlayerAnimation directly on a test pet, with no runner behind it, and checks the state it
 * reports against the clips that really play. Frames are stepped where a clip has to advance or
 * run out. The tests make the runner's calls themselves, among them CheckRightAnimationPlaying,
 * which brings the run back once another clip has ended on the ground.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/support/TestPet.h"
#include "support/GameRig.h"

namespace {

using AnimState = PlayerAnimation::AnimationState;

// Members are initialised in the order declared, so the rig must stay first: the pet and basket
// are created in it, and the animation takes pointers to both.
struct PetStage {
    PetStage()
        : pet(runnertest::TestPet().Instantiate()),
          basket(engine::GameObject::Create("Basket", &pet.GetTransform())),
          anim(&pet, &basket) {
        anim.PlayRun();
        game.Frames();
    }

    engine::Animation& Clips() const { return *pet.GetComponent<engine::Animation>(); }
    const engine::AnimationState& Clip(const char* name) const { return *Clips().State(name); }
    bool Playing(const char* name) const { return Clips().IsPlaying(name); }

    rig::GameRig game;
    engine::GameObject& pet;
    engine::GameObject& basket;
    PlayerAnimation anim;
};

TEST(PetAnimation, ATurnRewindsWhenSwipedAgainAndAJumpEndsInTheFallingPose) {
    PetStage stage;
    EXPECT_FLOAT_EQ(stage.Clip("jump1").Speed(), 0.2f);
    stage.anim.ChangeLane(true, true);
    EXPECT_FLOAT_EQ(stage.Clip("turn left").Weight(), 1);  // on the ground: at once
    // The turn has to be under way here, or the time of 0 checked below would hold without any
    // rewinding.
    stage.game.Frames(12);
    stage.anim.ChangeLane(true, true);  // again before the turn ended: rewound, blended
    EXPECT_FLOAT_EQ(stage.Clip("turn left").Time(), 0);
    stage.game.Run(1);
    stage.anim.CheckRightAnimationPlaying(true, PlayerState::Running);
    EXPECT_TRUE(stage.Playing("run"));  // the turn ran out and the run came back

    stage.anim.Jump();
    EXPECT_EQ(stage.anim.State(), AnimState::JUMPING);
    stage.anim.JumpDrop(1, false, 0.5f);  // rising, low: falling state, no drop clip
    EXPECT_EQ(stage.anim.State(), AnimState::FALLING);
    EXPECT_FALSE(stage.Playing("drop"));
    stage.anim.CheckRightAnimationPlaying(false, PlayerState::Running);
    EXPECT_FALSE(stage.Playing("run"));  // not while airborne
    // The state is FALLING already from the earlier call, which must not keep the drop clip from
    // starting now.
    stage.anim.JumpDrop(-1, false, 1);
    EXPECT_TRUE(stage.Playing("drop"));
    stage.anim.JumpLand();  // a landing cuts the drop: the run at once, no blend
    EXPECT_FLOAT_EQ(stage.Clip("run").Weight(), 1);
    EXPECT_FALSE(stage.Playing("drop"));
    EXPECT_EQ(stage.anim.State(), AnimState::RUNNING);
}

TEST(PetAnimation, ASlideStartsFromNothingAndEachSwipeSlideIsEquallyLikely) {
    PetStage stage;
    stage.anim.Jump();
    stage.game.Frames();
    stage.anim.Slide(false);
    EXPECT_FALSE(stage.Playing("jump1"));
    EXPECT_EQ(stage.anim.State(), AnimState::SLIDING);

    std::map<std::string, int> picks;
    // No frame passes between slides, so each must cut the one before, or an earlier pick would be
    // counted again.
    for (int i = 0; i < 600; ++i) {
        stage.anim.Slide(false);
        for (const char* slide : {"slide1", "slide2", "slide3"})
            if (stage.Playing(slide)) ++picks[slide];
    }
    // At one in three, 600 slides give 200 each with a standard deviation of about 11.5, so 40
    // allows for chance while a clip picked half the time, about 300, fails.
    for (const auto& [slide, count] : picks) EXPECT_NEAR(count, 200, 40) << slide;
    // Repeated because a random pick would also land on slide2 one time in three.
    for (int i = 0; i < 20; ++i) {
        stage.anim.Slide(true);  // from a slide start: always on the belly
        EXPECT_TRUE(stage.Playing("slide2"));
    }
    stage.game.Run(2);
    stage.anim.CheckRightAnimationPlaying(true, PlayerState::Running);
    EXPECT_TRUE(stage.Playing("run"));
}

TEST(PetAnimation, StumblesCrashesAndTheBoostShowWhatTheRunnerDoes) {
    PetStage stage;
    stage.anim.Stumble(true);
    EXPECT_EQ(stage.anim.State(), AnimState::STUMBLE_RIGHT);  // both sides look alike
    EXPECT_TRUE(stage.Playing("stumble"));

    // The state and the clip are checked apart, since several types share crash1 and SWIM keeps
    // the run clip under the HIT_MOVING state.
    const struct {
        WZObstacleDefinition::AnimationType Type;
        const char* Clip;
        AnimState State;
    } deaths[] = {
        {WZObstacleDefinition::AnimationType::DEFAULT, "crash1", AnimState::HIT_LARGE},
        {WZObstacleDefinition::AnimationType::HIT_MOVING, "crash1", AnimState::HIT_MOVING},
        {WZObstacleDefinition::AnimationType::HIT_DUCK, "crash1", AnimState::HIT_DUCK},
        {WZObstacleDefinition::AnimationType::HIT_BANANA, "crash1", AnimState::HIT_MOVING},
        {WZObstacleDefinition::AnimationType::SWIM, "run", AnimState::HIT_MOVING},
    };
    for (const auto& death : deaths) {
        // Without the stop, crash1 from the row before could still be playing and satisfy the
        // check for this one.
        stage.Clips().Stop();
        stage.anim.PlayDeathAnim(death.Type);
        EXPECT_TRUE(stage.Playing(death.Clip)) << int(death.Type);
        EXPECT_EQ(stage.anim.State(), death.State) << int(death.Type);
    }

    stage.anim.CheckRightAnimationPlaying(true, PlayerState::SuperBoost);
    stage.anim.Stumble(false);  // a boosting pet does not stumble
    EXPECT_NE(stage.anim.State(), AnimState::STUMBLE_RIGHT);
    // Ending the boost destroys the basket object, so the stage's basket reference must not be
    // used after this.
    stage.anim.EndBoost();
    stage.game.Frames();
    EXPECT_EQ(stage.anim.Basket(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Basket"), nullptr);
}

}  // namespace
