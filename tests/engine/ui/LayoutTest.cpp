/*
 * Checks where elements end up when anchors, screen sizes, scalers, grids and stacks decide their
 * places and lengths. Anchored elements are placed against the design area or, with Frame::Screen,
 * against the true screen edges, and a canvas moves them as soon as its screen size changes. Grid,
 * Stack and a RootScaler after a change of screen are given a frame to do their work before the
 * tests measure. Expected values are worked out in world units, with 12 by 20 units as the least a
 * screen shows.
 */
#include <gtest/gtest.h>

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RootScaler.h"
#include "engine/ui/UiRig.h"

namespace engine::ui {
namespace {

// The position is relative to the parent and marks the point the element is anchored by, not
// always its centre: a top bar reports its top edge.
Vec2 Place(const RectTransform& element) { return Vec2{element.GetTransform().LocalPosition()}; }

// Visible is the expected size in units. At 540 x 960 the width is held at 12 and the height
// becomes 12 * 960 / 540 = 21.33; at 1536 x 2048 the height is held at 20 and the width becomes
// 15.
struct ScreenCase {
    glm::ivec2 Pixels;
    Vec2 Visible;
};

// A phone taller than the design area shows more height; a tablet shows more width.
constexpr ScreenCase kScreens[] = {
    {{540, 960}, {12, 12 * 960.0f / 540}},
    {{1536, 2048}, {20 * 1536.0f / 2048, 20}},
};

TEST(Layout, ScreenAnchorsHugTheTrueEdgesAndDesignAnchorsStayPut) {
    for (const ScreenCase& screen : kScreens) {
        // The loop reuses the name "Canvas", so the previous screen's canvas is destroyed and a
        // frame is run before the next one is made.
        GameObject::Destroy(GameObject::Find("Canvas"));
        test::Frames(1);
        Canvas& canvas = MakeCanvas("Canvas", screen.Pixels);
        EXPECT_NEAR(canvas.VisibleSize().x, screen.Visible.x, 1e-4);
        EXPECT_NEAR(canvas.VisibleSize().y, screen.Visible.y, 1e-4);
        const Vec2 half = screen.Visible / 2.0f;

        // The stretched axis takes its length from the frame, so a width of 0 ends up as the full
        // visible width, while the height of 2 is kept.
        RectTransform& topBar = Element(canvas, "TopBar", {0, 2}, Anchor::StretchTop);
        topBar.SetFrame(Frame::Screen);
        RectTransform& coins = Element(topBar, "Coins", {3, 1}, Anchor::Left, {0.2f, 0});
        RectTransform& corner = Element(canvas, "Corner", {1, 1}, Anchor::BottomRight);
        corner.SetFrame(Frame::Screen);
        RectTransform& play = Element(canvas, "Play", {5, 1.5f}, Anchor::Bottom, {0, 3});

        EXPECT_NEAR(Place(topBar).y, half.y, 1e-4);
        EXPECT_NEAR(topBar.RectSize().x, screen.Visible.x, 1e-4);
        EXPECT_NEAR(topBar.RectSize().y, 2, 1e-4);
        // The coins sit at the bar's left end, 0.2 in, centred on its height.
        EXPECT_NEAR(Place(coins).x, -half.x + 0.2f, 1e-4);
        // The bar's origin is on its top edge and the bar is 2 high, so its middle is at -1.
        EXPECT_NEAR(Place(coins).y, -1, 1e-4);
        EXPECT_NEAR(Place(corner).x, half.x, 1e-4);
        EXPECT_NEAR(Place(corner).y, -half.y, 1e-4);
        // Design anchors are the same on every screen.
        EXPECT_NEAR(Place(play).x, 0, 1e-4);
        EXPECT_NEAR(Place(play).y, -Canvas::kDesignHeight / 2 + 3, 1e-4);
    }
}

TEST(Layout, AChangeOfScreenMovesElementsByTheirAnchorsKeepingTheirSlides) {
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    RectTransform& topBar = Element(canvas, "TopBar", {0, 2}, Anchor::StretchTop);
    topBar.SetFrame(Frame::Screen);
    GameObject& panel = topBar.Owner();
    TweenPosition::Begin(panel, 1, panel.GetTransform().LocalPosition() + Vec3{20, 0, 1});
    test::Frames(30);  // halfway through sliding out
    const Vec3 before = panel.GetTransform().LocalPosition();
    canvas.SetScreenSize({1080, 2340});
    // The visible height grows from 21.33 to 26 units. The top edge is half of that from the
    // centre, so it rises by 2.33.
    const float rise = (12 * 2340.0f / 1080 - 12 * 960.0f / 540) / 2;
    // The half-finished slide must survive in x and z; just y follows the anchor. No frame runs in
    // between, as the tween would move the panel further.
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, before.x, 1e-4);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().y, before.y + rise, 1e-4);
    EXPECT_EQ(panel.GetTransform().LocalPosition().z, before.z);
}

TEST(Layout, ScreenPixelsCountFromTheBottomLeft) {
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    const Vec2 corner = canvas.ScreenToCanvas({0, 0});
    EXPECT_NEAR(corner.x, -6, 1e-4);
    EXPECT_NEAR(corner.y, -12 * 960.0f / 540 / 2, 1e-4);
    EXPECT_NEAR(canvas.ScreenToCanvas({270, 480}).x, 0, 1e-4);
    EXPECT_NEAR(canvas.CanvasToScreen({6, 0}).x, 540, 1e-3);
    // 540 pixels show 12 units, which makes 45 pixels per unit. The bottom edge is therefore at
    // -480 / 45 = -10.67.
    EXPECT_NEAR(canvas.PixelsPerUnit(), 45, 1e-4);
    // A banner 90 pixels high is 200 canvas units: it lifts a panel by 2.
    EXPECT_NEAR(90 * canvas.CanvasUnitsPerPixel() / Canvas::kCanvasUnitsPerUnit, 2, 1e-4);
}

TEST(Layout, ARootScalerFitsAReferenceHeightToAnyScreen) {
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    GameObject& root = GameObject::Create("Root", &canvas.GetTransform());
    root.AddComponent<RootScaler>().SetManualHeight(1133);
    // The scale is the visible height divided by the manual height, here 21.33 / 1133, so 1133
    // units under the root fill the screen from bottom to top.
    EXPECT_NEAR(root.GetTransform().LocalScale().y * 1133, canvas.VisibleSize().y, 1e-4);
    canvas.SetScreenSize({1536, 2048});
    test::Frames(1);
    EXPECT_NEAR(root.GetTransform().LocalScale().x * 1133, 20, 1e-4);
}

TEST(Layout, GridFillsRowsFromTheTopLeftAndFitsItsCells) {
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    RectTransform& list = Element(canvas, "List", {10, 1}, Anchor::Top);
    Grid& grid = list.Owner().AddComponent<Grid>();
    grid.SetCellSize({3, 2});
    grid.SetSpacing({0.5f, 0.25f});
    grid.SetConstraint(Grid::Constraint::FixedColumns, 3);
    grid.SetFitsContent(true);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Element(list, "Cell", {1, 1}));
    cells[1]->Owner().SetActive(false);  // hidden cells leave no gap
    test::Frames(1);
    // Four cells are showing, so three columns need two rows: 3 * 3 + 2 * 0.5 = 10 wide and 2 * 2
    // + 0.25 = 4.25 high.
    EXPECT_EQ(list.RectSize(), (Vec2{3 * 3 + 2 * 0.5f, 2 * 2 + 0.25f}));
    const Rect area = list.LocalRect();
    const auto corner = [&](int i) { return Place(*cells[std::size_t(i)]); };
    EXPECT_NEAR(corner(0).x, area.Min.x, 1e-4);
    EXPECT_NEAR(corner(0).y, area.Max.y, 1e-4);
    // With cell 1 hidden, cell 3 moves up to the third place, two steps of 3 + 0.5 from the left.
    // Cell 4 starts the second row, 2 + 0.25 down.
    EXPECT_NEAR(corner(3).x, area.Min.x + 2 * 3.5f, 1e-4);
    EXPECT_NEAR(corner(4).y, area.Max.y - 2.25f, 1e-4);
    EXPECT_EQ(cells[4]->RectSize(), (Vec2{3, 2}));

    // Fixed rows: five cells in two rows take three columns.
    grid.SetConstraint(Grid::Constraint::FixedRows, 2);
    cells[1]->Owner().SetActive(true);
    test::Frames(1);
    EXPECT_EQ(grid.Columns(), 3);
}

TEST(Layout, StackLinesChildrenUpAtTheLengthsTheyAsk) {
    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    RectTransform& column = Element(canvas, "Column", {6, 1});
    Stack& stack = column.Owner().AddComponent<Stack>();
    stack.SetSpacing(0.5f);
    stack.SetPadding(0.25f);
    stack.SetFitsContent(true);
    RectTransform& first = Element(column, "First", {4, 1});
    RectTransform& second = Element(column, "Second", {4, 1});
    // The preferred height replaces the element's own height of 1, while First, which asks for
    // nothing, keeps its own.
    second.Owner().AddComponent<LayoutElement>().SetPreferredHeight(2);
    test::Frames(1);
    EXPECT_NEAR(column.RectSize().y, 0.25f + 1 + 0.5f + 2 + 0.25f, 1e-4);
    const float top = column.LocalRect().Max.y;
    EXPECT_NEAR(Place(first).y, top - 0.25f, 1e-4);
    // Second starts below the padding, First and one gap: 0.25 + 1 + 0.5 = 1.75.
    EXPECT_NEAR(Place(second).y, top - 1.75f, 1e-4);
    EXPECT_NEAR(second.RectSize().y, 2, 1e-4);
}

}  // namespace
}  // namespace engine::ui
