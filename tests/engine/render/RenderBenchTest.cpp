#include <gtest/gtest.h>

#include "engine/render/gpu/RenderBench.h"
#include "support/GameRig.h"

namespace engine {
namespace {

TEST(RenderBench, DrawsATrackWithItsCoinsInAFewCalls) {
    rig::GameRig game;
    std::string whyNot;
    const auto result = RunRenderBench(2, 540, 960, &whyNot);
    if (!result) GTEST_SKIP() << "No offscreen OpenGL ES 3.0 on this machine: " << whyNot;
    RecordProperty("FramesPerSecond", std::to_string(result->FramesPerSecond));
    RecordProperty("DrawCalls", result->LastFrame.DrawCalls);
    EXPECT_GE(result->SceneryTriangles, 60000);
    // The sky, the road, the scenery models and one call for all the coins; far fewer than 300.
    EXPECT_LT(result->LastFrame.DrawCalls, 70);
    EXPECT_GT(result->LastFrame.Objects, 300);
}

}  // namespace
}  // namespace engine
