#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"

namespace rig {
namespace {

int g_Launches = 0;  // a static of "the game": each fresh process sees it from 0

TEST(Rig, EachFreshProcessStartsTheGameAnewOnTheSameFolder) {
    const TempFolder shared;
    for (int launch = 1; launch <= 2; ++launch) {
        EXPECT_TRUE(InFreshProcess([&] {
            ++g_Launches;
            EXPECT_EQ(g_Launches, 1);
            std::ofstream{shared / "launches", std::ios::app} << launch;
        }));
    }
    std::string written;
    std::ifstream{shared / "launches"} >> written;
    EXPECT_EQ(written, "12");
}

TEST(Rig, AFailureOrCrashInsideTheFreshProcessIsReported) {
    EXPECT_FALSE(InFreshProcess([] { ADD_FAILURE() << "expected inside the child"; }));
    EXPECT_FALSE(InFreshProcess([] { throw std::runtime_error("expected inside the child"); }));
    EXPECT_FALSE(InFreshProcess([] { std::abort(); }));
}

TEST(Rig, FramesAdvanceTheDrivenClockAndGameTimeTogether) {
    GameRig game;
    game.Run(1.0);
    EXPECT_NEAR(game.Clock().Seconds(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::GameTime(), 1.0, 1e-9);
    EXPECT_EQ(engine::Time::FrameCount(), 60u);
}

}  // namespace
}  // namespace rig
