/*
 * Drives a test pet's clip speeds through the global run state: a test writes TempData, steps the
 * rig a frame and reads what AnimationSpeedController made of the clips. The state is picked up
 * during a frame, so a change needs one before its check. The run clip starts at speed 1. The last
 * test stands apart and checks that TriggerCollisions logs a collider moved into its trigger.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "runner/dev/TriggerCollisions.h"
#include "runner/motion/AnimationSpeed.h"
#include "runner/motion/AnimationSpeedController.h"
#include "runner/support/TestPet.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/GameRig.h"

namespace {

// Members are built before the constructor body runs, so the rig is up when the controller is
// created, and the frame lets it start before a pet joins.
struct SpeedStage {
    SpeedStage() {
        controller = &engine::GameObject::Create("Speeds").AddComponent<AnimationSpeedController>();
        game.Frames();
    }

    // A pet whose clips obey the controller.
    engine::Animation& AddPet() {
        engine::GameObject& pet = runnertest::TestPet().Instantiate();
        pet.AddComponent<AnimationSpeed>();
        return *pet.GetComponent<engine::Animation>();
    }

    rig::GameRig game;
    AnimationSpeedController* controller = nullptr;
};

float Speed(const engine::Animation& clips, const char* clip) { return clips.State(clip)->Speed(); }

TEST(AnimationSpeeds, APauseDuringTheTutorialSlowDownGivesBackTheUntutoredSpeed) {
    SpeedStage stage;
    engine::Animation& pet = stage.AddPet();
    pet.State("run")->SetSpeed(2);
    stage.game.Frames();  // not slowed: the untutored speed is noted
    // The noted speed is 2, so the run goes 2 * 0.5 = 1 while slowed, 0 while paused, the plain 2
    // for one frame on resuming, then 1 again.
    TempData::TutorialSpeed = 0.5f;
    stage.game.Frames();
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 1);

    TempData::GameState = GameState::Pause;
    stage.game.Frames();
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 0);
    TempData::GameState = GameState::Playing;
    stage.game.Frames();
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 2);  // the resume frame
    stage.game.Frames();
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 1);

    // TutorialSpeed is still 0.5 here, so a 3 that survives the frame shows the factor is no
    // longer applied.
    SaveData::SetCompletedTutorial(true);  // after the tutorial the speeds are left alone
    pet.State("run")->SetSpeed(3);
    stage.game.Frames();
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 3);
}

TEST(AnimationSpeeds, SlowMotionKeepsStoppedClipsAndLateObjectsWaitForTheNextPause) {
    SpeedStage stage;
    engine::Animation& pet = stage.AddPet();
    // Zero times 0.5 stays 0; writing the current speed to every clip alike would set this one
    // moving.
    pet.State("drop")->SetSpeed(0);
    stage.game.Frames();
    TempData::UpdateTimeMultiplier = 0.5f;
    stage.game.Frames();
    EXPECT_FLOAT_EQ(stage.controller->CurrentSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 0.5f);
    EXPECT_FLOAT_EQ(Speed(pet, "drop"), 0);

    TempData::GameState = GameState::Pause;
    stage.game.Frames();
    engine::Animation& late = stage.AddPet();
    stage.game.Frames();
    EXPECT_TRUE(stage.controller->Paused());
    EXPECT_FLOAT_EQ(Speed(late, "run"), 1);  // joined while paused: not frozen yet
    EXPECT_FLOAT_EQ(Speed(pet, "run"), 0);
}

TEST(AnimationSpeeds, WithNothingRegisteredTheControllerStillFollowsTheGame) {
    SpeedStage stage;
    engine::GameObject& pet = runnertest::TestPet().Instantiate();
    pet.AddComponent<AnimationSpeed>();
    stage.game.Frames();
    engine::GameObject::Destroy(&pet);
    stage.game.Frames();
    // The list is static and outlives any one pet, so a destroyed pet must have left it.
    EXPECT_TRUE(AnimationSpeedController::AnimationPauseList.empty());
    TempData::GameState = GameState::Pause;
    stage.game.Frames();
    EXPECT_TRUE(stage.controller->Paused());
    TempData::GameState = GameState::Playing;
    stage.game.Frames();
    EXPECT_FALSE(stage.controller->Paused());
}

TEST(TriggerLog, AColliderEnteringATriggerIsLogged) {
    rig::GameRig game;
    auto& trigger = engine::GameObject::Create("Trigger");
    trigger.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    trigger.AddComponent<TriggerCollisions>();
    auto& visitor = engine::GameObject::Create("Visitor");
    visitor.GetTransform().SetPosition({5, 0, 0});
    visitor.AddComponent<engine::BoxCollider>();
    game.Frames();
    // Silence at 5 units apart proves that the later log line comes from the move to 0.5.
    EXPECT_FALSE(game.Logged("HIT SOMETHING"));
    visitor.GetTransform().SetPosition({0.5f, 0, 0});
    game.Frames();
    EXPECT_TRUE(game.Logged("HIT SOMETHING"));
}

}  // namespace
