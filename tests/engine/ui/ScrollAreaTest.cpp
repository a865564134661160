#include <gtest/gtest.h>

#include "engine/ui/Kit.h"
#include "engine/ui/UiRig.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"

namespace engine::ui {
namespace {

using test::Finger;

// A shop list: a window 6 high onto 20 of content, which can scroll 14.
class ShopList : public testing::Test {
protected:
    ShopList() {
        RectTransform& window = Element(canvas, "Window", {10, 6});
        RectTransform& content = Element(window, "Content", {10, 20}, Anchor::Top);
        list = &window.Owner().AddComponent<ScrollArea>();
        list->SetContent(&content);
        buy = &Element(content, "Buy", {3, 1.5f}, Anchor::Top, {0, -1})
                   .Owner()
                   .AddComponent<Button>();
        buy->OnClick.Subscribe([this] { ++bought; });
    }
    void Settle() { test::Frames(60); }

    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    ScrollArea* list = nullptr;
    Button* buy = nullptr;
    int bought = 0;
    Finger finger{canvas};
};

TEST_F(ShopList, TheContentFollowsTheFingerAndStaysWhereItWasLetGo) {
    finger.Down({-3, -2});
    finger.MoveTo({-3, 1}, 6);
    finger.Hold(10);  // the finger stops before lifting: no fling
    finger.Up();
    Settle();
    EXPECT_NEAR(list->Position(), 3, 1e-4);
    // The content's top has risen 3 past the window's top edge.
    EXPECT_NEAR(GameObject::Find("Content")->GetTransform().LocalPosition().y, 3 + 3, 1e-4);
}

TEST_F(ShopList, PastAnEndTheContentGivesHalfAndComesBackWhenLetGo) {
    finger.Down({-3, 2});
    finger.MoveTo({-3, 0}, 4);
    EXPECT_NEAR(list->Position(), -1, 1e-4);
    finger.Up();
    Settle();
    EXPECT_EQ(list->Position(), 0);
    EXPECT_FALSE(list->IsMoving());
}

TEST_F(ShopList, AFlungListRunsOnAndStopsAtTheEnd) {
    finger.Down({-3, -2.5f});
    finger.MoveTo({-3, 2.5f}, 3);  // 5 units in three frames: a hard flick
    finger.Up();
    const float released = list->Position();
    test::Frames(5);
    EXPECT_GT(list->Position(), released + 1);
    test::Frames(120);
    EXPECT_EQ(list->Position(), list->MaxPosition());
    EXPECT_EQ(list->MaxPosition(), 14);
}

TEST_F(ShopList, DraggingFromAButtonScrollsInsteadOfBuying) {
    // The button sits 1 below the content's top, which is the window's top.
    finger.Down({0, 1.25f});
    EXPECT_TRUE(buy->IsPressed());
    finger.MoveTo({0, 3}, 4);
    EXPECT_FALSE(buy->IsPressed());
    finger.Up();
    EXPECT_EQ(bought, 0);
    EXPECT_GT(list->Position(), 1);
    // A tap that wanders less than a drag still buys.
    Settle();
    list->ScrollTo(0, false);
    finger.Down({0, 1.25f});
    finger.MoveTo({0.1f, 1.35f});
    finger.Up();
    EXPECT_EQ(bought, 1);
}

// A carousel of five pets 2.8 apart, one page each.
class Carousel : public testing::Test {
protected:
    Carousel() {
        RectTransform& window = Element(canvas, "Window", {12, 5});
        RectTransform& row = Element(window, "Row", {12 + 4 * 2.8f, 5}, Anchor::Left);
        pets = &window.Owner().AddComponent<ScrollArea>();
        pets->SetAxis(ScrollArea::Axis::Horizontal);
        pets->SetPageSize(2.8f);
        pets->SetContent(&row);
        pets->OnPageChanged.Subscribe([this](int page) { pages.push_back(page); });
    }

    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    ScrollArea* pets = nullptr;
    std::vector<int> pages;
    Finger finger{canvas};
};

TEST_F(Carousel, ASlowDragComesToRestOnTheNearestPage) {
    EXPECT_EQ(pets->PageCount(), 5);
    for (const auto& [drag, page] : {std::pair{1.2f, 0}, std::pair{1.6f, 1}, std::pair{4.5f, 2}}) {
        pets->ScrollToPage(0, false);
        finger.Down({2, 0});
        finger.MoveTo({2 - drag, 0}, 20);
        finger.Hold(10);
        finger.Up();
        test::Frames(60);
        EXPECT_EQ(pets->Page(), page) << "dragged " << drag;
        EXPECT_FLOAT_EQ(pets->Position(), float(page) * 2.8f);
    }
}

TEST_F(Carousel, AFlickTurnsOnePagePastWhereTheFingerLeftIt) {
    finger.Down({2, 0});
    finger.MoveTo({1.6f, 0}, 2);  // short but quick
    finger.Up();
    test::Frames(60);
    EXPECT_EQ(pets->Page(), 1);
    EXPECT_EQ(pages, std::vector<int>{1});
    finger.Down({4, 0});
    finger.MoveTo({2.8f, 0});  // 1.2 in one frame: it would carry five pages on
    finger.Up();
    test::Frames(60);
    EXPECT_EQ(pets->Page(), 2);
}

TEST_F(Carousel, ScrollingToAPageAnimatesOrJumps) {
    pets->ScrollToPage(4, true);
    test::Frames(3);
    EXPECT_GT(pets->Position(), 0);
    EXPECT_LT(pets->Position(), 4 * 2.8f);
    test::Frames(30);
    EXPECT_FLOAT_EQ(pets->Position(), 4 * 2.8f);
    pets->ScrollToPage(9, false);  // past the last page: the last
    EXPECT_EQ(pets->Page(), 4);
}

}  // namespace
}  // namespace engine::ui
