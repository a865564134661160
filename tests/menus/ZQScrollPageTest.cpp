#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "menus/ZQScrollPage.h"
#include "support/GameRig.h"

namespace {

using testing::ElementsAre;

// Five items in a carousel at the origin, seen by an orthographic main camera that shows 10
// units of height on the 540 x 960 screen: 96 pixels to the unit, the origin mid-screen. The
// region a drag must begin on is a strip 4 units high around the row.
class ScrollPage : public testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 96;

    ScrollPage() {
        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);

        engine::GameObject& strip = engine::GameObject::Create("Region");
        region = &strip.AddComponent<engine::BoxCollider>();
        region->SetSize({40, 4, 0.2f});

        engine::GameObject& row = engine::GameObject::Create("Row");
        row.SetActive(false);
        page = &row.AddComponent<ZQScrollPage>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& item = engine::GameObject::Create("Pet", &row.GetTransform());
            item.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
            page->selectableObjects.emplace_back(&item);
        }
        page->draggableRegion = region;
        page->nearestObjectChanged.Subscribe(
            [this](engine::Transform&, int index) { nearest.push_back(index); });
        page->objectSelected.Subscribe(
            [this](engine::Transform&, int index) { selected.push_back(index); });
        row.SetActive(true);
        game.Run(0.25);  // past the settling time after it was enabled
    }

    // The screen point of a world point on the row's plane.
    static engine::Vec2 Screen(float x, float y = 0) {
        return {270 + x * kPixelsPerUnit, 480 + y * kPixelsPerUnit};
    }
    float RowX() const { return page->GetTransform().LocalPosition().x; }

    rig::GameRig game;
    engine::BoxCollider* region = nullptr;
    ZQScrollPage* page = nullptr;
    std::vector<int> nearest;
    std::vector<int> selected;
};

TEST_F(ScrollPage, ItemsLineUpAlongTheRowWithRoomToRunPastEitherEnd) {
    EXPECT_EQ(page->selectableObjects[4]->GetTransform().LocalPosition(),
              (engine::Vec3{11.2f, 0, 0}));
    EXPECT_EQ(page->minManualScrollPoint, 0);
    EXPECT_FLOAT_EQ(page->maxManualScrollPoint, -11.2f);
    EXPECT_FLOAT_EQ(page->minScrollPoint, 2);
    EXPECT_FLOAT_EQ(page->maxScrollPoint, -13.2f);
}

TEST_F(ScrollPage, DraggingPastTheFirstItemGivesHalfAndComesBack) {
    auto& device = engine::Input::Device();
    const auto at = [](engine::Vec2 screen) { return engine::Vec2{screen.x, 960 - screen.y}; };
    device.OnMouseMove(at(Screen(0)));
    device.OnMouseButton(platform::MouseButton::Left, true);
    game.Frames();
    for (int step = 1; step <= 10; ++step) {
        device.OnMouseMove(at(Screen(0.1f * float(step))));
        game.Frames();
    }
    EXPECT_NEAR(RowX(), 0.5f, 1e-3f);  // a unit to the right moves the row half a unit
    device.OnMouseButton(platform::MouseButton::Left, false);
    game.Run(1);
    EXPECT_NEAR(RowX(), 0, 1e-4f);
}

TEST_F(ScrollPage, AFlickRunsOnAndComesToRestWithTheNearestItemInTheMiddle) {
    page->swipeResistance = 1;  // a long run, units per frame losing one per second
    game.Drag(Screen(1), Screen(-4), 8);
    game.Run(3);
    EXPECT_LT(RowX(), -5);
    const float rest = std::round(RowX() / 2.8f) * 2.8f;
    EXPECT_NEAR(RowX(), rest, 1e-4f);
    ASSERT_FALSE(nearest.empty());
    EXPECT_EQ(nearest.back(), int(std::round(-rest / 2.8f)));
    EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollPage, ARunPastTheLastItemComesBackToIt) {
    page->swipeResistance = 0.5f;
    page->MoveToIndex(4, false);
    game.Drag(Screen(2), Screen(-3), 5);
    game.Run(2);
    EXPECT_NEAR(RowX(), -11.2f, 1e-4f);
}

TEST_F(ScrollPage, ATouchThatBeginsOffTheRegionNeverMovesTheRow) {
    game.Drag(Screen(3, 4), Screen(-3, 0), 6);  // slides into the region on its way
    game.Run(1);
    EXPECT_EQ(RowX(), 0);
    EXPECT_TRUE(nearest.empty());
}

TEST_F(ScrollPage, AFingerHeldStillBecomesADragThatMovesNothingAndSnapsAtOnce) {
    auto& device = engine::Input::Device();
    device.OnMouseMove({Screen(0.3f).x, 480});
    device.OnMouseButton(platform::MouseButton::Left, true);
    game.Run(1.1);
    EXPECT_TRUE(page->touchHasScrolled);
    EXPECT_EQ(RowX(), 0);
    device.OnMouseButton(platform::MouseButton::Left, false);
    game.Frames(2);
    EXPECT_FALSE(page->autoScrollActive);
    EXPECT_TRUE(selected.empty());  // no tap, though the finger never moved
    EXPECT_EQ(RowX(), 0);
}

TEST_F(ScrollPage, ATapOnAnItemSelectsIt) {
    page->MoveToIndex(1, false);
    game.Tap(Screen(0));  // item 1 is in the middle now
    game.Tap(Screen(2.8f));
    game.Frames();  // a touch ends the frame after the finger's last report
    EXPECT_THAT(selected, ElementsAre(1, 2));
    EXPECT_THAT(nearest, ElementsAre(1));
}

TEST_F(ScrollPage, AnAnimatedMoveSlidesThereAndTouchesWaitAfterEachEnable) {
    page->MoveToIndex(3, true);
    game.Run(0.25);
    EXPECT_LT(RowX(), -4.2f);  // fast at first: past half way at half time
    EXPECT_GT(RowX(), -8.4f);
    game.Run(0.3);
    EXPECT_FLOAT_EQ(RowX(), -8.4f);
    EXPECT_THAT(nearest, testing::Contains(3));

    page->Owner().SetActive(false);
    page->Owner().SetActive(true);
    game.Tap(Screen(0));
    EXPECT_TRUE(selected.empty());
    game.Run(0.2);
    game.Tap(Screen(0));
    game.Frames();
    EXPECT_THAT(selected, ElementsAre(3));
}

}  // namespace
