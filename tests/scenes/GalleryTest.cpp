/*
 * Loads the gallery scene into a running game, takes two pictures of it and judges them by sampled
 * pixels. The fixture brings the scene up and lets frames pass before the test body starts. The
 * first picture is checked for colours and draw calls, and the second is compared with it to show
 * movement.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/Gallery.h"
#include "scenes/Scenes.h"
#include "support/PictureRig.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::test::Brightness;
using engine::test::PixelFromBottom;

class Gallery : public engine::test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        // A skip raised in the base SetUp ends only that call, so this has to stop the scene from
        // loading as well.
        if (IsSkipped()) return;
        RegisterAll();
        engine::World::Instance().LoadNow(kGalleryScene);
        m_Game.Frames(45);
    }
};

// How much two pictures differ inside a box of screen pixels, 0..1 per channel at most.
float Change(const engine::Texture& a, const engine::Texture& b, Vec2 from, Vec2 to) {
    // Samples every fourth pixel and leaves out the far edges; an empty box gives 0. The box used
    // below gives 65 columns by 78 rows.
    float most = 0;
    for (float y = from.y; y < to.y; y += 4)
        for (float x = from.x; x < to.x; x += 4)
            most = std::max(most, engine::test::Distance(PixelFromBottom(a, {x, y}),
                                                         PixelFromBottom(b, {x, y})));
    return most;
}

TEST_F(Gallery, ShowsSkyRoadAndAWavingModelInAFewDrawCalls) {
    const auto first = Shoot("gallery");
    const Vec4 sky = PixelFromBottom(*first, {270, 940});
    const Vec4 road = PixelFromBottom(*first, {270, 40});
    EXPECT_GT(sky.b, sky.r) << "the top of the picture is sky";
    EXPECT_LT(Brightness(road), Brightness(sky)) << "the road is darker than the sky";
    EXPECT_LT(Stats().DrawCalls, 20) << "dashes and posts share their meshes and paint";
    const Vec4 button = PixelFromBottom(*first, {165, 142});  // the pill's left end
    EXPECT_GT(button.g, button.r + 0.2f) << "the Play button is drawn over the road";
    EXPECT_GT(button.g, button.b + 0.2f);

    auto* dancer = engine::FindObjectOfType<engine::Animation>();
    ASSERT_NE(dancer, nullptr);
    EXPECT_TRUE(dancer->IsPlaying("Wave"));
    EXPECT_TRUE(engine::FindObjectOfType<engine::ParticleSystem>()->IsAlive());

    // The frames between the two pictures give the pose time to change; without them there would
    // be no movement to measure.
    m_Game.Frames(20);
    const auto later = Shoot("gallery-later");
    EXPECT_GT(Change(*first, *later, {200, 250}, {460, 560}), 0.2f) << "the model waves";
}

}  // namespace
}  // namespace scenes
