#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuStage.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/csVelloway.h"

namespace {

using stage::MenuStage;
using stage::TestScreen;
using testing::ElementsAre;

engine::Vec3 PlaceOf(const engine::Handle<engine::GameObject>& panel) {
    return panel->GetTransform().LocalPosition();
}

PluginInterface::BrackwellAdManager::KXBanner& Banner() {
    return PluginInterface::AdsInstance().Banner;
}

// The player outside the European Economic Area, online, with a banner loaded.
void BannerReady(MenuStage& game) {
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    csVelloway::isOnline = true;
    ASSERT_TRUE(game.adverts.StartAndLoad(game.game));
    ASSERT_EQ(Banner().GetBannerHeight(), 84);
}

// ---- the slide

TEST(Slide, PanelsComeInFromTheirOffsetsAndRestWhereTheSceneBuiltThem) {
    MenuStage game;
    TestScreen& shop = *game.shop;
    const engine::Vec3 mainRest = shop.RestOf(*shop.mainPanel);
    const engine::Vec3 bottomRest = shop.RestOf(*shop.bottomPanel);
    game.menus->PushMenu(&shop);
    EXPECT_EQ(PlaceOf(shop.mainPanel), mainRest + IMenu::RightOffset);
    EXPECT_EQ(PlaceOf(shop.bottomPanel), bottomRest + IMenu::DownOffset);
    game.game.Run(0.2);
    EXPECT_GT(PlaceOf(shop.mainPanel).x, mainRest.x + 1);  // still on its way
    game.game.Run(0.2);
    EXPECT_EQ(PlaceOf(shop.mainPanel), mainRest);
    EXPECT_EQ(PlaceOf(shop.bottomPanel), bottomRest);
}

// The manager shows the first screen as it starts, and may wake before the screens and hide their
// panels before they are laid out. A screen pushed before it has started still slides home to
// where the layout put it, not to where the slide had just moved it; one that started hidden
// rests where the layout will put it.
TEST(Slide, ScreensRestWhereTheLayoutPutsThemWhicheverStartsFirst) {
    struct Opener final : engine::Component {
        void Start() override {
            NMenuManager::Manager->PushMenu(
                engine::GameObject::Find("Shop")->GetComponent<TestScreen>());
        }
    };
    MenuStage game{{.order = stage::Order::ManagerFirst, .besideManager = [] {
                        engine::GameObject::Create("Opener").AddComponent<Opener>();
                    }}};
    TestScreen& shop = *game.shop;
    ASSERT_THAT(game.Stack(), ElementsAre("MainMenu", "Shop"));
    // The bottom panel stands half a unit above the bottom of the design area.
    const engine::Vec3 bottomRest{0, -engine::ui::Canvas::kDesignHeight / 2 + 0.5f, 0};
    for (int showing = 0; showing < 2; ++showing) {
        game.game.Run(0.5);
        EXPECT_EQ(PlaceOf(shop.mainPanel), engine::Vec3{0});
        EXPECT_EQ(PlaceOf(shop.bottomPanel), bottomRest);
        shop.Close();
        game.game.Run(0.5);
        game.menus->PushMenu(&shop);
    }
    // A screen that started while hidden, before its panels were ever laid out.
    TestScreen& options = *game.options;
    game.menus->PushMenu(&options);
    game.game.Run(0.5);
    EXPECT_EQ(PlaceOf(options.bottomPanel), bottomRest);
}

TEST(Slide, ATapDuringTheSlideInCountsAndASecondDuringTheSlideOutDoesNot) {
    MenuStage game;
    TestScreen& shop = *game.shop;
    game.menus->PushMenu(&shop);
    game.game.Run(0.3);
    game.Sounds();
    game.TapOn(*shop.close);  // the bottom panel is nearly home
    EXPECT_TRUE(shop.IsAnimating());
    EXPECT_THAT(game.Sounds(), ElementsAre("MenuBack"));
    game.TapOn(*shop.close);
    game.TapOn(*shop.action);
    EXPECT_THAT(game.Sounds(), testing::IsEmpty());
    game.game.Run(0.4);
    EXPECT_FALSE(shop.IsAnimating());
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));  // popped once, not twice
    EXPECT_EQ(shop.actions, 0);
    EXPECT_FALSE(engine::World::Instance().QuitRequested());

    game.menus->PushMenu(&shop);
    game.game.Run(0.5);
    game.TapOn(*shop.action);
    EXPECT_EQ(shop.actions, 1);
}

TEST(Slide, APopUpGrowsFromAQuarterAndHoldsTapsBackUntilItIsFull) {
    MenuStage game;
    TestScreen& shop = *game.shop;
    game.menus->PushMenu(&shop);
    game.game.Run(0.5);
    shop.GrowMainPanel();
    EXPECT_EQ(shop.mainPanel->GetTransform().LocalScale(), engine::Vec3{0.25f});
    EXPECT_TRUE(shop.IsAnimating());
    game.game.Run(0.15);
    EXPECT_TRUE(shop.IsAnimating());
    game.game.Run(0.17);
    EXPECT_FALSE(shop.IsAnimating());
    EXPECT_EQ(shop.mainPanel->GetTransform().LocalScale(), engine::Vec3{1});
}

// ---- the banner

TEST(BannerRule, TheBannerShowsOnlyOnceTheRegionIsKnownAndOnlineWithConsentWhereItIsNeeded) {
    struct Case {
        const char* name;
        bool regionKnown;
        bool online;
        bool inEEA;
        bool consentPicked;
        bool shows;
    };
    MenuStage game;
    game.shop->showBanner = true;
    BannerReady(game);
    for (const Case& c : {Case{"outside the area", true, true, false, false, true},
                          Case{"inside without consent", true, true, true, false, false},
                          Case{"inside with consent", true, true, true, true, true},
                          Case{"offline", true, false, false, false, false},
                          Case{"region unknown", false, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Banner().Hide();
        ZQConsentForm::downloadedEEALocation = c.regionKnown;
        csVelloway::isOnline = c.online;
        ZQConsentForm::isInEEAOrUnknown = c.inEEA;
        platform::PreferenceStore::Shared().SetInt(ZQConsentForm::kHasPickedConsent,
                                                   c.consentPicked ? 1 : 0);
        game.menus->PushMenu(game.shop);
        EXPECT_EQ(Banner().isShowing, c.shows);
        game.menus->PopMenu();
    }
}

TEST(BannerRule, AScreenThatWantsTheBannerKeepsItAndTheNextThatDoesNotTakesItAway) {
    MenuStage game;
    BannerReady(game);
    game.shop->showBanner = true;
    game.options->showBanner = true;
    game.menus->PushMenu(game.shop);
    ASSERT_TRUE(Banner().isShowing);
    csVelloway::isOnline = false;  // the rule would not show it now, but it is up already
    game.menus->PushMenu(game.options);
    EXPECT_TRUE(Banner().isShowing);
    game.menus->ClearToMainMenu();
    EXPECT_FALSE(Banner().isShowing);
}

// The marker stands on the banner; the bottom panel stands above the marker (half a unit high)
// and a tenth of a unit more, so that it covers none of the panel's buttons.
constexpr float kMarkerRoom = 0.6f;

// How far a bottom panel whose lower edge rests `clearance` units above the screen's bottom rises
// over a banner of `banner` units: as far as it needs to clear the banner and the marker.
float Rise(float banner, float clearance) {
    return std::clamp(banner + kMarkerRoom - clearance, 0.0f, banner + kMarkerRoom);
}

TEST(BannerLift, TheBottomPanelAndMarkerStandAboveTheBannerUntilItNextShows) {
    MenuStage game;
    TestScreen& shop = *game.shop;
    shop.showBanner = true;
    BannerReady(game);
    const engine::Vec3 bottomRest = shop.RestOf(*shop.bottomPanel);
    const engine::Vec3 iconRest = shop.RestOf(*shop.AdIcon);
    game.menus->PushMenu(&shop);
    game.game.Run(0.5);  // the lift holds against the slide, and the slide has ended

    // 960 pixels show 21.33 units, 45 to the unit: 84 pixels and one to spare either side. The
    // panel's lower edge rests 0.5 above the design area's bottom, 2/3 above the screen's.
    const float lift = 86.0f / 45;
    const float clearance = bottomRest.y + 960.0f / 45 / 2;
    ASSERT_GT(Rise(lift, clearance), 0);
    EXPECT_NEAR(PlaceOf(shop.bottomPanel).y, bottomRest.y + Rise(lift, clearance), 1e-3f);
    EXPECT_EQ(PlaceOf(shop.bottomPanel).x, bottomRest.x);
    EXPECT_NEAR(PlaceOf(shop.AdIcon).y, iconRest.y + lift, 1e-3f);
    EXPECT_TRUE(shop.AdIcon->ActiveSelf());
    EXPECT_TRUE(shop.Banner->Owner().ActiveSelf());
    EXPECT_NEAR(shop.Banner->Size().y, lift, 1e-3f);
    EXPECT_NEAR(shop.Banner->Size().x, 542.0f / 45, 1e-3f);

    Banner().Hide();
    game.game.Frames(3);
    EXPECT_NEAR(PlaceOf(shop.bottomPanel).y, bottomRest.y + Rise(lift, clearance),
                1e-3f);  // left where it was

    game.adverts->SetBannerHeight(174);  // a taller banner next time
    ASSERT_TRUE(game.adverts.StartAndLoad(game.game));
    game.menus->PopMenu();
    game.menus->PushMenu(&shop);
    game.game.Run(0.5);
    EXPECT_NEAR(PlaceOf(shop.bottomPanel).y, bottomRest.y + Rise(176.0f / 45, clearance), 1e-3f);
}

// A window that changes shape while the banner shows: the banner takes the width of the new
// shape (no wider than the design area, so it stays as low as on a phone), and the panel, the
// marker and the banner's frame follow it at once, each from its rest on the new shape. On a
// screen much taller than the design area the panel already stands clear and does not move.
TEST(BannerLift, TheBannerAndTheLiftFollowTheWindowWhenItChangesShape) {
    MenuStage game;
    TestScreen& shop = *game.shop;
    shop.showBanner = true;
    BannerReady(game);
    game.menus->PushMenu(&shop);
    game.game.Run(0.5);
    struct Shape {
        int width, height;
        float bannerWidth;  // pixels: the banner is 50 high for every 320 across
        float unitsPerPixel;
    };
    for (const Shape shape :
         {Shape{1600, 900, 540, 20.0f / 900}, Shape{768, 1024, 614, 20.0f / 1024},
          Shape{450, 1050, 450, 12.0f / 450}, Shape{540, 960, 540, 12.0f / 540}}) {
        SCOPED_TRACE(shape.width);
        engine::Screen::Set(
            {shape.width, shape.height, 0, platform::ScreenOrientation::Portrait, "t"});
        game.game.Frames(2);
        EXPECT_EQ(Banner().GetBannerWidth(), shape.bannerWidth);
        const float bannerHeight = std::round(shape.bannerWidth * 50 / 320);
        EXPECT_EQ(Banner().GetBannerHeight(), bannerHeight);
        const float lift = (bannerHeight + 2) * shape.unitsPerPixel;
        // The bottom of the screen, where the marker and the frame rest.
        const float bottom = -float(shape.height) * shape.unitsPerPixel / 2;
        const float bottomRest = shop.RestOf(*shop.bottomPanel).y;
        EXPECT_NEAR(shop.Banner->Size().y, lift, 1e-3f);
        EXPECT_NEAR(PlaceOf(shop.bottomPanel).y, bottomRest + Rise(lift, bottomRest - bottom),
                    1e-3f);
        EXPECT_NEAR(PlaceOf(shop.AdIcon).y, shop.RestOf(*shop.AdIcon).y + lift, 1e-3f);
        EXPECT_NEAR(shop.RestOf(*shop.AdIcon).y, bottom + 0.5f, 1e-3f);
    }
    EXPECT_EQ(Rise(72.0f / 37.5f, 4.5f), 0) << "at 450 x 1050 the panel stood clear";
}

// ---- the top bar

TEST(TopBar, FollowsTheScreenShownLastAndSendsItsButtonsThere) {
    MenuStage game;
    MenuTopBar& bar = *game.topBar;
    EXPECT_FALSE(bar.panel->ActiveSelf());  // the main menu has no bar

    game.menus->PushMenu(game.shop);
    game.game.Run(0.5);
    EXPECT_TRUE(bar.panel->ActiveSelf());
    EXPECT_TRUE(bar.plusBtns[0]->ActiveSelf());
    game.TapOn(*bar.GemBtn);
    EXPECT_EQ(game.shop->gemClicks, 1);

    game.options->showPlusButtons = false;
    game.menus->PushMenu(game.options);
    EXPECT_FALSE(bar.plusBtns[1]->ActiveSelf());
    game.TapOn(*bar.CoinBtn);
    EXPECT_EQ(game.options->coinClicks, 1);
    EXPECT_EQ(game.shop->coinClicks, 0);
}

TEST(TopBar, AMillionCoinsShowAtFullSizeAndOneMoreShrinksTheCount) {
    MenuStage game;
    game.menus->PushMenu(game.shop);
    for (const auto& [coins, scale] : {std::pair{1'000'000, 1.0f}, std::pair{1'000'001, 0.9f}}) {
        SaveData::SetCoins(coins);
        game.game.Frames();
        EXPECT_EQ(game.topBar->coinsTxt->String(), std::to_string(coins));
        EXPECT_EQ(game.topBar->coinsTxt->GetTransform().LocalScale(),
                  (engine::Vec3{scale, scale, 1}));
    }
    SaveData::SetGems(12);
    game.game.Frames();
    EXPECT_EQ(game.topBar->gemsTxt->String(), "12");
}

}  // namespace
