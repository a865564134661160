// The end-of-run screen and the new-best screen. The results: a card with the pet that ran on a
// sunburst, the run's score, coins and distance on three rows, two videos for free coins and
// gems; under it home, the big again button, the shop and the pets. The new best: the trophy,
// the score in gold and the pet galloping in place, all one big tap to go on.

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/services/ServiceScreens.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuHighScore.h"
#include "services/houseads/ZQAdRenderer.h"

namespace scenes {
namespace {

using namespace kit;
using engine::Vec3;

// The holders are this big, so a pet of 0.95 placed by the screens comes out as tall as its
// stage. The results turn their title model three-quarters to the camera themselves; the new
// best's run model faces away from the camera and is turned round by its holder. The screens
// stand their pets off their holders in depth (z -3 and, turned round, +2), so the holders make
// up for it, leaving the pets just in front of their cards and behind the pop-ups.
constexpr float kResultsPetScale = 1.1f;
constexpr float kNewBestPetScale = 1.3f;
constexpr float kInFront = 0.5f;

engine::GameObject& PetHolder(Parent stage, Vec3 at, float scale, float turn) {
    engine::GameObject& holder = engine::GameObject::Create("PetHolder", &stage.Place);
    holder.GetTransform().SetLocalPosition(at);
    holder.GetTransform().SetLocalEulerAngles({0, turn, 0});
    holder.GetTransform().SetLocalScale(Vec3{scale});
    return holder;
}

// A row of the results: its picture, its name and the count, right-aligned.
ui::Text& ResultRow(Parent card, std::string name, std::string_view frame, std::string_view icon,
                    std::string_view label, float y) {
    ui::Sprite& row = Art(card, std::move(name), frame, {9.6f, 1.45f}, Anchor::Center, {0, y});
    Art(row, icon, {1.15f, 1.15f}, Anchor::Left, {0.3f, 0.02f});
    ui::Text& title = Caption(row, "Label", label, {3.2f, 0.8f}, 0.56f, Anchor::Left, {1.7f, 0});
    title.SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    ui::Text& value = Count(row, "Value", "0", {4.6f, 1.0f}, 0.82f, Anchor::Right, {-0.35f, 0.02f});
    value.SetAlignment(ui::Align::Right, ui::VerticalAlign::Middle);
    return value;
}

// A video's reward: the video glyph, the amount and the thing it pays.
ui::Button& VideoButton(Parent card, std::string name, std::string_view colour,
                        std::string_view amount, std::string_view thing, Vec2 at) {
    // A finger high once the card is scaled down.
    constexpr Vec2 kSize{4.6f, 1.7f};
    ui::Button& button = SmallPillButton(card, std::move(name),
                                         {.Colour = colour, .Glyph = "icon_video", .Label = amount},
                                         kSize, Anchor::Bottom, at);
    // The amount keeps to the middle, clear of the glyph and of the thing at the right end.
    if (ui::Text* label = LabelOf(button)) {
        auto& element = *label->GetComponent<ui::RectTransform>();
        element.SetAnchor(Anchor::Center);
        element.SetPivot({0.5f, 0.5f});
        element.SetSize({2.1f, 0.9f});
        element.SetOffset({0.1f, element.Offset().y});
    }
    Art(button, "Thing", thing, {0.95f, 0.95f}, Anchor::Right, {-0.3f, 0.05f});
    return button;
}

// The card rises with the buttons over a banner by the banner's height. Held a little smaller
// and just below the middle, its ribbon then stays clear of the coin and gem bar on the
// squarest screen, where the banner is tallest against the screen.
constexpr float kCardScale = 0.9f;
constexpr float kButtonsLift = 0.55f;  // from the bottom edge, with no banner

void Results(MenuDeath& death, Parent panel) {
    constexpr Vec2 kMainAt{0, -0.1f};
    ui::RectTransform& main = ui::Element(panel, "MainPanel", {11.2f, 13}, Anchor::Center, kMainAt);
    main.GetTransform().SetLocalScale({kCardScale, kCardScale, 1});
    death.MainPanelParent = &main.Owner();
    ui::Sprite& card = Card(main, "Card", {11.2f, 12.6f});
    Ribbon(card, "pink", "Great Run!", 7.6f, Anchor::Top, {0, 0.7f});

    ui::RectTransform& stage = ui::Element(card, "PetStage", {6, 4.2f}, Anchor::Top, {0, -1.2f});
    ui::Sprite& glow = Art(stage, "Glow", "starburst", {5.6f, 5.6f}, Anchor::Center, {0, 0});
    glow.SetColor({1, 1, 1, 0.6f});
    // The stage hangs from its top edge; the pet stands on its floor.
    death.petHolder =
        &PetHolder(stage, {0, -3.75f, 3 * kResultsPetScale - kInFront}, kResultsPetScale, 0);

    death.ScoreValue = &ResultRow(card, "Score", "panel_row_gold", "star", "Score", -0.3f);
    death.CoinsValue = &ResultRow(card, "Coins", "panel_row", "coin", "Coins", -1.85f);
    death.DistanceValue =
        &ResultRow(card, "Distance", "panel_row", "pet_horseShoe", "Distance", -3.4f);

    death.freeCoinsButton =
        &VideoButton(card, "FreeCoins", "green", "+1000", "coin", {-2.45f, 0.3f});
    death.freeGemsButton = &VideoButton(card, "FreeGems", "pink", "+1", "gem", {2.45f, 0.3f});
}

void WaysOn(MenuDeath& death, Parent panel) {
    ui::RectTransform& bottom =
        ui::Element(panel, "ButtonPanel", {11.6f, 2.9f}, Anchor::Bottom, {0, kButtonsLift});
    death.ButtonPanel = &bottom.Owner();
    death.HomeButton =
        &RoundButton(bottom, "HomeButton", "blue", "icon_home", 1.9f, Anchor::Left, {0.1f, 0});
    death.CharactersButton2 =
        &RoundButton(bottom, "PetsButton", "purple", "icon_pets", 1.9f, Anchor::Left, {2.2f, 0});
    death.PlayButton = &PillButton(bottom, "PlayButton",
                                   {.Colour = "green", .Glyph = "icon_play", .Label = "Again"},
                                   {5.0f, 2.3f}, Anchor::Right, {-2.1f, 0});
    death.ShopButton =
        &RoundButton(bottom, "ShopButton", "orange", "icon_shop", 1.9f, Anchor::Right, {-0.1f, 0});
}

// The full-screen house advert over everything of the screen, with its own way out; the run
// stays where it is when it closes.
void HouseAdvert(MenuDeath& death, Parent panel) {
    ui::RectTransform& cover = ui::Element(panel, "FullScreenHouseAd", {0, 0}, Anchor::Fill);
    cover.SetFrame(ui::Frame::Screen);
    // In front of the results, behind the coin and gem bar, which stays usable over it.
    cover.GetTransform().SetLocalPosition({0, 0, -0.9f});
    parts::Shade(cover);
    ZQAdRenderer& advert =
        HouseAdQuad(cover, "Advert", "INTERSTITIAL", AdvertType::FullScreen, {10.8f, 15.6f});
    advert.GetTransform().SetLocalPosition({0, 0, -0.1f});
    death.fullScreenHouseAdRenderer = &advert;
    death.fullScreenAdCloseButton = &RoundButton(advert.Owner(), "Close", "red", "icon_close", 1.6f,
                                                 Anchor::TopRight, {0.4f, 0.4f});
    death.fullScreenHouseAd = &cover.Owner();
    cover.Owner().SetActive(false);
}

}  // namespace

MenuDeath& BuildEndOfRun(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuDeath& death = parts::Holder<MenuDeath>(canvas, topBar, "EndOfRun", parts::kCoverDepth);
    death.showTopBar = true;
    death.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Parent panel{*death.Panel};
    parts::Shade(panel);
    Results(death, panel);
    WaysOn(death, panel);
    // The house adverts' strip slides with the card; the feed fills it where one is shown.
    death.houseAdCarousel =
        &ui::Element(panel, "HouseAdCarousel", {11, 0.1f}, Anchor::Bottom, {0, 4.1f}).Owner();
    parts::AdvertPlace(death);
    HouseAdvert(death, panel);

    ui::Blocker& block = ui::ScreenBlocker(panel, "ScreenBlock");
    block.GetTransform().SetLocalPosition({0, 0, -2});
    block.Owner().SetActive(false);
    death.screenBlock = &block.Owner();
    return death;
}

MenuHighScore& BuildNewBest(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuHighScore& best =
        parts::Holder<MenuHighScore>(canvas, topBar, "NewBest", parts::kCoverDepth);
    best.ShouldPlayMusic = false;  // the fanfare moment is quiet; the screen brings it back
    ui::Parent panel{*best.Panel};
    ui::Sprite& shade = ScreenWash(panel, "Shade", kDim);
    // The whole screen is the button: a child who cannot read still finds the way on.
    best.TapToContinue = &shade.Owner().AddComponent<ui::Button>();

    ui::Sprite& burst = Art(panel, "Burst", "starburst", {13, 13}, Anchor::Center, {0, 3.2f});
    burst.SetColor({1, 0.92f, 0.55f, 0.8f});
    Ribbon(panel, "purple", "New Best!", 8.4f, Anchor::Center, {0, 7.0f});
    ui::Sprite& trophy = Art(panel, "Trophy", "trophy", {2.6f, 2.6f}, Anchor::Center, {0, 4.6f});
    engine::TweenScale::Begin(trophy.Owner(), 0.6f, Vec3{1.12f},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    ui::Sprite& plate =
        Art(panel, "ScorePlate", "panel_row_gold", {9, 2.2f}, Anchor::Center, {0, 2.2f});
    best.HighScore = &Title(plate, "HighScore", "0", {8.2f, 1.7f}, 1.35f, kRust);
    best.HighScore->SetColor(kGold);

    ui::RectTransform& stage = ui::Element(panel, "PetStage", {8, 6}, Anchor::Center, {0, -2.6f});
    // The screen steps its pet one unit left once placed: the holder stands it back in the middle.
    best.CharacterHolder = &PetHolder(
        stage, {-kNewBestPetScale, 2 * kNewBestPetScale - 1.8f, -(2 * kNewBestPetScale + kInFront)},
        kNewBestPetScale, 180);

    ui::Text& hint = Title(panel, "TapToContinue", "Tap to continue", {9, 1.1f}, 0.8f, kPlum,
                           Anchor::Bottom, {0, 1.6f});
    engine::TweenScale::Begin(hint.Owner(), 0.7f, Vec3{1.08f},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    ui::Sprite& finger =
        Art(panel, "TapHint", "tap_hint", {1.5f, 1.8f}, Anchor::Bottom, {4.6f, 0.9f});
    engine::TweenScale::Begin(finger.Owner(), 0.4f, Vec3{1.15f},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    return best;
}

}  // namespace scenes
