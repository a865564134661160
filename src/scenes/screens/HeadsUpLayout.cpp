// The heads-up display: counts along the top edge, meters down the sides, the head start at the
// bottom, and nothing over the middle of the track but the tutorial's prompt and arrow.

#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/effects/TextPulse.h"
#include "runner/powerups/PowerBar.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "screens/run/MenuPlay.h"

namespace scenes {
namespace {

using namespace kit;
using engine::GameObject;
using engine::Vec3;

constexpr int kPowerSteps = 8;            // lit steps of a full power-up bar
constexpr float kPowerStepWidth = 0.36f;  // from one step to the next
constexpr float kPowerBarGap = 1.0f;      // from one bar to the next, downward
constexpr float kMeterHeight = 3.6f;      // the coin-sprint meter
// The sprint's sparkle runs along a meter ten of its units high, centred on its holder.
constexpr float kSparkleMeterUnits = 10;
// The notice hangs under the top counts and waits above the top edge.
constexpr float kBoostMeterBelowTop = 6.0f;  // the super boost's meter, its middle
constexpr Vec3 kNoticeLowered{0, -3.0f, -0.5f};
constexpr Vec3 kNoticeRaised{0, 1.6f, -0.5f};

ui::RectTransform& TopStrip(ui::Parent panel) {
    return ui::Element(panel, "TopStrip", {0, 2.4f}, Anchor::StretchTop);
}

void Counts(MenuPlay& hud, ui::Parent top) {
    ui::Sprite& score =
        Art(top, "ScorePill", "hud_pill", {4.4f, 1.05f}, Anchor::TopLeft, {0.3f, -0.35f});
    hud.ScoreText = &Title(score, "Score", "0", {3.8f, 0.8f}, 0.7f);
    TextPulse& pulse = hud.ScoreText->Owner().AddComponent<TextPulse>();
    pulse.textMesh = hud.ScoreText;
    pulse.pulseColor = kGold;
    hud.ScoreMultiplierText =
        &Title(top, "Multiplier", "X2", {1.6f, 0.8f}, 0.7f, kRust, Anchor::TopLeft, {4.8f, -0.45f});
    hud.ScoreMultiplierText->SetColor(kGold);

    ui::Sprite& coins =
        Art(top, "CoinPill", "hud_pill", {3.2f, 1.05f}, Anchor::TopRight, {-2.2f, -0.35f});
    Art(coins, "coin", {1.0f, 1.0f}, Anchor::Left, {-0.15f, 0});
    hud.CoinText =
        &Title(coins, "Coins", "0", {2.1f, 0.8f}, 0.7f, kPlum, Anchor::Center, {0.4f, 0});

    hud.PauseButton = &RoundButton(top, "PauseButton", "blue", "icon_pause", 1.55f,
                                   Anchor::TopRight, {-0.3f, -0.1f});
}

void ShieldStock(MenuPlay& hud, ui::Parent top) {
    ui::Sprite& shield =
        Art(top, "Shields", "shield", {1.2f, 1.2f}, Anchor::TopLeft, {0.35f, -1.55f});
    hud.shields = &shield.Owner();
    hud.shieldTxt = &Title(shield, "Count", "1", {1.0f, 0.7f}, 0.6f, kPlum, Anchor::BottomRight,
                           {0.55f, -0.1f});
}

void CoinSprintMeter(MenuPlay& hud, ui::Parent panel) {
    ui::RectTransform& holder =
        ui::Element(panel, "CoinSprint", {0.55f, kMeterHeight}, Anchor::Left, {0.45f, 2.2f});
    Art(holder, "sprint_back", {0.55f, kMeterHeight});
    hud.staminaBar = &Art(holder, "sprint_fill", {0.55f, kMeterHeight});
    GameObject& sparkleScale = GameObject::Create("SparkleScale", &holder.GetTransform());
    sparkleScale.SetLayer(ui::kLayer);
    sparkleScale.GetTransform().SetLocalScale(Vec3{kMeterHeight / kSparkleMeterUnits});
    // The sparkle's emitter lies along its z, turned to run up the meter.
    sparkleScale.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    GameObject& sparkle = GameObject::Create("StarBar", &sparkleScale.GetTransform());
    sparkle.SetLayer(ui::kLayer);
    engine::ParticleSystem& stars = sparkle.AddComponent<engine::ParticleSystem>();
    stars.SetSettings({.PlayOnAwake = false,
                       .EmissionRate = 24,
                       .Lifetime = {0.4f, 0.7f},
                       .StartSpeed = {0.5f, 1.2f},
                       .StartSize = {0.15f, 0.3f},
                       .StartColorA = kGold,
                       .StartColorB = kWhite,
                       .SpreadAngle = 180,
                       .EmitterRadius = 2.5f,
                       .WorldSpace = false});
    hud.StarBar = &stars;
    sparkle.SetActive(false);
    // Beside the meter rather than over it, where the tutorial's prompt hangs on every screen
    // shape: the tutorial ends through a sprint.
    ui::Text& label = Title(panel, "CoinSprintLabel", "Coin Sprint!", {3.2f, 0.7f}, 0.6f, kRust,
                            Anchor::Left, {1.15f, 2.2f + kMeterHeight / 4});
    label.SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    label.SetColor(kGold);
    hud.CoinBoostTxt = &label.Owner();
}

PowerBar& PowerUpBar(ui::Parent parent, std::string name, float y) {
    ui::RectTransform& bar =
        ui::Element(parent, std::move(name), {1.0f + kPowerSteps * kPowerStepWidth, 0.9f},
                    Anchor::TopRight, {-0.25f, y});
    PowerBar& power = bar.Owner().AddComponent<PowerBar>();
    constexpr std::array<std::pair<const char*, const char*>, 4> kIcons{{
        {"Magnet", "store_powerMagnet"},
        {"Shield", "shield"},
        {"DoubleJump", "spring"},
        {"X2", "x2"},
    }};
    std::array<GameObject*, 4> icons{};
    for (std::size_t i = 0; i < kIcons.size(); ++i)
        icons[i] =
            &Art(bar, kIcons[i].first, kIcons[i].second, {0.85f, 0.85f}, Anchor::Left).Owner();
    power.Magnet = icons[0];
    power.Shield = icons[1];
    power.DoubleJump = icons[2];
    power.X2 = icons[3];
    for (int i = 0; i < kPowerSteps; ++i) {
        const engine::Vec2 at{1.05f + kPowerStepWidth * float(i), 0};
        Art(bar, fmt::format("Spent{}", i), "power_off", {0.3f, 0.44f}, Anchor::Left, at);
        power.bars.emplace_back(
            &Art(bar, fmt::format("Step{}", i), "power_on", {0.3f, 0.44f}, Anchor::Left, at)
                 .Owner());
    }
    bar.Owner().SetActive(false);
    return power;
}

void PowerBars(MenuPlay& hud, ui::Parent top) {
    const std::array<engine::Handle<PowerBar>*, 4> slots{&hud.powerBar1, &hud.powerBar2,
                                                         &hud.powerBar3, &hud.powerBar4};
    for (std::size_t i = 0; i < slots.size(); ++i)
        *slots[i] =
            &PowerUpBar(top, fmt::format("PowerBar{}", i + 1), -1.75f - kPowerBarGap * float(i));
}

void Notice(MenuPlay& hud, ui::Parent top) {
    ui::RectTransform& holder = ui::Element(top, "NoticeHolder", {0, 0}, Anchor::Top);
    ui::Sprite& notice = Art(holder, "Notice", "panel_notice", {10.4f, 2.3f}, Anchor::Center,
                             {kNoticeRaised.x, kNoticeRaised.y});
    notice.GetTransform().SetLocalPosition(kNoticeRaised);
    hud.NotificationObject = &notice.Owner();
    hud.NotificationDropDownPos = kNoticeLowered;
    hud.OrigNotificationPos = kNoticeRaised;
    hud.NotificationTitle =
        &Title(notice, "Title", "", {9, 0.75f}, 0.65f, kPlum, Anchor::Top, {0, -0.3f});
    hud.NotificationDescription =
        &Caption(notice, "Description", "", {9.4f, 1.0f}, 0.42f, Anchor::Bottom, {0, 0.25f});
    hud.NotificationDescription->SetColor(kWhite);
    // The day's word, centred: the letters collected drawn in white over the whole word.
    GameObject& word = GameObject::Create("Word", &notice.GetTransform());
    word.SetLayer(ui::kLayer);
    hud.WordBlack = &parts::WordLetters(word, "WordBlack", 1.3f, {0.72f, 0.62f, 0.84f, 1});
    hud.WordWhite = &parts::WordLetters(word, "WordWhite", 1.3f, kWhite);
}

void Tutorial(MenuPlay& hud, ui::Parent panel) {
    ui::RectTransform& area = ui::Element(panel, "Tutorial", {0, 0}, Anchor::Fill);
    hud.tutorial = &area.Owner();
    // The prompt hangs from the top edge just below where the drop-down notices come down to,
    // over the far end of the street and above where obstacles come into sight.
    constexpr float kPromptBelowTop = -kNoticeLowered.y + 1.25f;
    ui::Sprite& prompt =
        Art(area, "Prompt", "panel_notice", {9.6f, 2.2f}, Anchor::Top, {0, -kPromptBelowTop});
    hud.tutorialText = &Title(prompt, "Text", "", {8.8f, 1.8f}, 0.85f, kPlum);
    // The arrow's anchor stands over the road ahead of the pet; the arrow slides to it.
    GameObject& anchor = GameObject::Create("ArrowAnchor", &area.GetTransform());
    anchor.SetLayer(ui::kLayer);
    anchor.GetTransform().SetLocalPosition({0, 0.6f, -0.2f});
    ui::Sprite& arrow = Art(anchor, "tut_arrow", {1.6f, 2.08f});
    hud.tutArrow = &arrow;
    arrow.Owner().SetActive(false);
    ui::Sprite& tap = Art(area, "TapHint", "tap_hint", {1.8f, 2.2f}, Anchor::Center, {0, 0.4f});
    engine::TweenScale::Begin(tap.Owner(), 0.45f, Vec3{1.15f},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    hud.tapClip = &tap.Owner();
    tap.Owner().SetActive(false);
}

void CountDown(MenuPlay& hud, ui::Parent panel) {
    ui::Sprite& digit = Art(panel, "ResumeCountdown", "3", {3.2f, 4.0f}, Anchor::Center, {0, 1.5f});
    digit.GetTransform().SetLocalPosition(
        {digit.GetTransform().LocalPosition().x, digit.GetTransform().LocalPosition().y, -1});
    hud.ResumeCountdownLabel = &digit;
    digit.Owner().SetActive(false);
}

void HeadStart(MenuPlay& hud, ui::Parent panel) {
    hud.SuperBoostButton = &RoundButton(panel, "SuperBoostButton", "orange", "store_boosterArrow",
                                        2.0f, Anchor::BottomLeft, {0.4f, 1.6f});
    // The meter hangs below the power-up bars, over the far end of the street: at the bottom
    // the advert banner would cover it, and a boosted pet runs low on the screen.
    ui::RectTransform& meter =
        ui::Element(panel, "BoostMeter", {7.8f, 1.12f}, Anchor::Top, {0, -kBoostMeterBelowTop});
    hud.boostBarSprite = &Art(meter, "boost1", {7.8f, 1.12f});
    hud.boostArrow = &Art(meter, "boost_arrow", {0.8f, 0.8f}, Anchor::Center, {-2.5f, 0.95f});
    ui::Text& label =
        Title(meter, "Label", "Head Start!", {4, 0.7f}, 0.6f, kRust, Anchor::Center, {0, -0.95f});
    label.SetColor(kGold);
    hud.boostTxt = &label.Owner();
    GameObject& smoke = GameObject::Create("Smoke", &meter.GetTransform());
    smoke.SetLayer(ui::kLayer);
    engine::ParticleSystem& puff = smoke.AddComponent<engine::ParticleSystem>();
    puff.SetSettings({.Duration = 0.4f,
                      .Looping = false,
                      .PlayOnAwake = false,
                      .EmissionRate = 0,
                      .Bursts = {{0, 14}},
                      .Lifetime = {0.4f, 0.7f},
                      .StartSpeed = {1.5f, 3},
                      .StartSize = {0.4f, 0.8f},
                      .StartColorA = {1, 1, 1, 0.9f},
                      .StartColorB = {0.95f, 0.9f, 1, 0.7f},
                      .SpreadAngle = 180,
                      .WorldSpace = false,
                      .ColorOverLife = {{0, Vec4{1}}, {1, Vec4{1, 1, 1, 0}}}});
    hud.m_Smoke = &puff;
    hud.DeathRocketButton = &RoundButton(panel, "DeathRocketButton", "purple", "store_boosterArrow",
                                         1.8f, Anchor::BottomRight, {-0.4f, 1.6f});
    hud.DeathRocketButtonObject = &hud.DeathRocketButton->Owner();
    // No part of the game offers the rocket during a run.
    hud.DeathRocketButtonObject->SetActive(false);
}

}  // namespace

MenuPlay& BuildHeadsUp(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuPlay& hud = parts::Holder<MenuPlay>(canvas, topBar, "HeadsUp");
    ui::Parent panel{*hud.Panel};
    ui::RectTransform& top = TopStrip(panel);
    Counts(hud, top);
    ShieldStock(hud, top);
    PowerBars(hud, top);
    CoinSprintMeter(hud, panel);
    Tutorial(hud, panel);
    CountDown(hud, panel);
    HeadStart(hud, panel);
    Notice(hud, top);
    parts::AdvertPlace(hud);
    return hud;
}

}  // namespace scenes
