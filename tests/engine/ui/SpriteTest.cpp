/*
 * Checks the meshes, materials and drawing order that sprites produce, without drawing a picture.
 * A test sets up a sprite, has its mesh rebuilt either directly through Refresh or by running a
 * frame, and then measures positions, texture coordinates or index counts. Clipping, group fading
 * and sorting depend on other elements, so those tests run frames instead. Pictures count 100
 * pixels to a unit, and texture v grows downwards, so the bottom of a picture is at v = 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRig.h"

namespace engine::ui {
namespace {

// A pill picture 200 x 100 pixels with rounded ends 40 pixels wide and 30 high.
std::shared_ptr<Texture> Pill() {
    // Four bytes a pixel, all 255. The tests measure sizes and texture coordinates and never look
    // at the pixels, so the 200 x 100 size is what counts.
    return std::make_shared<Texture>(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
}

// Gives the different coordinates along one axis in ascending order, which shows where a mesh has
// its cuts. Sorting must come first because std::unique merges neighbours only; the tolerance
// joins values that differ by rounding.
std::vector<float> Distinct(const std::vector<Vec3>& positions, int axis) {
    std::vector<float> values;
    for (const Vec3& p : positions) values.push_back(p[axis]);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(),
                             [](float a, float b) { return std::abs(a - b) < 1e-5f; }),
                 values.end());
    return values;
}

class Sprites : public testing::Test {
protected:
    Sprite& Make(Vec2 size, Parent parent) {
        Sprite& sprite = Image(parent, "Sprite", "", size);
        sprite.SetPicture(Pill());
        return sprite;
    }
    // Rebuilds the mesh at once instead of waiting for a frame. The result refers to data held by
    // the sprite's mesh, so read it before changing and rebuilding the sprite.
    const MeshData& Built(Sprite& sprite) {
        sprite.Refresh();
        return sprite.GetMesh()->Data();
    }

    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
};

TEST_F(Sprites, ASlicedSpriteKeepsItsBordersAtAnyWidth) {
    Sprite& button = Make({6, 1.5f}, canvas);
    button.SetSliced(true);
    button.SetBorders({40, 30, 40, 30});
    const MeshData& mesh = Built(button);
    // Three columns by three rows make nine quads of two triangles, six indices each.
    EXPECT_EQ(mesh.Indices.size(), 9u * 6);
    // A border of 40 pixels is 0.4 units, so the cuts lie at 3 - 0.4 = 2.6 on both sides. In
    // height, 30 pixels give 0.75 - 0.3 = 0.45.
    EXPECT_EQ(Distinct(mesh.Positions, 0), (std::vector<float>{-3, -2.6f, 2.6f, 3}));
    EXPECT_EQ(Distinct(mesh.Positions, 1), (std::vector<float>{-0.75f, -0.45f, 0.45f, 0.75f}));
    // The corners sample the picture's corners: the left border is 40 of 200 pixels.
    std::vector<float> us;
    for (const Vec2& uv : mesh.TexCoords) us.push_back(uv.x);
    EXPECT_NEAR(*std::min_element(us.begin(), us.end()), 0, 1e-6);
    EXPECT_TRUE(
        std::any_of(us.begin(), us.end(), [](float u) { return std::abs(u - 0.2f) < 1e-6f; }));

    // Narrower than both borders, the borders shrink alike instead of overlapping.
    button.GetComponent<RectTransform>()->SetSize({0.4f, 1.5f});
    // The two borders want 0.8 units but have 0.4, so each gets 0.2. They meet at 0 and the middle
    // column has no width, which leaves three distinct values.
    EXPECT_EQ(Distinct(Built(button).Positions, 0), (std::vector<float>{-0.2f, 0, 0.2f}));
}

TEST_F(Sprites, FillsAndClipRectanglesShowPartOfThePictureUncut) {
    Sprite& bar = Make({4, 2}, canvas);
    bar.SetFill(Sprite::Fill::Horizontal, 0.25f);
    Bounds bounds = Mesh{Built(bar)}.LocalBounds();
    // The bar spans x from -2 to 2, and a quarter of its 4 units is 1. The texture is cut at u =
    // 0.25 too, so the picture is cropped, not squeezed.
    EXPECT_NEAR(bounds.Max.x, -2 + 1, 1e-5);
    float uMax = 0;
    for (const Vec2& uv : bar.GetMesh()->Data().TexCoords) uMax = std::max(uMax, uv.x);
    EXPECT_NEAR(uMax, 0.25f, 1e-5);

    // The coin-sprint meter: a clip rectangle showing the bottom 0.3, filling upwards.
    bar.SetFill(Sprite::Fill::None, 1);
    // The rectangle is in fractions of the sprite, counted from the bottom: 0.3 of a height of 2
    // is 0.6, starting at -1.
    bar.SetClipRect({{0, 0}, {1, 0.3f}});
    bounds = Mesh{Built(bar)}.LocalBounds();
    EXPECT_NEAR(bounds.Min.y, -1, 1e-5);
    EXPECT_NEAR(bounds.Max.y, -1 + 0.6f, 1e-5);

    // A quarter sweep from twelve o'clock fills the top right quarter.
    bar.SetClipRect({{0, 0}, {1, 1}});
    // The clip rectangle was set back to the whole sprite first, as it would otherwise cut the
    // sweep as well.
    bar.SetFill(Sprite::Fill::Radial, 0.25f);
    bounds = Mesh{Built(bar)}.LocalBounds();
    EXPECT_NEAR(bounds.Min.x, 0, 1e-5);
    EXPECT_NEAR(bounds.Min.y, 0, 1e-5);
    EXPECT_NEAR(bounds.Max.x, 2, 1e-5);
    EXPECT_NEAR(bounds.Max.y, 1, 1e-5);
    bar.SetFill(Sprite::Fill::Radial, 0);
    EXPECT_TRUE(Built(bar).Indices.empty());
}

TEST_F(Sprites, AClippingParentCutsItsChildrenWithTheirPictures) {
    RectTransform& window = Element(canvas, "Window", {4, 4});
    window.SetClipsChildren(true);
    Sprite& item = Make({2, 2}, window);
    item.GetComponent<RectTransform>()->SetOffset({0, 2.5f});  // from 1.5 to 3.5: half out
    test::Frames(1);
    const MeshData& mesh = item.GetMesh()->Data();
    const Bounds bounds = Mesh{mesh}.LocalBounds();
    EXPECT_NEAR(bounds.Max.y, 2 - 2.5f, 1e-5);  // the window's top, in the item's space
    float vMin = 1;
    for (const Vec2& uv : mesh.TexCoords) vMin = std::min(vMin, uv.y);
    // The item's lowest 0.5 of 2 units is inside the window, so v runs from 0.75 to 1.
    EXPECT_NEAR(vMin, 0.75f, 1e-5);  // only the bottom quarter of the picture shows

    // Scrolled right out, it draws nothing.
    item.GetComponent<RectTransform>()->SetOffset({0, 5});
    test::Frames(1);
    EXPECT_TRUE(item.GetMesh()->Data().Indices.empty());
}

TEST_F(Sprites, GroupsFadeEverythingBelowThem) {
    GameObject& panel = Element(canvas, "Panel", {4, 4}).Owner();
    Sprite& sprite = Make({1, 1}, panel);
    sprite.SetAlpha(0.8f);
    panel.AddComponent<Group>().SetAlpha(0.5f);
    test::Frames(1);
    // The group's alpha multiplies the sprite's own in the material: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(sprite.GetMaterial()->Color().a, 0.4f, 1e-6);
    EXPECT_EQ(sprite.Owner().Layer(), kLayer);
    // Fading the panel out takes its sprites with it.
    FadeTo(panel, 0, 0.4f, {.Curve = Ease::InOut});
    test::Frames(30);
    EXPECT_EQ(sprite.GetMaterial()->Color().a, 0);
    // The fade changes the group, not the sprite, so the sprite's own alpha is still there when
    // the group is shown again.
    EXPECT_EQ(sprite.Alpha(), 0.8f);
}

TEST_F(Sprites, NearerSpritesDrawLaterAndChildrenOverTheirParents) {
    Sprite& back = Make({4, 4}, canvas);
    Sprite& child = Make({1, 1}, back);
    Sprite& front = Make({1, 1}, canvas);
    Sprite& behind = Make({1, 1}, canvas);
    front.GetTransform().SetLocalPosition({0, 0, -2});
    behind.GetTransform().SetLocalPosition({0, 0, 3});
    test::Frames(1);
    // Only the relative order is compared. Depth decides first, from z = 3 to -2; child and back
    // are at the same depth, where the child draws over its parent.
    EXPECT_LT(behind.SortingOrder(), back.SortingOrder());
    EXPECT_LT(back.SortingOrder(), child.SortingOrder());
    EXPECT_LT(child.SortingOrder(), front.SortingOrder());

    // The order follows what changes afterwards: a sprite moved nearest, one made later, one
    // brought forward among its siblings.
    behind.GetTransform().SetLocalPosition({0, 0, -3});
    Sprite& late = Make({1, 1}, canvas);
    late.GetTransform().SetLocalPosition({0, 0, -2});
    test::Frames(1);
    EXPECT_GT(behind.SortingOrder(), front.SortingOrder());
    EXPECT_GT(late.SortingOrder(), front.SortingOrder()) << "later in the tree at equal depth";
    EXPECT_LT(late.SortingOrder(), behind.SortingOrder());
    // An index equal to the child count puts front last among its siblings. It shares z = -2 with
    // late, so tree order decides and front now draws over it.
    front.GetTransform().SetSiblingIndex(front.GetTransform().Parent()->ChildCount());
    test::Frames(1);
    EXPECT_GT(front.SortingOrder(), late.SortingOrder());
}

TEST_F(Sprites, AnAtlasNamesItsSprites) {
    auto atlas = std::make_shared<SpriteAtlas>(Pill());
    atlas->Add("digit_3", {{0, 0}, {50, 100}});
    atlas->Add("digit_2", {{50, 0}, {100, 100}});
    Sprite& countdown = Make({1, 2}, canvas);
    countdown.SetAtlas(atlas);
    countdown.SetSpriteName("digit_2");
    countdown.SetSpriteName("digit_7");  // unknown: keeps what showed
    EXPECT_EQ(countdown.SpriteName(), "digit_2");
    // The rectangle runs from x = 50 to 100 and is 100 pixels high, which is 0.5 by 1 unit. Its
    // left edge is at u = 50 / 200 = 0.25.
    EXPECT_EQ(countdown.NativeSize(), (Vec2{0.5f, 1}));
    float uMin = 1;
    for (const Vec2& uv : Built(countdown).TexCoords) uMin = std::min(uMin, uv.x);
    EXPECT_NEAR(uMin, 0.25f, 1e-6);
}

}  // namespace
}  // namespace engine::ui
