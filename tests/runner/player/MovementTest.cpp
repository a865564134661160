#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::RunStage;

struct Running : RunStage {
    Running() { StartRunning(); }
};

TEST(RunnerMovement, ALaneChangeTakesAQuarterSecondAtTheStartingSpeed) {
    Running run;
    ASSERT_NEAR(TempData::PlayerRunSpeed, 0.3f, 0.01f);
    run.Swipe(Direction::Right);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 1.5f);
    const double start = engine::Time::GameTime() - 2 * rig::GameRig::kFrameTime;
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_tilt == 1.5f; }, 2));
    // The swipe was recognised in the frame after the finger went down.
    EXPECT_NEAR(engine::Time::GameTime() - start, 0.25, 2.5 * rig::GameRig::kFrameTime);
    EXPECT_NEAR(run.PetPosition().x, 1.5f, 1e-4);

    run.Swipe(Direction::Right);  // off the outer lane: a stumble, and back in the lane
    EXPECT_GT(run.runner->m_Stumble, 0);
    run.game.Run(0.5);
    EXPECT_FLOAT_EQ(run.Movement().m_TargetTilt, 1.5f);
    EXPECT_NEAR(run.PetPosition().x, 1.5f, 1e-4);
}

TEST(RunnerMovement, AJumpPeaksAboutOneUnitUpAndLastsFiveSixthsOfASecond) {
    Running run;
    float peak = 0;
    double airborne = 0;
    run.Swipe(Direction::Up);
    ASSERT_GT(run.Movement().m_PlayerJumpVelocity, 0);
    for (int frame = 0; frame < 120; ++frame) {
        run.game.Frames();
        const float y = run.PetPosition().y;
        peak = std::max(peak, y);
        if (y > 0) airborne += rig::GameRig::kFrameTime;
    }
    EXPECT_NEAR(peak, 1.06f, 0.06f);
    EXPECT_NEAR(airborne, 0.83, 0.05);
    EXPECT_FLOAT_EQ(run.PetPosition().y, 0);  // landed on the ground, not in it
}

// The shadow lies on the ground under the pet, as made while it stands and larger the higher it
// is, so a jump reads as a height above the road.
TEST(RunnerMovement, TheShadowStaysOnTheGroundUnderThePetAndGrowsWithItsHeight) {
    Running run;
    const engine::GameObject* shadow = engine::GameObject::Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    const auto expectUnder = [&] {
        const engine::Vec3 pet = run.PetPosition();
        const engine::Transform& place = shadow->GetTransform();
        EXPECT_NEAR(place.Position().x, pet.x, 1e-4);
        EXPECT_NEAR(place.Position().z, pet.z, 1e-4);
        EXPECT_NEAR(place.Position().y, 0.01f, 1e-4);
        EXPECT_NEAR(place.LocalScale().x, 1 + pet.y, 1e-3);  // as made, on the ground
    };
    expectUnder();
    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.PetPosition().y > 0.8f; }, 1));
    expectUnder();
}

TEST(RunnerMovement, ASlideLastsAboutNineTenthsOfASecondAndEndsOnTheGround) {
    Running run;
    run.Swipe(Direction::Down);
    ASSERT_GT(run.Movement().m_PlayerSlide, 0);
    const double start = engine::Time::GameTime();
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_PlayerSlide <= 0; }, 3));
    EXPECT_NEAR(engine::Time::GameTime() - start, 1.5 / 1.63, 0.05);
    run.Swipe(Direction::Up);  // a jump ends a slide at once
    run.Swipe(Direction::Down);
    EXPECT_GT(run.Movement().m_PlayerSlide, 0);
}

// A ramp rising 1.5 over 10 along the track from z, on the ramp layer.
void AddRamp(RunStage& run, float z, float baseHeight) {
    const float slope = std::atan2(1.5f, 10.0f);
    const float thickness = 0.2f;
    run.AddSurface({0, baseHeight + 0.75f - thickness / 2 / std::cos(slope), z + 5},
                   {3, thickness, std::hypot(1.5f, 10.0f)}, "Ramp", {-glm::degrees(slope), 0, 0})
        .SetLayer(GamePlayer::RAMP_LAYER);
}

TEST(RunnerMovement, AJumpAskedForWhileFallingWaitsForALandingUpToFourTenthsOfASecond) {
    Running run;
    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_PlayerJumpVelocity < 0; }, 1));
    run.game.Run(0.1);
    run.Swipe(Direction::Up);  // falling, about 0.3 s above the ground: queued
    EXPECT_LT(run.Movement().m_PlayerJumpVelocity, 0);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_PlayerJumpVelocity > 0; }, 0.4));
    EXPECT_LT(run.PetPosition().y, 0.05f);  // it jumped at the landing
    ASSERT_TRUE(run.game.RunUntil([&] { return run.PetPosition().y == 0; }, 1));

    // Off the end of a platform 1.5 up: the fall takes half a second, longer than a queue waits.
    const float z = run.PetPosition().z + 5;
    AddRamp(run, z, 0);
    run.AddSurface({0, 1.4f, z + 15}, {3, 0.2f, 10});
    ASSERT_TRUE(run.RunTo(z + 20));
    ASSERT_TRUE(run.game.RunUntil([&] { return run.Movement().m_PlayerJumpVelocity < 0; }, 1));
    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.game.RunUntil([&] { return run.PetPosition().y == 0; }, 2));
    run.game.Frames(2);
    EXPECT_LE(run.Movement().m_PlayerJumpVelocity, 0);
}

TEST(RunnerMovement, ARampCarriesThePetOntoAPlatformAndItsEndThrowsItUp) {
    Running run;
    const float z = run.PetPosition().z + 10;
    AddRamp(run, z, 0);
    run.AddSurface({0, 1.4f, z + 20}, {3, 0.2f, 20});  // the platform's walking surface
    run.AddBox({0, 0.6f, z + 20.5f}, {3, 1.2f, 19});   // and its body, lower: it blocks the lane
    ASSERT_TRUE(run.RunTo(z + 15));
    EXPECT_TRUE(IsAlive(run.runner->currentPlayerState));
    EXPECT_NEAR(run.PetPosition().y, 1.5f, 0.02f);

    // A second ramp on the platform with nothing at its top: running off it launches the pet.
    const float next = z + 20;
    AddRamp(run, next, 1.5f);
    float peak = 0;
    ASSERT_TRUE(run.game.RunUntil([&] {
        peak = std::max(peak, run.PetPosition().y);
        return run.PetPosition().z > next + 20;
    }));
    // 5 up from the ramp's top at 3 climbs about 1.7 more.
    EXPECT_NEAR(peak, 3 + 25 / (2 * 7.38f), 0.15f);
}

}  // namespace

namespace {

TEST(RunnerHeading, EachHeadingTurnsTheRunnersForwardLeftAndRight) {
    rig::GameRig game;
    GamePlayer& runner = engine::GameObject::Create("Runner").AddComponent<GamePlayer>();
    const engine::Vec3 forward = engine::kForward, right = engine::kRight;
    const struct {
        enCellDir Heading;
        engine::Vec3 Forward, Left;
    } cases[] = {
        {enCellDir::North, forward, -right},      {enCellDir::East, right, forward},
        {enCellDir::West, -right, -forward},      {enCellDir::South, -forward, right},
        {enCellDir::NorthSouth, forward, -right}, {enCellDir::None, forward, -right},
    };
    for (const auto& c : cases) {
        runner.m_PlayerDirection = c.Heading;
        EXPECT_EQ(runner.Vec3Forward(), c.Forward) << int(c.Heading);
        EXPECT_EQ(runner.Vec3Left(), c.Left) << int(c.Heading);
        EXPECT_EQ(runner.Vec3Right(), -c.Left) << int(c.Heading);
    }
}

}  // namespace
