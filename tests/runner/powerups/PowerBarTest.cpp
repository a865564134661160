/*
 * Checks that a power bar lights its segments by rounding the share of time left up to the next
 * tenth, shows the icon of the power it is given and hides the whole bar at zero.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "runner/powerups/PowerBar.h"
#include "support/GameRig.h"

namespace {

TEST(PowerBar, ItShowsTheKindsIconAndSegmentsInProportionToTheTimeLeft) {
    rig::GameRig game;
    auto& object = engine::GameObject::Create("Bar");
    PowerBar& bar = object.AddComponent<PowerBar>();
    for (auto* icon : {&bar.Magnet, &bar.Shield, &bar.DoubleJump, &bar.X2})
        *icon = &engine::GameObject::Create("Icon", &object.GetTransform());
    for (int i = 0; i < 10; ++i)
        bar.bars.emplace_back(&engine::GameObject::Create("Segment", &object.GetTransform()));
    const auto lit = [&] {
        int count = 0;
        for (const auto& segment : bar.bars) count += segment->ActiveSelf() ? 1 : 0;
        return count;
    };

    // Of ten segments, 0.55 makes 5.5 and lights six; 0.01 makes 0.1 and still lights one, so a
    // power about to end keeps a segment.
    const struct {
        float Value;
        int Lit;
    } cases[] = {{1, 10}, {0.5f, 5}, {0.55f, 6}, {0.01f, 1}};
    for (const auto& c : cases) {
        bar.SetValues(PowerBar::PowerType::Shield, c.Value);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(lit(), c.Lit) << c.Value;
    }
    EXPECT_TRUE(bar.Shield->ActiveSelf());
    EXPECT_FALSE(bar.Magnet->ActiveSelf() || bar.DoubleJump->ActiveSelf() || bar.X2->ActiveSelf());
    bar.SetValues(PowerBar::PowerType::X2, 0);
    EXPECT_FALSE(object.ActiveSelf());
    // ActiveSelf reads the icon's own flag, so it holds although the bar around it is hidden.
    EXPECT_TRUE(bar.X2->ActiveSelf());
}

}  // namespace
