/*
 * Puts button components through mouse input and taps on a MenuStage, then checks the sprite
 * shown, the sounds played, the listeners reached, the colours and the banner. PlainButton makes
 * the button, and a test adds the component it is about to the same object. Sounds() hands back
 * what was played since it was last called and starts afresh, so a bare call to it throws earlier
 * sounds away. Time scale, region flags and the online flag are static, so a test sets the ones it
 * depends on.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/items/Button.h"
#include "menus/MenuStage.h"
#include "menus/buttons/ButtonEventHandler.h"
#include "menus/buttons/ButtonFlash.h"
#include "menus/buttons/ButtonSoundController.h"
#include "menus/buttons/CloseBtn.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/csVelloway.h"

namespace {

using stage::MenuStage;
using testing::ElementsAre;
using testing::IsEmpty;
namespace ui = engine::ui;

// A button on the canvas, in front of the screens, with its sprite drawn from a small sheet.
ui::Button& PlainButton(MenuStage& game, std::string name) {
    // Built on the first call and shared by later buttons.
    static const auto sheet = [] {
        auto atlas = std::make_shared<ui::SpriteAtlas>(nullptr);
        atlas->Add("pill", {{0, 0}, {64, 32}});
        atlas->Add("pill_down", {{0, 32}, {64, 64}});
        return atlas;
    }();
    ui::Sprite& face = ui::Image(*game.canvas, std::move(name), "", {3, 1.6f});
    face.GetTransform().SetLocalPosition({0, 0, -2});
    face.SetAtlas(sheet);
    face.SetSpriteName("pill");
    return face.Owner().AddComponent<ui::Button>();
}

TEST(SpriteButton, ShowsItsPressedSpriteWhileHeldAndClicksWithTheStandardSound) {
    MenuStage game;
    ui::Button& item = PlainButton(game, "Play");
    ZQSpriteButton& button = item.Owner().AddComponent<ZQSpriteButton>();
    button.pressName = "pill_down";
    // Counts calls of OnClick; the one press and release that follow must add exactly one.
    int extra = 0;
    button.AddExtraOnClickEvent();
    button.OnClick.Subscribe([&](ZQSpriteButton&) { ++extra; });
    game.game.Frames();
    game.Sounds();

    auto& device = engine::Input::Device();
    // The pointer goes to the middle of a 540 x 960 screen, where the button stands. Press and
    // release need a frame between them, or the held state would never be there to check.
    device.OnMouseMove({270, 480});
    device.OnMouseButton(platform::MouseButton::Left, true);
    game.game.Frames();
    EXPECT_EQ(button.Sprite()->SpriteName(), "pill_down");
    device.OnMouseButton(platform::MouseButton::Left, false);
    game.game.Frames();
    EXPECT_EQ(button.Sprite()->SpriteName(), "pill");
    EXPECT_THAT(game.Sounds(), ElementsAre("Click"));
    EXPECT_EQ(extra, 1);

    button.DisablePress();  // keeps its normal sprite, and still clicks
    device.OnMouseButton(platform::MouseButton::Left, true);
    game.game.Frames();
    EXPECT_EQ(button.Sprite()->SpriteName(), "pill");
    device.OnMouseButton(platform::MouseButton::Left, false);
    game.game.Frames();
    // One click and not two, because the check after the first release already took that sound off
    // the list.
    EXPECT_THAT(game.Sounds(), ElementsAre("Click"));
}

// pressName is left unset here, so a complete tap must leave "pill" in place.
TEST(SpriteButton, WithoutAPressedSpriteItNeitherChangesNorSounds) {
    MenuStage game;
    ZQSpriteButton& button = PlainButton(game, "Plain").Owner().AddComponent<ZQSpriteButton>();
    game.game.Frames();
    game.Sounds();
    game.TapOn(button);
    EXPECT_EQ(button.Sprite()->SpriteName(), "pill");
    EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST(ButtonSounds, StandardButtonsClickBackButtonsStaySilentAndDisabledOnesToo) {
    MenuStage game;
    ui::Button& item = PlainButton(game, "Sounding");
    ButtonSoundController& sound = item.Owner().AddComponent<ButtonSoundController>();
    sound.uiItem = &item;
    // AddComponent enables the component before uiItem can be given, so it has to go off and on to
    // run its enabling step again.
    sound.SetEnabled(false);
    sound.SetEnabled(true);  // subscribes now that it has its item
    game.Sounds();
    game.TapOn(item);
    EXPECT_THAT(game.Sounds(), ElementsAre("Click"));
    // Two taps share the one check at the end: the first while the component is off, the second
    // while it is on as a back button. A sound from either would fail it.
    sound.SetEnabled(false);
    game.TapOn(item);
    sound.ButtonType = ButtonSoundController::BUTTON_TYPE::BACK_BUTTON;
    sound.SetEnabled(true);
    game.TapOn(item);
    EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST(ButtonEvents, ATouchUpInsideReachesItsListeners) {
    MenuStage game;
    ui::Button& item = PlainButton(game, "Handled");
    ButtonEventHandler& handler = item.Owner().AddComponent<ButtonEventHandler>();
    int touches = 0;
    handler.onTouchUpInside.Subscribe([&](ButtonEventHandler&) { ++touches; });
    game.TapOn(item);
    EXPECT_EQ(touches, 1);
}

TEST(ButtonFlash, FlashesOnTheRealClockWhileTheGameIsPaused) {
    MenuStage game;
    ui::Button& item = PlainButton(game, "Flashing");
    ui::Sprite& sprite = *item.GetComponent<ui::Sprite>();
    sprite.SetColor({1, 1, 1, 1});
    ButtonFlash& flash = item.Owner().AddComponent<ButtonFlash>();
    engine::Time::SetTimeScale(0);
    std::vector<float> reds;
    // One way takes 1 / 2.5 = 0.4 s, so 48 frames at 60 a second cover both ways. The sprite
    // starts white, so red alone tells how dark it is.
    for (int i = 0; i < 48; ++i) {  // 0.8 s: a flash there and back at 2.5
        game.game.Frames();
        reds.push_back(sprite.Color().r);
    }
    // The scale is global and would otherwise leave whatever runs next standing still.
    engine::Time::SetTimeScale(1);
    EXPECT_LT(*std::min_element(reds.begin(), reds.end()), 0.1f);  // reached black
    EXPECT_GT(*std::max_element(reds.begin(), reds.end()), 0.9f);  // and back
    // Switched off mid-flash, it keeps the colour it first took as its own.
    item.Owner().SetActive(false);
    item.Owner().SetActive(true);
    // Taking the sprite's current colour on each enabling would let a darkened shade become the
    // base, and the button would grow darker each time.
    EXPECT_EQ(flash.originalColour, (engine::Vec4{1, 1, 1, 1}));
}

TEST(CloseButton, HidesItsPanelAndBringsTheBannerBackWhereAdvertsMayShow) {
    MenuStage game;
    auto& banner = PluginInterface::AdsInstance().Banner;
    ASSERT_TRUE(game.adverts.StartAndLoad(game.game));
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    csVelloway::isOnline = false;  // the close button does not ask
    // The pass without the banner comes first, while nothing has shown it yet; after the other
    // pass isShowing would already be true. Each pass needs a new button because the tap switches
    // the last one off.
    for (const bool showBanner : {false, true}) {
        ui::Button& item = PlainButton(game, "Close");
        CloseBtn& close = item.Owner().AddComponent<CloseBtn>();
        // The button is its own panel here, so the object tapped is also the one that must end up
        // inactive.
        close.close = &item;
        close.showBannerAfterClose = showBanner;
        game.game.Frames();
        game.TapOn(item);
        EXPECT_FALSE(item.Owner().ActiveSelf());
        EXPECT_EQ(banner.isShowing, showBanner);
    }
}

}  // namespace
