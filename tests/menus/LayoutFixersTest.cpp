/*
 * Checks the components that correct a menu's layout, and the activator that opens pop-ups. Each
 * test starts a GameRig, builds only the objects its component needs, and reads the result back
 * from the component or its neighbours. Some components act on waking and others over the frames
 * the rig runs, so the order of adding, switching on and running frames is part of each test.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RootScaler.h"
#include "engine/ui/Sprite.h"
#include "menus/ObjectActivator.h"
#include "menus/layout/GridFit.h"
#include "menus/layout/LayoutElementCorrection.h"
#include "menus/layout/ScaleIfBelowScreenRatio.h"
#include "menus/layout/UIRootResolutionManager.h"
#include "support/GameRig.h"

namespace {

namespace ui = engine::ui;

TEST(ScaleIfBelowScreenRatio, OnlyAScreenSquatterThanTheRatioGetsTheScale) {
    rig::GameRig game;
    // The ratio is height over width. The first case puts the limit exactly on it and the second
    // 0.01 above, so an equal ratio must leave the scale at 1.
    const float phone = float(engine::Screen::Height()) / float(engine::Screen::Width());
    for (const auto& [minRatio, scaled] :
         {std::pair{phone, false}, std::pair{phone + 0.01f, true}}) {
        engine::GameObject& object = engine::GameObject::Create("Logo");
        // Switched off while the fields are filled in, since the component would otherwise wake
        // with its defaults.
        object.SetActive(false);
        auto& fixer = object.AddComponent<ScaleIfBelowScreenRatio>();
        fixer.minRatio = minRatio;
        fixer.XScale = 0.8f;
        fixer.yScale = 0.7f;
        object.SetActive(true);
        const engine::Vec3 expected = scaled ? engine::Vec3{0.8f, 0.7f, 1} : engine::Vec3{1};
        EXPECT_EQ(object.GetTransform().LocalScale(), expected);
    }
}

TEST(GridFit, FixedRowsTakeAsManyColumnsAsTheItemsNeedInSquareCells) {
    rig::GameRig game;
    ui::Canvas& canvas = ui::MakeCanvas("Canvas");
    ui::RectTransform& area = ui::Element(canvas, "Area", {9, 4});
    ui::Grid& grid = area.Owner().AddComponent<ui::Grid>();
    grid.SetSpacing({0.5f, 0.5f});
    grid.SetConstraint(ui::Grid::Constraint::FixedRows, 2);
    // Five items in two rows need three columns, 5 / 2 rounded up.
    for (int i = 0; i < 5; ++i)
        ui::Element(area, "Item", {1, 1}).Owner().AddComponent<ui::LayoutElement>();
    GridFit& fit = area.Owner().AddComponent<GridFit>();
    fit.grid = &grid;
    fit.rectTransform = &area;
    game.Frames();
    EXPECT_TRUE(game.Logged("row size: 3"));
    // Three columns: (9 - 2 x 0.5) / 3 = 2.67 wide; two rows: (4 - 0.5) / 2 = 1.75 high.
    EXPECT_EQ(fit.cellSize, (engine::Vec2{1.75f, 1.75f}));
    EXPECT_EQ(grid.CellSize(), fit.cellSize);

    // A hidden item takes no cell: four remain, so two columns are enough.
    area.Owner().GetTransform().Child(4).Owner().SetActive(false);
    area.SetSize({9, 6});
    game.Frames();  // two columns of 4, (9 - 0.5) / 2 = 4.25 wide, (6 - 0.5) / 2 = 2.75 high
    EXPECT_EQ(fit.cellSize, (engine::Vec2{2.75f, 2.75f}));

    // Without a fixed row count the fit stands back, so the old 2.75 stays although the area has
    // shrunk.
    grid.SetConstraint(ui::Grid::Constraint::Flexible);
    area.SetSize({3, 3});
    game.Frames();
    EXPECT_EQ(grid.CellSize(), (engine::Vec2{2.75f, 2.75f}));  // left alone
}

TEST(LayoutElementCorrection, AWidePictureAsksForTheHeightItsWidthAllows) {
    rig::GameRig game;
    ui::Canvas& canvas = ui::MakeCanvas("Canvas");
    ui::Sprite& banner = ui::Image(canvas, "Banner", "UI/ButtonGreen", {4, 10});
    auto& element = banner.Owner().AddComponent<ui::LayoutElement>();
    const engine::Vec2 picture = banner.NativeSize();
    // The ratio divides by the width.
    ASSERT_GT(picture.x, 0);
    auto& correction = banner.Owner().AddComponent<LayoutElementCorrection>();
    EXPECT_FLOAT_EQ(correction.aspectRatio, picture.y / picture.x);
    ASSERT_GT(10 / correction.aspectRatio, 4 + 1);
    EXPECT_FLOAT_EQ(*element.PreferredHeight(), 4 / correction.aspectRatio);
    EXPECT_FALSE(element.PreferredWidth());
}

TEST(UIRootResolutionManager, LaysTheRootOutForItsReferenceHeight) {
    rig::GameRig game;
    engine::GameObject& root = engine::GameObject::Create("Root");
    root.SetActive(false);
    auto& scaler = root.AddComponent<ui::RootScaler>();
    // Starts disabled, so that finding it enabled below proves the manager did it.
    scaler.SetEnabled(false);
    root.AddComponent<UIRootResolutionManager>();
    root.SetActive(true);
    EXPECT_TRUE(scaler.Enabled());
    EXPECT_EQ(scaler.ManualHeight(), 1133);
}

// An empty tag that gives the tests their own instantiation of PopUpActivator, with static state
// no other activator shares.
struct Panel {};
struct Opener final : PopUpActivator<Panel> {
    void Open() override {
        PopUpActivator<Panel>::Open();
        ++opened;
    }
    int opened = 0;
};

TEST(ObjectActivator, AnOpenAskedForWithoutShowingNowWaitsForTheNextToWake) {
    rig::GameRig game;
    Opener::Activate(true);  // nobody there, and nothing kept for later
    Opener& first = engine::GameObject::Create("First").AddComponent<Opener>();
    EXPECT_EQ(first.opened, 0);
    Opener::Activate(true);
    EXPECT_EQ(first.opened, 1);

    engine::GameObject::Destroy(&first.Owner());
    // Lets the destruction finish, so no living activator can take the next request.
    game.Frames();
    // Without the argument the request is kept in a static flag. The next activator to wake opens
    // and clears it, so it serves only once.
    Opener::Activate();
    Opener& later = engine::GameObject::Create("Later").AddComponent<Opener>();
    EXPECT_EQ(later.opened, 1);
    EXPECT_FALSE(Opener::activate);
}

}  // namespace
