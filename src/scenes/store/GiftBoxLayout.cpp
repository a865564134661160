#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "runner/GamePlayer.h"
#include "scenes/TrackLook.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"

namespace scenes::store {

namespace {

// The box stands this big on the card, in front of it.
constexpr float kBoxScale = 2.7f;
constexpr float kBoxDepth = -6;
// A prize model is about a unit high; in the gift box it shows at this size, and smaller in the
// mega box, where three stand side by side.
constexpr float kPrizeSize = 0.8f;
constexpr float kMegaPrizeSize = 0.62f;
constexpr float kTapPulse = 1.08f;  // the tap hint breathes to this size
// The box sits low in its holder, turned to show its top, so that its prizes rise above it.
constexpr engine::Vec3 kBoxPlace{0, -0.95f, 0};
constexpr engine::Vec3 kBoxTurn{-18, 30, 0};
constexpr float kRaysTurnTime = 8;  // seconds for the mega box's rays to turn once

engine::Template PrizeTemplate(std::string_view model, float size) {
    const engine::Template look = track::ModelTemplate(std::string{model});
    return engine::Template{
        std::string{model}, [look, size](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& prize = engine::GameObject::Create("Prize", parent);
            engine::GameObject& shown = look.Instantiate(&prize.GetTransform());
            shown.GetTransform().SetLocalScale(engine::Vec3{size});
            if (auto* animation = shown.GetComponent<engine::Animation>()) animation->Play("idle");
            return prize;
        }};
}

GiftBoxPrizes::Models PrizeModels(float size) {
    return {.CarrotTemplate = PrizeTemplate("Rewards/Carrot", size),
            .BoneTemplate = PrizeTemplate("Rewards/HorseShoe", size),
            .FishTemplate = PrizeTemplate("Rewards/Horn", size),
            .SmallCoinTemplate = PrizeTemplate("Rewards/SmallCoins", size),
            .BigCoinTemplate = PrizeTemplate("Rewards/BigCoins", size),
            .GemTemplate = PrizeTemplate("Rewards/Gem", size),
            .ShieldTemplate = PrizeTemplate("Rewards/Shield", size),
            .DoubleShieldTemplate = PrizeTemplate("Rewards/DoubleShield", size),
            .HeadStartTemplate = PrizeTemplate("Rewards/HeadStart", size),
            .DoubleHeadStartTemplate = PrizeTemplate("Rewards/DoubleHeadStart", size)};
}

// A model of the box, on the interface's layer, that opens with its "Open" clip.
engine::Animation* BoxModel(engine::GameObject& holder, std::string_view path) {
    engine::GameObject& model =
        track::ModelTemplate(std::string{path}).Instantiate(&holder.GetTransform());
    model.SetLayerRecursively(GamePlayer::UI_LAYER);
    model.GetTransform().SetLocalPosition(kBoxPlace);
    model.GetTransform().SetLocalEulerAngles(kBoxTurn);
    auto* animation = model.GetComponent<engine::Animation>();
    if (animation) animation->SetDefaultClip("Open");
    return animation;
}

// What both boxes show: the card, the box on its stage, the tap over it, the prize banner and
// the continue button.
void Box(GiftBoxScreen& screen, std::string_view ribbon, std::string_view title,
         std::string_view model, float prizeSize) {
    screen.RequiresShadowBackground = true;
    // The balance the prize went into.
    screen.showTopBar = true;
    screen.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Sprite& card = MainCard(screen, screen.mainPanel, {10.6f, 12.4f}, {0, 0.6f}, ribbon, title);
    Art(card, "Glow", "starburst", {9, 9}, Anchor::Center, {0, 0.5f}).SetColor({1, 1, 1, 0.6f});

    engine::GameObject& holder = engine::GameObject::Create("BoxHolder", &card.GetTransform());
    holder.GetTransform().SetLocalPosition({0, -0.6f, kBoxDepth});
    holder.GetTransform().SetLocalScale(engine::Vec3{kBoxScale});
    holder.SetLayer(GamePlayer::UI_LAYER);
    screen.BoxHolder = &holder;
    screen.boxAnimation = BoxModel(holder, model);
    screen.prizes = PrizeModels(prizeSize);

    ui::RectTransform& tap = ui::Element(card, "Tap", {9.6f, 9.0f}, Anchor::Center, {0, 0.3f});
    screen.tapBtn = &tap.Owner().AddComponent<ui::Button>();
    ui::Text& hint = ui::Label(card, "TapText", "Tap to open!", DisplayStyle(0.85f, kPlum),
                               {7, 1.1f}, Anchor::Bottom, {0, 0.6f});
    screen.tapText = &hint.Owner();
    engine::TweenScale::Begin(hint.Owner(), 0.6f, engine::Vec3{kTapPulse},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});

    ui::Sprite& banner = Art(card, "YouWon", "ribbon_blue", {7.6f, 1.6f}, Anchor::Top, {0, -1.6f});
    ui::Label(banner, "Title", "You won!", DisplayStyle(0.9f, OutlineFor("blue")), {5, 1},
              Anchor::Center, {0, 0.12f});
    screen.youWon = &banner.Owner();
    // Where the tap hint was: what the box gave.
    screen.prizeText = &ui::Label(card, "Prize", "", DisplayStyle(0.8f, kPlum), {9.4f, 1.1f},
                                  Anchor::Bottom, {0, 0.6f});
    screen.prizeText->Owner().SetActive(false);
    screen.continueBtn = &PillButton(*screen.mainPanel, "Continue",
                                     {.Colour = "green", .Glyph = "icon_play", .Label = "Continue"},
                                     {5.4f, 1.7f}, Anchor::Bottom, {0, 1.3f});
    AddBannerRoom(screen);
}

}  // namespace

MenuGiftBox& BuildGiftBox(ui::Parent parent, MenuTopBar* topBar) {
    MenuGiftBox& screen = AddScreen<MenuGiftBox>(parent, "MenuGiftBox", topBar);
    Box(screen, "pink", "Gift Box!", "Rewards/GiftBox", kPrizeSize);
    engine::GameObject& jackpot =
        track::ModelTemplate("Rewards/Jackpot").Instantiate(&screen.BoxHolder->GetTransform());
    jackpot.SetLayerRecursively(GamePlayer::UI_LAYER);
    jackpot.GetTransform().SetLocalPosition(kBoxPlace);
    screen.jackpotAnimation = jackpot.GetComponent<engine::Animation>();
    if (screen.jackpotAnimation) screen.jackpotAnimation->SetDefaultClip("Open");
    jackpot.SetActive(false);
    return screen;
}

MenuMegaGiftBox& BuildMegaGiftBox(ui::Parent parent, MenuTopBar* topBar) {
    MenuMegaGiftBox& screen = AddScreen<MenuMegaGiftBox>(parent, "MenuMegaGiftBox", topBar);
    Box(screen, "purple", "Mega Box!", "Rewards/MegaGiftBox", kMegaPrizeSize);
    ui::Sprite& rays = Art(*screen.mainPanel->GetTransform().Find("Card"), "Starburst", "starburst",
                           {10, 10}, Anchor::Center, {0, 0.6f});
    rays.SetColor({1, 0.85f, 0.4f, 0.9f});
    engine::TweenRotation::Begin(rays.Owner(), kRaysTurnTime, engine::Vec3{0, 0, -179},
                                 {.Loop = engine::TweenLoop::Repeat});
    screen.starburst = &rays.Owner();
    return screen;
}

}  // namespace scenes::store
