/*
 * Builds the service screens out of kit pieces and hands each controller pointers to the pieces it
 * drives. The age gate, consent form and more-games list get their controller and Panel from
 * parts::Holder; the rating and video pop-ups get theirs from PopUp, which lays a shade first.
 * Cards placed straight on a shade or wash go through OverShade, while pieces placed on a card
 * need no lift of their own. BuildServiceScreens runs the screen builders on one canvas and gives
 * the menu manager the age gate and the consent form. Little behaviour is wired here: two
 * Subscribe calls, and the rest is left to the controllers.
 */
#include "scenes/services/ServiceScreens.h"

#include <array>

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/items/ScrollArea.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "scenes/InterfaceKit.h"
#include "scenes/screens/ScreenParts.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQAdRenderer.h"
#include "services/rating/Rate1.h"

namespace scenes {
namespace {

using namespace kit;
using engine::GameObject;

// With kTileDrop at 2.8 and half a tile at 2.5, a picture's top edge lies 0.3 below its grid
// point.
constexpr Vec2 kTile{5, 5};
// A tile hangs below the point the grid places it at.
constexpr float kTileDrop = 2.8f;
// What stands on a shade or a wash stands this much nearer, so it is seen and touched first
// whatever the rounding of their depths.
constexpr float kOverShade = -0.1f;

// Hands back the item it was given, so it can wrap a builder call in place and the result can
// still be stored or built upon. Call it after the item has been placed, since a later change of
// the whole local position would lose the lift.
template <class T>
T& OverShade(T& item) {
    engine::Transform& t = item.GetTransform();
    // Going through Vec2 drops the old depth and keeps x and y. The lift is therefore set, not
    // added: calling this twice still leaves the item at -0.1 from its parent.
    t.SetLocalPosition({engine::Vec2{t.LocalPosition()}, kOverShade});
    return item;
}

// Text that wraps inside its box, plum on a card.
ui::Text& Paragraph(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                    Anchor anchor = Anchor::Center, Vec2 at = Vec2{0}) {
    ui::Text& words = Caption(parent, std::move(name), text, size, em, anchor, at);
    // The style is a local copy, so the wrap takes effect through SetStyle; the size and colour
    // that Caption chose stay as they were.
    ui::TextStyle style = words.Style();
    style.Wrap = true;
    words.SetStyle(style);
    return words;
}

// A slider along a bar, its fill following the knob.
ui::Slider& Slider(Parent parent, std::string name, Vec2 size, Anchor anchor, Vec2 at) {
    ui::Sprite& back = Art(parent, std::move(name), "progress_back", size, anchor, at);
    auto& slider = back.Owner().AddComponent<ui::Slider>();
    // The fill is made at the full size of the bar and handed to the slider, which has the sizing
    // of it from then on. The knob is a sibling of the fill, so it is not a part of what the
    // slider resizes.
    ui::Sprite& fill = Art(back, "Fill", "progress_fill", size);
    slider.SetFillSprite(&fill);
    slider.SetHandle(&Art(back, "Knob", "slider_knob", {1.4f, 1.4f}).Owner());
    return slider;
}

// A pop-up of its own beside the screens: over the whole screen, in front, behind its shade.
ui::RectTransform& PopUp(Parent parent, std::string name) {
    // A size of zero goes with Anchor::Fill, and the screen frame makes the whole screen the area
    // to fill. The holder comes back active: each caller hides it once its contents are built.
    ui::RectTransform& holder = ui::Element(parent, std::move(name), {0, 0}, Anchor::Fill);
    holder.SetFrame(ui::Frame::Screen);
    holder.GetTransform().SetLocalPosition({0, 0, parts::kPopUpDepth});
    parts::Shade(holder);
    return holder;
}

engine::Template MoreGamesTile(const std::string& name, bool badge) {
    // The template runs this builder after MoreGamesTile has returned, so the name and the badge
    // flag are captured by copy. A reference to the name could dangle by then.
    return engine::Template{
        name, [name, badge](engine::Transform* parent) -> GameObject& {
            GameObject& tile = GameObject::Create(name, parent);
            ui::Sprite& picture =
                Art(tile, "Picture", "card", kTile, Anchor::Center, {0, -kTileDrop});
            // The button goes on the picture, which hangs below the grid point, so the touch area
            // is where the tile is seen. The renderer goes on the tile's root, added once the
            // picture and its button exist.
            picture.Owner().AddComponent<ui::Button>();
            if (badge)
                Art(picture, "New", "badge_new", {1.6f, 1.0f}, Anchor::TopRight, {0.3f, 0.3f});
            tile.AddComponent<BrackwellMoreGamesRenderer>();
            return tile;
        }};
}

}  // namespace

AgeVerificationMenu& BuildAgeGate(ui::Canvas& canvas, MenuTopBar* topBar) {
    // The bar may be null: it is passed on to the holder and tested again before its owner is
    // taken below.
    auto& gate = parts::Holder<AgeVerificationMenu>(canvas, topBar, "AgeGate", parts::kPopUpDepth);
    // Everything of the gate hangs under its main panel, which the gate puts away once passed.
    ui::RectTransform& panel = ui::Element(*gate.Panel, "MainPanel", {0, 0}, Anchor::Fill);
    gate.mainPanel = &panel.Owner();
    ScreenWash(panel, "Sky", kSkyWash).Owner().AddComponent<ui::Blocker>();
    ui::Sprite& card = OverShade(Card(panel, "Card", {10.4f, 11.5f}, Anchor::Center, {0, 0.6f}));
    Ribbon(card, "purple", "Hello!", 7.5f, Anchor::Top, {0, 0.4f});
    Caption(card, "Question", "How old are you?", {8.6f, 1.1f}, 0.75f, Anchor::Top, {0, -1.9f});
    gate.ageText = &Count(card, "Age", "?", {4, 2.4f}, 2.1f, Anchor::Center, {0, 1.1f});
    gate.ageSlider = &Slider(card, "Slider", {8, 0.8f}, Anchor::Center, {0, -1.3f});
    // The lambda holds a reference to the gate component itself, so the gate has to live as long
    // as the slider can call it. The slider's new value is not passed on to the handler.
    gate.ageSlider->OnValueChanged.Subscribe(gate, [&gate](float) { gate.SliderValueChanged(); });
    Caption(card, "Hint", "Slide to your age", {8, 0.8f}, 0.5f, Anchor::Center, {0, -2.5f});
    gate.continueBtn = &PillButton(card, "Continue", {.Colour = "green", .Label = "Continue"},
                                   {6, 1.7f}, Anchor::Bottom, {0, 0.8f});
    // Terms and Privacy stand on the panel, outside the card, so each needs its own lift over the
    // wash. At x = -2.4 and 2.4 with a width of 4.2 they leave a gap of 0.6 between them.
    gate.TOSButton =
        &OverShade(SmallPillButton(panel, "Terms", {.Colour = "blue", .Label = "Terms"},
                                   {4.2f, 1.5f}, Anchor::Bottom, {-2.4f, 1.6f}));
    gate.PrivacyButton =
        &OverShade(SmallPillButton(panel, "Privacy", {.Colour = "blue", .Label = "Privacy"},
                                   {4.2f, 1.5f}, Anchor::Bottom, {2.4f, 1.6f}));
    // Without a bar, spriteUiRoot keeps whatever value the gate began with.
    if (topBar) gate.spriteUiRoot = &topBar->Owner();
    return gate;
}

ZQConsentForm& BuildConsentForm(ui::Canvas& canvas, MenuTopBar* topBar) {
    auto& form = parts::Holder<ZQConsentForm>(canvas, topBar, "ConsentForm", parts::kPopUpDepth);
    Parent panel{*form.Panel};
    parts::Shade(panel);
    ui::Sprite& card = OverShade(Card(panel, "Card", {10.8f, 11.6f}, Anchor::Center, {0, 0.3f}));
    Ribbon(card, "blue", "Your choice", 8, Anchor::Top, {0, 0.4f});

    // Both pages have the same size and place on the card, so one can replace the other without
    // moving anything else.
    ui::RectTransform& first = ui::Element(card, "Screen1", {9.6f, 7}, Anchor::Top, {0, -1.8f});
    Paragraph(first, "Question",
              "Scamperly is free because it shows adverts. May our advert partners use how you "
              "play to pick adverts that suit you?",
              {9.4f, 4.4f}, 0.62f, Anchor::Top);
    auto& more = SmallPillButton(first, "LearnMore", {.Colour = "purple", .Label = "Tell me more"},
                                 {5.2f, 1.4f}, Anchor::Bottom, {0, 0.5f});
    // The one button of this form wired here; Yes and No are handed to the form as pointers.
    more.OnClick.Subscribe(form, [&form] { form.ManagePrefsOnClick(); });
    form.Screen1 = &first.Owner();

    ui::RectTransform& second = ui::Element(card, "Screen2", {9.6f, 7}, Anchor::Top, {0, -1.8f});
    Paragraph(second, "Explained",
              "Yes: adverts may be picked from how you play. No: you still see adverts, just not "
              "picked for you. Either way your progress stays on this device, and you can change "
              "your mind in Options.",
              {9.4f, 6.4f}, 0.56f, Anchor::Top);
    // The form opens on the question, so the explanation is built in full and then hidden.
    second.Owner().SetActive(false);
    form.Screen2 = &second.Owner();

    // The two answers hang from the card and not from a page, so they stay in reach whichever page
    // is showing.
    form.YesButton = &PillButton(card, "Yes", {.Colour = "green", .Label = "Yes, please"},
                                 {4.8f, 1.6f}, Anchor::Bottom, {-2.55f, 0.7f});
    form.NoButton = &PillButton(card, "No", {.Colour = "red", .Label = "No, thanks"}, {4.8f, 1.6f},
                                Anchor::Bottom, {2.55f, 0.7f});
    return form;
}

BrackwellMoreGamesManager& BuildMoreGames(ui::Canvas& canvas, MenuTopBar* topBar) {
    // This screen sits at the cover depth, unlike the gate and the form, which use the pop-up
    // depth.
    auto& screen =
        parts::Holder<BrackwellMoreGamesManager>(canvas, topBar, "MoreGames", parts::kCoverDepth);
    Parent panel{*screen.Panel};
    ScreenWash(panel, "Sky", kSkyWash).Owner().AddComponent<ui::Blocker>();
    OverShade(Ribbon(panel, "pink", "More Games", 8, Anchor::Top, {0, -0.9f}));
    ui::RectTransform& window =
        OverShade(ui::Element(panel, "Window", {12, 14.6f}, Anchor::Center, {0, -0.4f}));
    // The content can be taller than the window; clipping keeps the tiles scrolled past its edges
    // from being drawn over the title and the buttons.
    window.SetClipsChildren(true);
    auto& scroll = window.Owner().AddComponent<ui::ScrollArea>();
    ui::RectTransform& content = ui::Element(window, "Content", {12, 14.6f}, Anchor::Top);
    // A pivot on the top edge keeps the top of the list in place when the content's height
    // changes, so added rows extend it downwards.
    content.SetPivot({0.5f, 1});
    scroll.SetContent(&content);
    screen.scroll = &scroll;
    screen.adParent = &content.Owner();
    // The two templates differ in their name and in the "New" badge; the tiles made from them
    // belong under adParent, the content that scrolls.
    screen.houseAdTemplateNew = MoreGamesTile("FirstGame", true);
    screen.houseAdTemplate = MoreGamesTile("Game", false);
    screen.Back =
        &RoundButton(panel, "Back", "blue", "icon_back", 1.8f, Anchor::BottomLeft, {0.5f, 0.5f});
    screen.UpArrow =
        &RoundButton(panel, "Up", "purple", "arrow_up", 1.6f, Anchor::BottomRight, {-2.3f, 0.6f});
    screen.DownArrow = &RoundButton(panel, "Down", "purple", "arrow_down", 1.6f,
                                    Anchor::BottomRight, {-0.5f, 0.6f});
    return screen;
}

Rate1& BuildRatePrompt(Parent parent) {
    // The prompt and the feedback are separate pop-ups under the same parent, so hiding the first
    // does not hide the second.
    ui::RectTransform& holder = PopUp(parent, "RatePrompt");
    auto& prompt = holder.Owner().AddComponent<Rate1>();
    ui::Sprite& card = OverShade(Card(holder, "Card", {10.6f, 8.6f}, Anchor::Center, {0, 0.4f}));
    Ribbon(card, "purple", "Enjoying Scamperly?", 9, Anchor::Top, {0, 0.4f});
    Caption(card, "Ask", "Tap the stars to rate your gallop!", {9, 0.9f}, 0.55f, Anchor::Top,
            {0, -1.9f});
    for (int i = 0; i < Rate1::kStars; ++i) {
        // The stars run out from the middle: i = 0 lands at x = -3.7, i = 2 at 0 and i = 4 at 3.7.
        // The 2 is fixed, so the row is centred for five stars and a different kStars would need a
        // different middle.
        ui::Sprite& star = Art(card, "Star" + std::to_string(i + 1), "star_empty", {1.7f, 1.7f},
                               Anchor::Center, {float(i - 2) * 1.85f, 0.3f});
        prompt.starButtons[std::size_t(i)] = &star.Owner().AddComponent<ui::Button>();
        // The lit star covers the empty one exactly, so a rating can be shown by switching the lit
        // ones on and off while the buttons underneath stay put.
        prompt.starSprites[std::size_t(i)] = &Art(star, "Lit", "star", {1.7f, 1.7f});
    }
    prompt.Stars14Btn = &SmallPillButton(card, "Later", {.Colour = "red", .Label = "Later"},
                                         {4, 1.5f}, Anchor::Bottom, {-2.4f, 0.8f});
    prompt.Stars5Btn = &PillButton(card, "Rate", {.Colour = "green", .Label = "Rate"}, {4.4f, 1.6f},
                                   Anchor::Bottom, {2.3f, 0.75f});
    holder.Owner().SetActive(false);

    ui::RectTransform& feedback = PopUp(parent, "Feedback");
    auto& mail = feedback.Owner().AddComponent<Rate2>();
    ui::Sprite& note = OverShade(Card(feedback, "Card", {10.4f, 7.4f}, Anchor::Center, {0, 0.4f}));
    Ribbon(note, "blue", "Tell us more", 8, Anchor::Top, {0, 0.4f});
    Paragraph(note, "Ask", "What would make Scamperly better? We read every message.", {9, 2.2f},
              0.58f, Anchor::Top, {0, -1.8f});
    mail.EmailUsBtn =
        &PillButton(note, "EmailUs", {.Colour = "green", .Glyph = "icon_mail", .Label = "Email us"},
                    {5.2f, 1.6f}, Anchor::Bottom, {-2.3f, 0.75f});
    mail.NotNowBtn = &SmallPillButton(note, "NotNow", {.Colour = "red", .Label = "Not now"},
                                      {3.8f, 1.5f}, Anchor::Bottom, {2.8f, 0.8f});
    feedback.Owner().SetActive(false);
    // This link is how the prompt reaches the feedback pop-up, which is not returned to the
    // caller.
    prompt.rate2 = &feedback.Owner();
    return prompt;
}

VideoRewardHelper& BuildVideoRewards(ui::Canvas& canvas) {
    // The helper lives on an object of its own, not on the pop-up, so it stays active while the
    // pop-up is hidden.
    auto& helper = GameObject::Create("Videos").AddComponent<VideoRewardHelper>();
    ui::RectTransform& popUp = PopUp(canvas, "VideoWatched");
    ui::Sprite& card = OverShade(Card(popUp, "Card", {9.6f, 8.4f}, Anchor::Center, {0, 0.4f}));
    Ribbon(card, "pink", "Reward!", 7, Anchor::Top, {0, 0.4f});
    // The three reward pictures share one spot on the card, with the coins left showing to begin
    // with.
    helper.coinsPicture =
        &Art(card, "Coins", "reward_coins3", {3, 2.2f}, Anchor::Center, {0, 1.2f}).Owner();
    helper.gemPicture = &Art(card, "Gem", "gem", {2.2f, 2.2f}, Anchor::Center, {0, 1.2f}).Owner();
    helper.shieldPicture =
        &Art(card, "Shield", "shield", {2.2f, 2.2f}, Anchor::Center, {0, 1.2f}).Owner();
    // One picture at a time: the reward paid shows its own.
    helper.gemPicture->SetActive(false);
    helper.shieldPicture->SetActive(false);
    helper.rewardText = &Count(card, "Reward", "", {8.6f, 1.2f}, 0.8f, Anchor::Center, {0, -0.8f});
    helper.okButton = &PillButton(
        card, "Again", {.Colour = "green", .Glyph = "icon_video", .Label = "Watch again"},
        {6.4f, 1.6f}, Anchor::Bottom, {0, 0.75f});
    helper.closeButton =
        &RoundButton(card, "Close", "red", "icon_close", 1.5f, Anchor::TopRight, {0.35f, 0.35f});
    popUp.Owner().SetActive(false);
    helper.videoWatchedObject = &popUp.Owner();

    ui::Blocker& cover = ui::ScreenBlocker(canvas, "AdBlocker");
    // A smaller depth is nearer, so the cover lies a whole unit in front of the pop-ups, well past
    // the 0.1 by which their cards are lifted.
    cover.GetTransform().SetLocalPosition({0, 0, parts::kPopUpDepth - 1});
    cover.Owner().SetActive(false);
    helper.adBlocker = &cover.Owner();
    return helper;
}

ZQAdRenderer& HouseAdQuad(Parent parent, std::string name, std::string slot, AdvertType type,
                          Vec2 size, Anchor anchor, Vec2 at) {
    ui::Sprite& quad = Art(parent, std::move(name), "card", size, anchor, at);
    quad.Owner().AddComponent<ui::Button>();
    auto& renderer = quad.Owner().AddComponent<ZQAdRenderer>();
    // The slot and the type are filled in after the component has been added, so its constructor
    // cannot depend on them.
    renderer.slotName = std::move(slot);
    renderer.advertType = type;
    return renderer;
}

void BuildServiceScreens(ui::Canvas& canvas, MenuTopBar* topBar, NMenuManager& menus) {
    // The manager keeps pointers to these two; the references that the other builders return are
    // dropped here.
    menus.m_ageVerificationMenu = &BuildAgeGate(canvas, topBar);
    menus.m_ConsentForm = &BuildConsentForm(canvas, topBar);
    BuildMoreGames(canvas, topBar);
    BuildVideoRewards(canvas);
    // Hidden until a screen offers it; the end of a run and the pet selection do.
    BuildRatePrompt(canvas);
}

}  // namespace scenes
