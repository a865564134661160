/*
 * Builds the prize wheel screen in code and hands its parts to the MenuWheelSpin that runs it.
 * BuildWheel lays the backdrop, the turning face, the fixed hub and pointer, then the texts and
 * buttons, while Face hangs one prize slot per segment on the face. Pictures and labels are stored
 * by segment number, which is how the spin code later finds the one to repaint.
 */
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/rewards/MenuWheelSpin.h"

namespace scenes::store {

namespace {

constexpr float kWheelSize = 9.6f;
constexpr float kPrizeRadius = 3.15f;  // how far from the middle a segment's prize stands
constexpr float kRaysTurnTime = 20;    // seconds for the rays behind the wheel to turn once
// The rays, the rest mark, the wheel, the hub and the pointer are all placed from this point, so
// they move together.
constexpr Vec2 kWheelAt{0, 1.0f};

// The segments' prizes, counter-clockwise from the top as the wheel's picture paints them, each
// turned to point out from the middle, its label below it.
void Face(MenuWheelSpin& wheel, ui::Sprite& face) {
    for (int i = 0; i < MenuWheelSpin::kSegments; ++i) {
        // The added half reaches the middle of a segment: the first prize stands half a segment to
        // the left of the top, not at the top itself.
        const float angle = MenuWheelSpin::kSegmentDegrees * (float(i) + 0.5f);
        const float radians = glm::radians(angle);
        // Angles grow counter-clockwise from straight up: 0 gives (0, 1) and 90 gives (-1, 0).
        const Vec2 along{-std::sin(radians), std::cos(radians)};
        // A slot 2 high at radius 3.15 reaches from 2.15 to 4.15, clear of the hub's 0.85 and
        // within the wheel's half size of 4.8.
        ui::RectTransform& slot = ui::Element(face, "Segment" + std::to_string(i + 1), {1.6f, 2.0f},
                                              Anchor::Center, along * kPrizeRadius);
        slot.GetTransform().SetLocalEulerAngles({0, 0, angle});
        ui::Sprite& prize =
            Art(slot, "Prize", "prize_coins", {1.35f, 1.35f}, Anchor::Center, {0, 0.25f});
        // The index has to equal the number of the Segment value, because Paint looks up both
        // arrays by it.
        wheel.card.Segments[std::size_t(i)] = &prize;
        wheel.card.Texts[std::size_t(i)] = &ui::Label(slot, "Label", "", DisplayStyle(0.5f, kPlum),
                                                      {1.6f, 0.6f}, Anchor::Center, {0, -0.75f});
    }
    // Paint takes a prize's picture name from these four fields, so they have to be filled before
    // the first painting.
    wheel.card.Coins = "prize_coins";
    wheel.card.Gems = "prize_gems";
    wheel.card.Shield = "prize_shield";
    wheel.card.SuperBoost = "prize_superBoost";
}

}  // namespace

MenuWheelSpin& BuildWheel(ui::Parent parent, MenuTopBar* topBar) {
    MenuWheelSpin& wheel = AddScreen<MenuWheelSpin>(parent, "MenuWheelSpin", topBar);
    wheel.showTopBar = true;
    wheel.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Sprite& rays = Art(*wheel.Panel, "Rays", "starburst", {15, 15}, Anchor::Center, kWheelAt);
    rays.SetColor({1, 1, 1, 0.7f});
    // 179 degrees in 10 seconds is the pace of about one turn in 20.
    engine::TweenRotation::Begin(rays.Owner(), kRaysTurnTime / 2, engine::Vec3{0, 0, 179},
                                 {.Loop = engine::TweenLoop::Repeat});
    ui::Sprite& ribbon =
        Art(*wheel.Panel, "Ribbon", "ribbon_purple", {8.4f, 1.75f}, Anchor::Center, {0, 7.0f});
    ui::Label(ribbon, "Title", "Prize Wheel", DisplayStyle(0.9f, OutlineFor("purple")), {6, 1.0f},
              Anchor::Center, {0, 0.15f});

    // The rest mark shares the wheel's parent and is never turned here, so Show can copy its local
    // rotation to set the wheel upright.
    ui::RectTransform& rest =
        ui::Element(*wheel.Panel, "WheelRest", {0.1f, 0.1f}, Anchor::Center, kWheelAt);
    wheel.spinnerPos = &rest.Owner();
    ui::Sprite& face =
        ui::Image(*wheel.Panel, "Wheel", "UI/Wheel", Vec2{kWheelSize}, Anchor::Center, kWheelAt);
    wheel.spinner = &face.Owner();
    Face(wheel, face);
    // The hub and the pointer hang on the panel, not on the face, so they stay still while the
    // prizes turn.
    Art(*wheel.Panel, "Hub", "wheel_hub", {1.7f, 1.7f}, Anchor::Center, kWheelAt);
    // The pointer stands at the rim's top: 1.0 + 9.6 / 2 + 0.2 puts it at a height of 6.0.
    Art(*wheel.Panel, "Pointer", "wheel_pointer", {1.15f, 1.55f}, Anchor::Center,
        kWheelAt + Vec2{0, kWheelSize / 2 + 0.2f});

    wheel.TapToSpinText =
        &ui::Label(*wheel.Panel, "TapToSpinText", "Watch a video to spin!",
                   DisplayStyle(0.6f, kPlum), {9, 0.8f}, Anchor::Center, {0, -4.6f})
             .Owner();
    // Shares its place with TapToSpinText; the screen swaps which of the two is active.
    wheel.PrizeText =
        &ui::Label(*wheel.Panel, "PrizeText", "", DisplayStyle(0.9f, OutlineFor("orange")),
                   {9, 1.1f}, Anchor::Center, {0, -4.6f});
    wheel.TapToSpin = &PillButton(*wheel.Panel, "TapToSpin",
                                  {.Colour = "green", .Glyph = "icon_video", .Label = "Spin!"},
                                  {6.0f, 1.9f}, Anchor::Center, {0, -6.3f});
    wheel.HomeBtn = &RoundButton(*wheel.Panel, "Home", "blue", "icon_home", 1.7f,
                                 Anchor::BottomLeft, {0.4f, 0.4f});
    return wheel;
}

}  // namespace scenes::store
