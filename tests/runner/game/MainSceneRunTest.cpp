/*
 * Runs the game scene from start to z = 300 on a one-tile road, checking first that the pet has
 * its clips and attachment slots, then that swipes move it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/support/MainRun.h"
#include "save/TempData.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MainRun;

const std::string kRoad = R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run"}]})";

TEST(MainSceneRun, ThePetRunsTheWorldsTrackAndAnswersTouches) {
    MainRun run{{.Tiles = kRoad, .Segments = runnertest::OneTileSegments("Road")}};
    run.Play();
    ASSERT_TRUE(run.Runner().m_PlayerObject);
    const engine::GameObject& pet = *run.Runner().m_PlayerObject;
    EXPECT_EQ(pet.Name(), "Blaze");
    const auto* clips = pet.GetComponent<engine::Animation>();
    ASSERT_NE(clips, nullptr);
    for (const char* clip : {"run", "turn left", "turn right", "jump1", "jump2", "drop", "slide1",
                             "slide2", "slide3", "crash1", "stumble", "head turn"})
        EXPECT_NE(clips->State(clip), nullptr) << clip;
    const auto* slots = pet.GetComponent<AttachmentManager>();
    ASSERT_NE(slots, nullptr);
    EXPECT_TRUE(slots->Tail1 && slots->Saddle1 && slots->Mane);

    ASSERT_TRUE(run.RunTo(10));
    run.Swipe(Direction::Left);
    run.game.Run(0.5);
    EXPECT_NEAR(run.PetPosition().x, -1.5f, 1e-3);
    run.Swipe(Direction::Up);
    // A jump lasts about 0.83 s, so 0.4 s is near its top of roughly 1.06; a second later the pet
    // is down again.
    run.game.Run(0.4);
    EXPECT_GT(run.PetPosition().y, 0.9f);
    run.game.Run(1);
    EXPECT_NEAR(run.PetPosition().y, 0, 1e-3);
    ASSERT_TRUE(run.RunTo(300));
    EXPECT_TRUE(run.Alive());
    // A cell is about 40 units long and counts 25 m, so 300 units hold seven whole cells: 7 x 25 =
    // 175.
    EXPECT_GE(TempData::DistanceThisRun, 175);
}

}  // namespace
