#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "runner/GamePlayer.h"
#include "runner/motion/AnimationSpeed.h"
#include "runner/motion/AnimationSpeedController.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/RunStage.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/stCell.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::RunStage;

// A tutorial of three taught tiles after the start cell, one segment in the tutorial's area.
RunStage::Options Tutorial() {
    RunStage::Options options;
    options.TutorialDone = false;
    options.Tiles = R"({"Version": "1", "Tiles": [
        {"Name": "Tutorial Slow Jumping", "Type": "Run"},
        {"Name": "Tutorial Swipe Left", "Type": "Run"},
        {"Name": "Tutorial Invincibility", "Type": "Run"}]})";
    options.Segments = R"({"Version": "1", "Segments": [{"Name": "Lesson",
        "Tiles": ["Tutorial Slow Jumping", "Tutorial Swipe Left", "Tutorial Invincibility"],
        "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0",
        "location": "Tutorial"}]})";
    return options;
}

std::vector<std::string> TutorialSteps(const rig::GameRig& game) {
    std::vector<std::string> steps;
    for (const auto& event : game.Analytics())
        if (event.Name == "tutorial_steps")
            steps.push_back(std::get<std::string>(event.Parameters.at(0).second));
    return steps;
}

const std::string& TileName() { return TempData::PlayerCurrentCell->TileDefinition->Name; }

TEST(RunnerControls, TheTutorialStopsThePetBeforeItsJumpAndTakesOnlyTheJump) {
    RunStage run{Tutorial()};
    run.StartRunning();
    ASSERT_TRUE(run.game.RunUntil(
        [] { return TempData::PlayerCurrentCell && TempData::PlayerCurrentCell->TileDefinition; },
        20));
    ZQTile& lesson = *TempData::PlayerCurrentCell->TileDefinition;
    ASSERT_EQ(lesson.Name, "Tutorial Slow Jumping");

    ASSERT_TRUE(run.game.RunUntil([] { return TempData::PlayerTimer >= 0.29f; }, 10));
    run.Swipe(Direction::Up);  // too early for this lesson: refused, and not counted as a step
    EXPECT_LE(run.Movement().m_PlayerJumpVelocity, 0);
    EXPECT_TRUE(TutorialSteps(run.game).empty());
    run.Swipe(Direction::Left);  // not what this tile teaches
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);

    ASSERT_TRUE(run.game.RunUntil([] { return TempData::PlayerTimer >= 0.4f; }, 10));
    EXPECT_NEAR(TempData::TutorialSpeed, 0.28f, 0.02f);
    run.game.Run(5);  // it waits for the jump
    EXPECT_LT(TempData::PlayerTimer, 0.42f);
    EXPECT_LT(TempData::PlayerRunSpeed, 0.01f);

    run.Swipe(Direction::Up);
    EXPECT_GT(run.Movement().m_PlayerJumpVelocity, 0);
    EXPECT_EQ(lesson.Name, "");  // taught once for the life of the level data
    run.game.Frames();
    EXPECT_FLOAT_EQ(TempData::TutorialSpeed, 1);
    EXPECT_NEAR(TempData::PlayerRunSpeed, 0.3f, 1e-3);
    EXPECT_EQ(TutorialSteps(run.game), std::vector<std::string>{"Jump"});
}

// Leaving from the pause screen while the pet waits at a lesson: what is laid afterwards (a
// flag's flutter, a pickup's spin) still moves, it is not held at the lesson's standstill.
TEST(RunnerControls, LeavingWhileALessonWaitsFreezesNothingLaidAfterwards) {
    RunStage run{Tutorial()};
    engine::GameObject::Create("Animation Speed").AddComponent<AnimationSpeedController>();
    run.StartRunning();
    ASSERT_TRUE(run.game.RunUntil(
        [] { return TempData::PlayerCurrentCell && TempData::PlayerCurrentCell->TileDefinition; },
        20));
    ASSERT_TRUE(run.game.RunUntil([] { return TempData::TutorialSpeed < 0.05f; }, 30));
    run.runner->KillPlayer(true, nullptr, false);  // as the pause screen leaves
    run.EndRun();

    // A moving part laid with the title's fresh track, as the track's models make them.
    engine::GameObject& flag = engine::GameObject::Create("Flag");
    auto& clips = flag.AddComponent<engine::Animation>();
    clips.AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"idle", 1}));
    clips.Play("idle");
    flag.AddComponent<AnimationSpeed>();
    run.game.Frames(3);
    run.StartRunning();
    run.game.Frames(3);
    EXPECT_FLOAT_EQ(clips.State("idle")->Speed(), 1);
}

TEST(RunnerControls, ALeftLessonLogsEverySwipeAsItsStepAndAnswersOnlyTheLeftOne) {
    RunStage run{Tutorial()};
    run.StartRunning();
    // Past the jump lesson first: the pet waits there until it jumps.
    ASSERT_TRUE(run.game.RunUntil([] { return TempData::PlayerRunSpeed < 0.01f; }, 30));
    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.game.RunUntil(
        [] {
            return TempData::PlayerCurrentCell->TileDefinition &&
                   TileName() == "Tutorial Swipe Left";
        },
        60));
    run.Swipe(Direction::Right);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);
    run.Swipe(Direction::Left);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, -1.5f);
    EXPECT_EQ(TileName(), "");
    const auto steps = TutorialSteps(run.game);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[steps.size() - 2], "Left");  // the wrong swipe is still counted as the step
    EXPECT_EQ(steps.back(), "Left");

    // The shield lesson: a double tap starts a shield without spending one.
    ASSERT_TRUE(run.game.RunUntil(
        [] {
            return TempData::PlayerCurrentCell->TileDefinition &&
                   TileName() == "Tutorial Invincibility";
        },
        60));
    run.DoubleTap();
    EXPECT_GT(TempData::InvincibilityTimeRemaining, 29);
    EXPECT_EQ(SaveData::Helmet(), 0);
    EXPECT_EQ(TutorialSteps(run.game).back(), "Invincibility");
}

TEST(RunnerControls, ADoubleTapWithNoShieldsLeftStartsNothingButIsReported) {
    RunStage run;
    run.StartRunning();
    SaveData::SetHelmet(0);
    run.DoubleTap();
    EXPECT_LE(TempData::InvincibilityTimeRemaining, 0);
    EXPECT_TRUE(run.game.Reported("Boost"));

    // Paused, gestures are not taken at all.
    TempData::IsPaused = true;
    run.Swipe(Direction::Left);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);
}

// Two thumbs in turn, the second down before the first has lifted: each swipe moves the pet.
TEST(RunnerControls, ASecondThumbDownBeforeTheFirstLiftsStillSwipes) {
    RunStage run;
    run.StartRunning();
    platform::Input& device = engine::Input::Device();
    const float top = float(engine::Screen::Height());
    const engine::Vec2 left{150, top - 600}, right{390, top - 600};
    const float reach = 200;

    // The first thumb swipes left and stays down while the second lands.
    const auto firstThumbSwipesLeft = [&] {
        device.OnFingerDown(1, left);
        run.game.Frames();
        device.OnFingerMove(1, left + engine::Vec2{-reach, 0});
        run.game.Frames();
        ASSERT_FLOAT_EQ(run.Movement().m_TargetTilt, -1.5f);
        device.OnFingerDown(2, right);
        run.game.Frames();
    };
    const auto secondThumbEndsRight = [&] {
        device.OnFingerMove(2, right + engine::Vec2{reach / 2, 0});
        run.game.Frames();
        device.OnFingerUp(2, right + engine::Vec2{reach / 2, 0});
        run.game.Frames(2);
    };

    firstThumbSwipesLeft();
    device.OnFingerUp(1, left + engine::Vec2{-reach, 0});
    run.game.Frames();
    secondThumbEndsRight();
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);

    // The second thumb's swipe begun before the first lifts counts from where it went down.
    firstThumbSwipesLeft();
    device.OnFingerMove(2, right + engine::Vec2{reach / 4, 0});
    run.game.Frames();
    device.OnFingerUp(1, left + engine::Vec2{-reach, 0});
    run.game.Frames();
    secondThumbEndsRight();
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 0);
}

// Found by the soak: a jump that reached the runner after leaving from the pause screen had taken
// the pet off the track dereferenced the missing pet.
TEST(RunnerControls, AJumpOnceThePetHasLeftTheTrackDoesNothing) {
    RunStage run;
    run.StartRunning();
    run.runner->KillPlayer(true, nullptr, false);
    ASSERT_EQ(run.runner->m_PlayerObject.Get(), nullptr);
    run.runner->OnJump();
    EXPECT_EQ(run.runner->m_PlayerObject.Get(), nullptr);
    EXPECT_FLOAT_EQ(run.Movement().m_PlayerJumpVelocity, 0);
}

}  // namespace
