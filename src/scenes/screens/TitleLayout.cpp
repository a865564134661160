// The title and the options: the logo over the pet at the start line, the big Play button and
// the way to every other screen around it; the options card with the sound switch and the links.

#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "save/DailyTaskPanel.h"
#include "scenes/InterfaceArt.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/store/StoreScreens.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuOptions.h"
#include "services/houseads/ZQAdRenderer.h"
#include "services/houseads/ZQHouseAd.h"

namespace scenes {
namespace {

using namespace kit;

// The logo leaves the pet's head clear below it.
constexpr Vec2 kLogoSize{7.0f, 4.2f};
constexpr float kSideButton = 1.8f;
constexpr float kSideInset = 0.35f;
// Below the top bar, one button under the other down each side of the logo.
constexpr float kFirstSideRow = -2.2f;
constexpr float kSideRowPitch = 2.2f;
constexpr float kRowButton = 2.0f;
// Play breathes, so the eye finds it first.
constexpr float kBreath = 1.06f;
constexpr float kBreathTime = 0.7f;

ui::Button& SideButton(Parent panel, std::string name, std::string_view colour,
                       std::string_view glyph, bool right, int row) {
    const Vec2 at{right ? -kSideInset : kSideInset, kFirstSideRow - float(row) * kSideRowPitch};
    return RoundButton(panel, std::move(name), colour, glyph, kSideButton,
                       right ? Anchor::TopRight : Anchor::TopLeft, at);
}

// A round button with a word under it, for those who read, in the bottom row.
ui::Button& RowButton(Parent row, std::string name, std::string_view colour, std::string_view glyph,
                      std::string_view word, float x) {
    ui::Button& button =
        RoundButton(row, std::move(name), colour, glyph, kRowButton, Anchor::Bottom, {x, 0.55f});
    Title(button, "Word", word, {2.6f, 0.6f}, 0.5f, OutlineFor(colour), Anchor::Bottom, {0, -0.6f});
    return button;
}

void ShieldPopUp(MenuMain2& menu, Parent panel) {
    ui::RectTransform& window = ui::Element(panel, "ShieldWindow", {0, 0}, Anchor::Fill);
    window.GetTransform().SetLocalPosition({0, 0, parts::kPopUpDepth});
    parts::Shade(window);
    ui::Sprite& card = Card(window, "Card", {9.8f, 9.4f}, Anchor::Center, {0, 0.3f});
    Ribbon(card, "blue", "Rainbow Shield", 8.4f, Anchor::Top, {0, 0.6f});
    Art(card, "Shield", "shield", {3.0f, 3.0f}, Anchor::Top, {0, -1.4f});
    // What a shield does, as the shop says it: it is no second life but a spell of invincibility.
    Caption(card, "About", "Double tap while running to be\ninvincible for 30 seconds!",
            {8.6f, 1.3f}, 0.5f, Anchor::Center, {0, -0.45f});
    menu.BuyShield = &PillButton(card, "Buy", {.Colour = "green", .Glyph = "coin", .Label = "300"},
                                 {4.2f, 1.7f}, Anchor::Bottom, {-2.3f, 0.8f});
    menu.WatchShieldVideo =
        &PillButton(card, "Video", {.Colour = "orange", .Glyph = "icon_video", .Label = "Free"},
                    {4.2f, 1.7f}, Anchor::Bottom, {2.3f, 0.8f});
    menu.CloseShield =
        &RoundButton(card, "Close", "red", "icon_close", 1.6f, Anchor::TopRight, {0.45f, 0.45f});
    menu.shieldWindow = &window.Owner();
    window.Owner().SetActive(false);
}

void DailyWordPopUp(MenuMain2& menu, Parent panel) {
    ui::RectTransform& window = ui::Element(panel, "DailyWordPopup", {0, 0}, Anchor::Fill);
    window.GetTransform().SetLocalPosition({0, 0, parts::kPopUpDepth});
    parts::Shade(window);
    ui::Sprite& card = Card(window, "Card", {10.6f, 12.6f}, Anchor::Center, {0, -0.3f});
    Ribbon(card, "pink", "Daily Word", 8.4f, Anchor::Top, {0, 0.6f});
    DailyTaskPanel& word = store::DailyWordTab(card, &window.Owner());
    // Nearer the ribbon than on the missions screen, which has its tabs there.
    if (engine::Transform* tab = card.GetTransform().Find("DailyTaskTab"))
        if (auto* element = tab->Owner().GetComponent<ui::RectTransform>())
            element->SetOffset(element->Offset() + Vec2{0, 1.3f});
    menu.CloseDailyWord =
        &RoundButton(card, "Close", "red", "icon_close", 1.6f, Anchor::TopRight, {0.45f, 0.45f});
    menu.DailyWordPopup = &word;
    window.Owner().SetActive(false);
}

void ExitAdvert(MenuMain2& menu, Parent panel) {
    // Below the quit prompt's card.
    ui::Sprite& advert = Card(panel, "ExitHouseAd", {9.4f, 5.4f}, Anchor::Center, {0, -6.6f});
    advert.GetTransform().SetLocalPosition(advert.GetTransform().LocalPosition() +
                                           engine::Vec3{0, 0, parts::kPopUpDepth - 5});
    Ribbon(advert, "purple", "More Fun!", 6.4f, Anchor::Top, {0, 0.5f});
    menu.exitHouseAdRenderer = &HouseAdQuad(advert, "Advert", "MAINMENU", AdvertType::Small,
                                            {8.4f, 3.8f}, Anchor::Center, {0, -0.35f});
    menu.exitHouseAd = &advert.Owner();
    advert.Owner().SetActive(false);
}

}  // namespace

MenuMain2& BuildMainMenu(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuMain2& menu = parts::Holder<MenuMain2>(canvas, topBar, "MainMenu");
    menu.showTopBar = true;
    menu.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    menu.showBanner = false;
    Parent panel{*menu.Panel};

    ui::Sprite& logo =
        ui::Image(panel, "Logo", kInterfacePictures[0], kLogoSize, Anchor::Top, {0, -1.9f});
    menu.Logo = &logo.Owner();

    menu.Settings = &SideButton(panel, "Settings", "purple", "icon_options", false, 0);
    menu.MoreGamesButton = &SideButton(panel, "MoreGames", "blue", "icon_moreGames", false, 1);
    menu.WheelButton = &SideButton(panel, "Wheel", "orange", "icon_wheel", true, 0);
    ui::Button& shield = SideButton(panel, "Shield", "pink", "shield", true, 1);
    ui::Sprite& badge = Art(shield, "Count", "counter", {1.3f, 0.7f}, Anchor::Bottom, {0, -0.35f});
    menu.shieldTxt = &Count(badge, "Shields", "0", {1.0f, 0.5f}, 0.42f);
    menu.ShieldButton = &shield;

    // Play, its prompt and the row of screens slide together.
    ui::RectTransform& bottom =
        ui::Element(panel, "BottomPanel", {12, 8.4f}, Anchor::Bottom, {0, 0.4f});
    menu.bottomPanel = &bottom.Owner();
    menu.Characters = &RowButton(bottom, "Characters", "pink", "icon_pets", "Pets", -3.9f);
    menu.Daily = &RowButton(bottom, "Daily", "orange", "icon_daily", "Daily Word", 0);
    menu.Shop = &RowButton(bottom, "Shop", "purple", "icon_shop", "Shop", 3.9f);
    ui::RectTransform& play = ui::Element(bottom, "Play", {7, 2.4f}, Anchor::Bottom, {0, 2.8f});
    menu.TapToPlay =
        &PillButton(play, "TapToPlay", {.Colour = "green", .Glyph = "icon_play", .Label = "Play!"},
                    {6.6f, 2.3f});
    engine::TweenScale::Begin(play.Owner(), kBreathTime, engine::Vec3{kBreath},
                              {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    menu.TapToPlayObject = &Title(bottom, "TapToPlayPrompt", "Tap to play!", {6, 0.8f}, 0.6f, kPlum,
                                  Anchor::Bottom, {0, 5.3f})
                                .Owner();

    ShieldPopUp(menu, panel);
    DailyWordPopUp(menu, panel);
    ExitAdvert(menu, panel);
    return menu;
}

MenuOptions& BuildOptions(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuOptions& options = parts::Holder<MenuOptions>(canvas, topBar, "Options");
    options.showTopBar = false;
    options.RequiresShadowBackground = true;  // the card reads better over a dimmed world
    Parent panel{*options.Panel};
    ui::Sprite& card = Card(panel, "BottomPanel", {10.8f, 13.6f}, Anchor::Center, {0, 0.4f});
    options.bottomPanel = &card.Owner();
    Ribbon(card, "purple", "Options", 7.2f, Anchor::Top, {0, 0.6f});

    // The two page buttons stand 2.9 either side of the middle: this wide, they keep inside the
    // card's border with their shadows.
    constexpr Vec2 kPageButton{4.3f, 1.5f};
    // The rows stand about the card's middle, where the screen puts them by region. The sound
    // row's holder lifts it above the consent button, whose place it shares.
    ui::RectTransform& rows = ui::Element(card, "Rows", {10, 10}, Anchor::Center, {0, 0.8f});
    ui::RectTransform& soundHolder =
        ui::Element(rows, "SoundHolder", {9.4f, 1.9f}, Anchor::Center, {0, 2.5f});
    ui::Sprite& sound = Art(soundHolder, "Sound", "panel_row", {9.4f, 1.9f});
    options.Sound = &sound.Owner();
    ui::Sprite& iconBack =
        Art(sound, "IconBack", "round_purple_btn", {1.3f, 1.3f}, Anchor::Left, {0.4f, 0});
    Art(iconBack, "Icon", "icon_sound_on", {0.9f, 0.9f});
    Caption(sound, "Label", "Sound", {4, 0.9f}, 0.62f, Anchor::Left, {1.9f, 0})
        .SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    options.SoundToggle = &Switch(sound, "SoundToggle", {3.0f, 1.5f}, Anchor::Right, {-0.3f, 0});

    options.ConsentButton = &PillButton(
        rows, "ConsentButton", {.Colour = "blue", .Glyph = "icon_info", .Label = "Privacy Choices"},
        {8.4f, 1.7f});
    options.PrivacyBtn = &SmallPillButton(
        rows, "PrivacyBtn", {.Colour = "pink", .Glyph = "icon_document", .Label = "Privacy"},
        kPageButton);
    options.TermsBtn = &SmallPillButton(
        rows, "TermsBtn", {.Colour = "pink", .Glyph = "icon_document", .Label = "Terms"},
        kPageButton);
    options.EmailBtn = &PillButton(card, "EmailBtn",
                                   {.Colour = "green", .Glyph = "icon_mail", .Label = "Email Us"},
                                   {6.4f, 1.7f}, Anchor::Bottom, {0, 1.5f});
    options.versionText =
        &Caption(card, "Version", "v", {6, 0.6f}, 0.42f, Anchor::Bottom, {0, 0.5f});
    options.CloseButton = &RoundButton(card, "CloseButton", "blue", "icon_back", 1.7f,
                                       Anchor::TopLeft, {-0.45f, 0.45f});
    parts::AdvertPlace(options);
    return options;
}

}  // namespace scenes
