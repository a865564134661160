/*
 * Builds the screens' widgets by layering pictures and text from a few shared steps. Pictures from
 * the atlas go through Art, which settles how a sprite stretches, while Title, Caption and Count
 * each pair a text style with a label. The button makers raise the requested size to the finger
 * minimum, draw the face, lay the glyph and label on it as children, and end in MakeButton, which
 * turns that face's object into a button. The colour word ties the parts together: it is built
 * into the sprite's name and also picks the label's outline. The child name "Label" is a contract
 * between Pill and LabelOf.
 */
#include "scenes/InterfaceKit.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "scenes/InterfaceArt.h"

namespace scenes::kit {
namespace {

// A glyph fills this share of a round button's face, and sits this share of its size above the
// middle, on the face above the lip.
constexpr float kGlyphShare = 0.62f;
constexpr float kGlyphLift = 0.03f;
// A label fills this share of its pill's height.
constexpr float kLabelShare = 0.55f;
// A glyph beside a label stands this share of the height in from the pill's left end.
constexpr float kGlyphInset = 0.15f;

// Both components go on the object that owns the face. The sprite passed must be the one the face
// shows, since the pressed name is derived from it: "green_btn" gives "green_btn_pressed".
ui::Button& MakeButton(ui::Sprite& face, std::string_view sprite) {
    ui::Button& button = face.Owner().AddComponent<ui::Button>();
    // The pressed twin is the press's look, so the toolkit's darkening would count twice.
    button.SetPressedTint(kWhite);
    ZQSpriteButton& look = face.Owner().AddComponent<ZQSpriteButton>();
    look.pressName = fmt::format("{}_pressed", sprite);
    return button;
}

ui::Button& Pill(Parent parent, std::string name, std::string_view sprite, const ButtonLook& look,
                 Vec2 size, Anchor anchor, Vec2 at) {
    // Each side is raised on its own, so a request for 4 by 1 becomes 4 by 1.5. This comes first
    // because the face, glyph and label are all measured from the result.
    size = glm::max(size, Vec2{kFingerSize});
    ui::Sprite& face = Art(parent, std::move(name), sprite, size, anchor, at);
    const float lift = size.y * kGlyphLift;
    if (!look.Glyph.empty()) {
        const float glyph = size.y * kGlyphShare;
        // A glyph with no label sits in the middle; with one it is anchored to the left end to
        // leave the label its room.
        const bool alone = look.Label.empty();
        Art(face, "Glyph", look.Glyph, Vec2{glyph}, alone ? Anchor::Center : Anchor::Left,
            alone ? Vec2{0, lift} : Vec2{size.y * kGlyphInset, lift});
    }
    if (!look.Label.empty()) {
        // The label takes what the glyph and the rounded ends leave.
        const float start =
            look.Glyph.empty() ? size.y * 0.25f : size.y * (kGlyphInset + kGlyphShare);
        const float end = size.x - size.y * 0.25f;
        // With a glyph, a 6 by 2 pill starts its label at 2 * 0.77 = 1.54 and ends it at 6 - 0.5 =
        // 5.5, leaving 3.96 by 1.5. Without one the label starts at 0.5 and has 5 to fill.
        const Vec2 room{end - start, size.y * 0.75f};
        Title(face, "Label", look.Label, room, size.y * kLabelShare, OutlineFor(look.Colour),
              Anchor::Left, {start, lift});
    }
    return MakeButton(face, sprite);
}

}  // namespace

std::shared_ptr<ui::SpriteAtlas> Atlas() { return ui::SpriteAtlas::Load(kInterfaceAtlas); }

namespace {
constexpr std::string_view kDisplayFace = "Fonts/Display";
constexpr std::string_view kBodyFace = "Fonts/Body";
}  // namespace

// Wrap is not named here, so it keeps the default of TextStyle, unlike in BodyStyle.
ui::TextStyle DisplayStyle(float em, Vec4 outline, float outlineWidth) {
    return {.Typeface = ui::Font::Load(kDisplayFace),
            .Size = em,
            .Color = kWhite,
            .OutlineColor = outline,
            .OutlineWidth = outlineWidth,
            .AutoShrink = true};
}

ui::TextStyle BodyStyle(float em, Vec4 colour) {
    return {.Typeface = ui::Font::Load(kBodyFace),
            .Size = em,
            .Color = colour,
            .Wrap = true,
            .AutoShrink = true};
}

void LoadTypefaces() {
    ui::Font::Load(kDisplayFace);
    ui::Font::Load(kBodyFace);
}

ui::Sprite& Art(Parent parent, std::string name, std::string_view sprite, Vec2 size, Anchor anchor,
                Vec2 at) {
    ui::Sprite& art = ui::Image(parent, std::move(name), "", size, anchor, at);
    art.SetAtlas(Atlas());
    art.SetSpriteName(std::string{sprite});
    // The borders belong to the named sprite, so they can be read only after the atlas and the
    // name are set.
    const Vec4 borders = art.Frame().Borders;
    if (borders != Vec4{0}) {
        art.SetSliced(true);
        // With no y or w border the ends are not cut vertically, so their scale must follow the
        // shown height. A sprite 128 pixels tall shown 2 units high gets 64 pixels per unit, and a
        // 32 pixel end then takes half a unit. The height test keeps a zero size out of the
        // division.
        if (borders.y == 0 && borders.w == 0 && size.y > 0)
            art.SetPixelsPerUnit(art.Frame().Pixels.Size().y / size.y);
    }
    return art;
}

// The object takes the sprite's name, so siblings made from one sprite share a name; use the other
// overload where they must be told apart.
ui::Sprite& Art(Parent parent, std::string_view sprite, Vec2 size, Anchor anchor, Vec2 at) {
    return Art(parent, std::string{sprite}, sprite, size, anchor, at);
}

ui::Sprite& NativeArt(Parent parent, std::string_view sprite, Anchor anchor, Vec2 at) {
    // The size of 1 is only a placeholder until SetNativeSize replaces it.
    ui::Sprite& art = Art(parent, sprite, Vec2{1}, anchor, at);
    art.SetNativeSize();
    return art;
}

ui::Sprite& ScreenWash(Parent parent, std::string name, Vec4 colour) {
    ui::Sprite& wash = ui::Image(parent, std::move(name), "", Vec2{0}, Anchor::Fill);
    // Anchor::Fill alone would fill the parent; the Screen frame makes it the screen instead.
    wash.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    wash.SetColor(colour);
    return wash;
}

ui::Text& Title(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                Vec4 outline, Anchor anchor, Vec2 at) {
    return ui::Label(parent, std::move(name), text, DisplayStyle(em, outline), size, anchor, at);
}

ui::Text& Caption(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                  Anchor anchor, Vec2 at) {
    return ui::Label(parent, std::move(name), text, BodyStyle(em), size, anchor, at);
}

ui::Text& Count(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                Anchor anchor, Vec2 at) {
    ui::Text& count =
        ui::Label(parent, std::move(name), text, DisplayStyle(em, kPlum, 0), size, anchor, at);
    // DisplayStyle fixes the text to white, so the plum has to be set once the label exists.
    count.SetColor(kPlum);
    return count;
}

ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Anchor anchor, Vec2 at) {
    return Art(parent, std::move(name), "panel", size, anchor, at);
}

ui::Text& Ribbon(Parent parent, std::string_view colour, std::string_view title, float width,
                 Anchor anchor, Vec2 at) {
    constexpr float kHeight = 1.75f;  // the ribbon's tails need this much to fold
    ui::Sprite& ribbon =
        Art(parent, "Ribbon", fmt::format("ribbon_{}", colour), {width, kHeight}, anchor, at);
    // What comes back is the title's text, not the ribbon. The title gets the middle 62% of the
    // width, clear of the tails: 4.96 units on a ribbon 8 wide.
    return Title(ribbon, "Title", title, {width * 0.62f, 1.0f}, 0.95f, OutlineFor(colour),
                 Anchor::Center, {0, 0.15f});
}

ui::Button& PillButton(Parent parent, std::string name, const ButtonLook& look, Vec2 size,
                       Anchor anchor, Vec2 at) {
    // The formatted name is a temporary that lasts until Pill returns, which is enough because Art
    // and MakeButton build their own strings from it.
    return Pill(parent, std::move(name), fmt::format("{}_btn", look.Colour), look, size, anchor,
                at);
}

ui::Button& SmallPillButton(Parent parent, std::string name, const ButtonLook& look, Vec2 size,
                            Anchor anchor, Vec2 at) {
    return Pill(parent, std::move(name), fmt::format("small_{}_btn", look.Colour), look, size,
                anchor, at);
}

ui::Button& RoundButton(Parent parent, std::string name, std::string_view colour,
                        std::string_view glyph, float size, Anchor anchor, Vec2 at) {
    // Glyph and lift follow the raised size: asking for 1 gives a face of 1.5, a glyph of 0.93 and
    // a lift of 0.045.
    size = std::max(size, kFingerSize);
    const std::string sprite = fmt::format("round_{}_btn", colour);
    ui::Sprite& face = Art(parent, std::move(name), sprite, Vec2{size}, anchor, at);
    Art(face, "Glyph", glyph, Vec2{size * kGlyphShare}, Anchor::Center, {0, size * kGlyphLift});
    return MakeButton(face, sprite);
}

// Finds the child that Pill names "Label". Round buttons and pills with only a glyph have none, so
// callers must be ready for null.
ui::Text* LabelOf(const ui::Button& button) {
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->Owner().GetComponent<ui::Text>() : nullptr;
}

ui::Toggle& Switch(Parent parent, std::string name, Vec2 size, Anchor anchor, Vec2 at) {
    ui::RectTransform& element = ui::Element(parent, std::move(name), size, anchor, at);
    ui::Toggle& toggle = element.Owner().AddComponent<ui::Toggle>();
    // Both pictures are made at the switch's full size, one over the other, and the toggle is
    // given their objects to show in turn.
    toggle.SetShownWhenOn(&Art(element, "On", "toggle_on", size).Owner());
    toggle.SetShownWhenOff(&Art(element, "Off", "toggle_off", size).Owner());
    return toggle;
}

// The match is exact and case-sensitive; an unlisted word, such as "Green", falls through to plum.
Vec4 OutlineFor(std::string_view colour) {
    if (colour == "green") return kLeaf;
    if (colour == "blue") return kNavy;
    if (colour == "orange") return kRust;
    if (colour == "pink") return kRaspberry;
    if (colour == "purple") return kGrape;
    if (colour == "red") return kCherry;
    return kPlum;
}

}  // namespace scenes::kit
