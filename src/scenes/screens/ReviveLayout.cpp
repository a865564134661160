// The revive offer: a card over the dimmed track with the clock, the gem button, the video button
// and the player's gems; the first, free revive has one big button with a tapping finger.

#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "screens/run/MenuResurrection.h"

namespace scenes {
namespace {

using namespace kit;
using engine::Vec3;

constexpr float kClockSize = 4.0f;

void Clock(MenuResurrection& revive, ui::Parent card) {
    ui::RectTransform& clock =
        ui::Element(card, "Timer", Vec2{kClockSize}, Anchor::Top, {0, -1.5f});
    revive.timer = &clock.Owner();
    // The face empties counter-clockwise, behind the hand, which turns that way too.
    ui::Sprite& fill = Art(clock, "clock_fill", Vec2{kClockSize * 0.8f});
    fill.GetTransform().SetLocalScale({-1, 1, 1});
    revive.CountdownTimerSprite = &fill;
    Art(clock, "clock_face", Vec2{kClockSize});
    ui::RectTransform& hand = ui::Element(clock, "CountdownHand", Vec2{kClockSize});
    revive.CountdownHand = &hand.Owner();
    ui::Sprite& needle = Art(hand, "clock_hand", {0.68f, kClockSize * 0.83f});
    needle.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ui::Sprite& gem = Art(clock, "Gem", "gem", {1.2f, 1.2f}, Anchor::Center, {-0.45f, 0});
    revive.GemsCostTextFront2 =
        &Title(gem, "Price", "1", {1.4f, 1.0f}, 0.9f, kRaspberry, Anchor::Right, {1.45f, 0});
}

}  // namespace

MenuResurrection& BuildRevive(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuResurrection& revive =
        parts::Holder<MenuResurrection>(canvas, topBar, "Revive", parts::kCoverDepth);
    ui::Parent panel{*revive.Panel};
    parts::Shade(panel);
    ui::Sprite& card = Card(panel, "ScaleParent", {9.8f, 12.4f}, Anchor::Center, {0, 0.6f});
    revive.ScaleParent = &card.Owner();
    Ribbon(card, "blue", "Save Me?", 8.4f, Anchor::Top, {0, 0.7f});
    Clock(revive, card);

    revive.ButtonSaveMe =
        &PillButton(card, "ButtonSaveMe", {.Colour = "pink", .Glyph = "gem", .Label = "1"},
                    {6.4f, 2.0f}, Anchor::Center, {0, -0.9f});
    revive.GemsCostTextFront = LabelOf(*revive.ButtonSaveMe);
    revive.ButtonWatchVid = &PillButton(card, "ButtonWatchVid",
                                        {.Colour = "green", .Glyph = "icon_video", .Label = "Free"},
                                        {6.4f, 2.0f}, Anchor::Center, {0, -3.2f});
    revive.ButtonVideoBig = &PillButton(card, "ButtonVideoBig",
                                        {.Colour = "green", .Glyph = "icon_video", .Label = "Free"},
                                        {7.4f, 2.6f}, Anchor::Center, {0, -2.2f});
    revive.ButtonVideoBig->Owner().SetActive(false);  // no offer shows the big video button
    revive.ButtonBuyLastChar = &PillButton(
        card, "ButtonBuyLastChar", {.Colour = "orange", .Glyph = "icon_pets", .Label = "Pets"},
        {6.4f, 2.0f}, Anchor::Center, {0, -0.9f});
    revive.ButtonSaveMeBig = &PillButton(
        card, "ButtonSaveMeBig", {.Colour = "green", .Glyph = "icon_play", .Label = "Free!"},
        {7.4f, 2.6f}, Anchor::Center, {0, -2.2f});
    // The first revive is a gift, shown with its big button in the place of the clock.
    constexpr float kGiftAbove = 4.9f;  // from the button's middle to the clock's
    ui::Sprite& glow = Art(*revive.ButtonSaveMeBig, "FreeGlow", "starburst", Vec2{kClockSize + 1},
                           Anchor::Center, {0, kGiftAbove});
    glow.SetColor({1, 1, 1, 0.7f});
    Art(glow, "FreeGift", "gift_box", Vec2{kClockSize * 0.75f});
    ui::Sprite& finger =
        Art(card, "TapAnim", "tap_hint", {1.8f, 2.2f}, Anchor::Center, {2.6f, -3.4f});
    engine::TweenScale::Begin(finger.Owner(), 0.4f, Vec3{1.15f},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    revive.tapAnim = &finger.Owner();

    ui::Sprite& gems = Art(card, "CurrentGems", "counter", {4.4f, 1.1f}, Anchor::Bottom, {0, 0.5f});
    revive.currentGemsObj = &gems.Owner();
    Art(gems, "gem", {1.15f, 1.15f}, Anchor::Left, {-0.2f, 0.04f});
    revive.CurrentGems =
        &Count(gems, "Count", "0", {2.8f, 0.8f}, 0.62f, Anchor::Center, {0.2f, 0.02f});

    // Holding the cross runs the clock out; letting go ends the offer.
    revive.SpeedUp =
        &RoundButton(card, "SpeedUp", "red", "icon_close", 1.6f, Anchor::TopRight, {0.45f, 0.45f});

    ui::Sprite& blocker = parts::Shade(panel);
    blocker.GetTransform().SetLocalPosition({0, 0, -1});
    revive.adBlocker = &blocker.Owner();
    blocker.Owner().SetActive(false);
    return revive;
}

}  // namespace scenes
