#include "scenes/store/StoreKit.h"

#include <fmt/core.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Font.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/UIPanel.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "scenes/InterfaceArt.h"

namespace scenes::store {

namespace {

std::shared_ptr<ui::SpriteAtlas> Atlas() { return ui::SpriteAtlas::Load(kInterfaceAtlas); }

// The glyph or picture and the label of a button, placed on its face. The face's lip is below
// it, so both sit a little above the middle.
void Dress(ui::Sprite& face, const Look& look, Vec2 size) {
    const float lift = size.y * 0.03f;
    const float picture = size.y * 0.62f;
    const std::string_view pictureName = look.Thing.empty() ? look.Glyph : look.Thing;
    if (look.Label.empty()) {
        if (!pictureName.empty())
            Art(face, "Picture", pictureName, Vec2{picture}, Anchor::Center, {0, lift});
        return;
    }
    float textLeft = 0;
    if (!pictureName.empty()) {
        Art(face, "Picture", pictureName, Vec2{picture}, Anchor::Left, {size.y * 0.3f, lift});
        textLeft = size.y * 0.3f + picture * 0.8f;
    }
    const Vec2 box{(size.x - textLeft) * 0.8f, size.y * 0.7f};
    Words(face, "Label", look.Label, DisplayStyle(size.y * 0.5f, OutlineFor(look.Colour)), box,
          Anchor::Center, {textLeft / 2, lift});
}

ui::Button& MakeButton(Parent parent, std::string name, std::string_view shape, const Look& look,
                       Vec2 size, Anchor anchor, Vec2 at) {
    const std::string sprite = fmt::format(fmt::runtime(shape), look.Colour);
    ui::Sprite& face = Art(parent, std::move(name), sprite, size, anchor, at);
    Dress(face, look, size);
    ui::Button& button = face.Owner().AddComponent<ui::Button>();
    // The pressed twin is the press's look; the toolkit's darkening would count twice.
    button.SetPressedTint(kWhite);
    ZQSpriteButton& pressed = face.Owner().AddComponent<ZQSpriteButton>();
    pressed.pressName = sprite + "_pressed";
    return button;
}

}  // namespace

Vec4 OutlineFor(std::string_view colour) {
    if (colour == "green") return {0.1f, 0.4f, 0.06f, 1};
    if (colour == "blue") return {0.1f, 0.3f, 0.6f, 1};
    if (colour == "orange") return {0.6f, 0.26f, 0.02f, 1};
    if (colour == "pink") return {0.5f, 0.08f, 0.3f, 1};
    if (colour == "purple") return {0.3f, 0.12f, 0.5f, 1};
    if (colour == "red") return {0.45f, 0.06f, 0.06f, 1};
    return kPlum;
}

ui::TextStyle DisplayStyle(float em, Vec4 outline, float outlineWidth) {
    return {.Typeface = ui::Font::Load("Fonts/Display"),
            .Size = em,
            .Color = kWhite,
            .OutlineColor = outline,
            .OutlineWidth = outlineWidth,
            .AutoShrink = true};
}

ui::TextStyle BodyStyle(float em, Vec4 colour, bool wrap) {
    return {.Typeface = ui::Font::Load("Fonts/Body"),
            .Size = em,
            .Color = colour,
            .Wrap = wrap,
            .AutoShrink = true};
}

ui::Sprite& Art(Parent parent, std::string name, std::string_view sprite, Vec2 size, Anchor anchor,
                Vec2 at) {
    ui::Sprite& art = ui::Image(parent, std::move(name), "", size, anchor, at);
    art.SetAtlas(Atlas());
    art.SetSpriteName(std::string{sprite});
    const Vec4 borders = art.Frame().Borders;
    if (borders != Vec4{0}) {
        art.SetSliced(true);
        if (borders.y == 0 && borders.w == 0)
            art.SetPixelsPerUnit(art.Frame().Pixels.Size().y / size.y);
    }
    return art;
}

ui::Sprite& Wash(Parent parent, std::string name, Vec4 colour) {
    ui::Sprite& wash = ui::Image(parent, std::move(name), "", Vec2{0}, Anchor::Fill);
    wash.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    wash.SetColor(colour);
    return wash;
}

ui::Text& Words(Parent parent, std::string name, std::string_view text, const ui::TextStyle& style,
                Vec2 size, Anchor anchor, Vec2 at) {
    return ui::Label(parent, std::move(name), text, style, size, anchor, at);
}

ui::Text& CardTitle(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                    Anchor anchor, Vec2 at) {
    ui::TextStyle style = DisplayStyle(em, kPlum, 0);
    style.Color = kPlum;
    return Words(parent, std::move(name), text, style, size, anchor, at);
}

ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Vec2 at, std::string_view ribbon,
                 std::string_view title) {
    ui::Sprite& card = Art(parent, std::move(name), "panel", size, Anchor::Center, at);
    if (title.empty()) return card;
    const std::string sprite = fmt::format("ribbon_{}", ribbon);
    ui::Sprite& band =
        Art(card, "Ribbon", sprite, {std::min(size.x - 1.5f, 8.4f), 1.75f}, Anchor::Top, {0, 0.7f});
    Words(band, "Title", title, DisplayStyle(0.95f, OutlineFor(ribbon)), {5.5f, 1.0f},
          Anchor::Center, {0, 0.15f});
    return card;
}

ui::Sprite& MainCard(IMenu& screen, engine::Handle<engine::GameObject>& mainPanel, Vec2 size,
                     Vec2 at, std::string_view ribbon, std::string_view title) {
    ui::RectTransform& main = ui::Element(*screen.Panel, "MainPanel", {12, 20});
    mainPanel = &main.Owner();
    return Card(main, "Card", size, at, ribbon, title);
}

ui::Button& Pill(Parent parent, std::string name, const Look& look, Vec2 size, Anchor anchor,
                 Vec2 at) {
    return MakeButton(parent, std::move(name), "{}_btn", look, size, anchor, at);
}

ui::Button& SmallPill(Parent parent, std::string name, const Look& look, Vec2 size, Anchor anchor,
                      Vec2 at) {
    return MakeButton(parent, std::move(name), "small_{}_btn", look, size, anchor, at);
}

ui::Button& Round(Parent parent, std::string name, std::string_view colour, std::string_view glyph,
                  float size, Anchor anchor, Vec2 at) {
    return MakeButton(parent, std::move(name), "round_{}_btn", {.Colour = colour, .Glyph = glyph},
                      Vec2{size}, anchor, at);
}

ui::Text* LabelOf(const ui::Button& button) {
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->Owner().GetComponent<ui::Text>() : nullptr;
}

ui::Sprite* PictureOf(const ui::Button& button) {
    engine::Transform* picture = button.GetTransform().Find("Picture");
    return picture ? picture->Owner().GetComponent<ui::Sprite>() : nullptr;
}

engine::GameObject& AddPanel(IMenu& screen, MenuTopBar* topBar) {
    ui::RectTransform& panel = ui::Element(screen.Owner(), "Panel", {12, 20});
    panel.Owner().AddComponent<UIPanel>();
    screen.Panel = &panel.Owner();
    screen.topBar = topBar;
    return panel.Owner();
}

void AddBannerRoom(IMenu& screen) {
    screen.AdIcon = &Art(*screen.Panel, "AdIcon", "ad_marker", {0.9f, 0.45f}, Anchor::BottomRight,
                         {-0.3f, 0.3f})
                         .Owner();
    screen.Banner = &ui::Element(*screen.Panel, "Banner", {12, 1}, Anchor::Bottom);
}

}  // namespace scenes::store
