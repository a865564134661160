/*
 * Lays out the interface art on pages and mock screens, and hands them to the contact sheet as
 * shots. Small builders (Art, Title, Button and the like) make one element each; the page
 * functions start from StagePage and place elements by hand in canvas units; the functions at the
 * end pair each page with its label. A page is built anew when its shot is staged, and texts,
 * prices and levels are fixed samples that do not come from a save.
 */
#include "gallery/InterfaceSheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"
#include "scenes/InterfaceArt.h"

namespace tools {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;
using scenes::InterfaceSprite;
using ui::Anchor;

// The contact sheet writes each shot's label on a canvas of its own at the origin; ours stands
// far to the side, so neither canvas's camera draws the other's pictures.
constexpr engine::Vec3 kBesideTheLabel{1000, 0, 0};
constexpr Vec4 kSky{0.56f, 0.8f, 0.97f, 1};
constexpr Vec4 kHaze{0.78f, 0.9f, 0.99f, 1};
constexpr Vec4 kRoad{0.93f, 0.78f, 0.56f, 1};
constexpr Vec4 kDim{0.17f, 0.08f, 0.27f, 0.55f};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kPlum{0.23f, 0.11f, 0.36f, 1};
constexpr Vec4 kLeaf{0.1f, 0.4f, 0.06f, 1};
constexpr Vec4 kOrangeRim{0.6f, 0.26f, 0.02f, 1};
constexpr float kPixelsPerUnit = 100;  // the art's own scale
constexpr float kMostEnlarged = 1.6f;  // a sprite shown bigger than this starts to blur

// Asked for again at each use, so no page has to pass the atlas along.
std::shared_ptr<ui::SpriteAtlas> Atlas() { return ui::SpriteAtlas::Load(scenes::kInterfaceAtlas); }

// The fill is white; callers who want dark text set the colour afterwards and usually pass an
// outline width of zero. The size is an upper limit, as AutoShrink may reduce it to fit the box.
ui::TextStyle Style(std::string_view font, float size, Vec4 outline, float outlineWidth = 0.12f) {
    return {.Typeface = ui::Font::Load(font),
            .Size = size,
            .Color = kWhite,
            .OutlineColor = outline,
            .OutlineWidth = outlineWidth,
            .AutoShrink = true};
}

// The text also serves as the object's name, which makes an element easy to find in the scene.
ui::Text& Caption(ui::Parent parent, std::string_view text, Vec2 size, Anchor anchor, Vec2 at,
                  float em = 0.36f) {
    return ui::Label(parent, std::string{text}, text, Style("Fonts/Body", em, kPlum), size, anchor,
                     at);
}

// The box is centred on its parent, and the offset is there to make room for an icon beside the
// words.
ui::Text& Title(ui::Parent parent, std::string_view text, Vec2 size, Vec4 outline, float em,
                Vec2 at = Vec2{0}) {
    return ui::Label(parent, std::string{text}, text, Style("Fonts/Display", em, outline, 0.1f),
                     size, Anchor::Center, at);
}

// Converts pixels to canvas units, so a sprite 240 pixels wide measures 2.4. A name the atlas
// lacks counts as one unit square.
Vec2 NativeSize(std::string_view name) {
    const auto frame = Atlas()->Find(name);
    return frame ? frame->Pixels.Size() / kPixelsPerUnit : Vec2{1};
}

// An atlas sprite at a place; a sliced one whose ends are the height of the picture (pills,
// ribbons) is scaled so that its ends stay round at the height it is shown.
ui::Sprite& Art(ui::Parent parent, std::string_view name, Vec2 size, Anchor anchor = Anchor::Center,
                Vec2 at = Vec2{0}) {
    // Made with no picture of its own; the atlas and then the name give it one. Both must be set
    // before Frame is read below.
    ui::Sprite& sprite = ui::Image(parent, std::string{name}, "", size, anchor, at);
    sprite.SetAtlas(Atlas());
    sprite.SetSpriteName(std::string{name});
    const Vec4 borders = sprite.Frame().Borders;
    // A sprite without borders is stretched whole to the given size.
    if (borders != Vec4{0}) {
        sprite.SetSliced(true);
        // With no borders above or below, the full height has to map onto the shown height. A
        // picture 140 pixels tall gets 100 pixels per unit at height 1.4 and 200 at height 0.7,
        // which narrows its ends by the same half.
        if (borders.y == 0 && borders.w == 0)
            sprite.SetPixelsPerUnit(sprite.Frame().Pixels.Size().y / size.y);
    }
    return sprite;
}

// The sprite at its own size, or shrunk (and a little enlarged at most) to fit the box.
ui::Sprite& Fitted(ui::Parent parent, std::string_view name, Vec2 box, Vec2 at) {
    const Vec2 native = NativeSize(name);
    // The smallest ratio wins, so the shape is kept. A native 4 by 2 in a box of 3.4 by 1.7 is
    // scaled by 0.85; a native 0.5 square in a 1.8 box would need 3.6 and stops at 1.6, giving
    // 0.8.
    const float scale = std::min({box.x / native.x, box.y / native.y, kMostEnlarged});
    // A sliced sprite takes the entire box, because its middle can stretch without distorting the
    // corners. The name has to be in the atlas, as the result of Find is used directly.
    const bool sliced = Atlas()->Find(name)->Borders != Vec4{0};
    return Art(parent, name, sliced ? box : native * scale, Anchor::Center, at);
}

// Starts a page: a canvas moved clear of the label's, a sky over the screen and a lighter band
// seven units high at the bottom. Both backgrounds use the screen as their frame, and the page
// adds its own elements after them.
ui::Canvas& StagePage(Vec4 sky = kSky) {
    ui::Canvas& canvas = ui::MakeCanvas("Interface");
    canvas.GetTransform().SetPosition(kBesideTheLabel);
    ui::Sprite& back = ui::Image(canvas, "Sky", "", Vec2{0}, Anchor::Fill);
    back.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    back.SetColor(sky);
    ui::Sprite& haze = ui::Image(canvas, "Haze", "", {0, 7}, Anchor::StretchBottom);
    haze.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    haze.SetColor(kHaze);
    return canvas;
}

// A button as the screens will build one: the sprite, and its label or glyph over it.
ui::Sprite& Button(ui::Parent parent, std::string_view sprite, Vec2 size, Vec2 at,
                   std::string_view text = {}, Vec4 outline = kLeaf) {
    // The label gets 80% of the width and 75% of the height, with letters 55% of the height: a 3.6
    // by 1.5 button has a 2.88 by 1.125 box and size 0.825. Without text the caller places its own
    // icon and title.
    ui::Sprite& button = Art(parent, sprite, size, Anchor::Center, at);
    if (!text.empty()) Title(button, text, size * Vec2{0.8f, 0.75f}, outline, size.y * 0.55f);
    return button;
}

// The sprite name is put together from the colour and state, for example round_blue_btn_pressed,
// so the colour must be one the atlas has round buttons for.
ui::Sprite& RoundButton(ui::Parent parent, std::string_view colour, std::string_view glyph,
                        float size, Vec2 at, bool pressed = false) {
    const std::string name = fmt::format("round_{}_btn{}", colour, pressed ? "_pressed" : "");
    ui::Sprite& button = Art(parent, name, Vec2{size}, Anchor::Center, at);
    // The glyph sits on the face, which is above the lip; pressed, both sink together.
    const float lift = size * (pressed ? 0.0f : 0.03f);
    Art(button, glyph, Vec2{size * 0.62f}, Anchor::Center, {0, lift});
    return button;
}

// -- the sprite pages --------------------------------------------------------------------------

void ButtonsPage() {
    // One row for each colour, holding large, small and round buttons, normal and pressed. Rows
    // start at 7.6 and go down by 3.05, so the next is at 4.55.
    ui::Canvas& canvas = StagePage();
    constexpr float kRowGap = 3.05f;
    float y = 7.6f;
    for (const std::string_view colour : scenes::kButtonColours) {
        const std::array<std::pair<std::string, Vec2>, 6> row{{
            {fmt::format("{}_btn", colour), {2.4f, 1.4f}},
            {fmt::format("{}_btn_pressed", colour), {2.4f, 1.4f}},
            {fmt::format("small_{}_btn", colour), {1.55f, 0.95f}},
            {fmt::format("small_{}_btn_pressed", colour), {1.55f, 0.95f}},
            {fmt::format("round_{}_btn", colour), {1.2f, 1.2f}},
            {fmt::format("round_{}_btn_pressed", colour), {1.2f, 1.2f}},
        }};
        // x is the left edge of the next button, while Art wants a centre, hence the added half
        // width. The first is centred at -4.6 and the next begins at -3.15; the six with their
        // gaps end at 5.75, which keeps the row nearly centred.
        float x = -5.8f;
        for (const auto& [name, size] : row) {
            Art(canvas, name, size, Anchor::Center, {x + size.x / 2, y});
            x += size.x + 0.25f;
        }
        // The numbered field repeats the single colour argument three times.
        Caption(canvas, fmt::format("{0}_btn, small_{0}_btn, round_{0}_btn, each _pressed", colour),
                {11.5f, 0.5f}, Anchor::Center, {0, y - 1.05f}, 0.32f);
        y -= kRowGap;
    }
}

// Measures of a grid page in canvas units. Cell is the distance between neighbouring centres and
// Top the height of the first row's centre, so Box has to stay smaller than Cell to leave room for
// the caption.
struct Grid {
    int Columns;
    Vec2 Cell;
    Vec2 Box;  // the most a sprite may take of its cell
    float Top;
};

// Shows the sprites of one kind in table order, skipping the first matches and stopping at count.
// With the defaults the page takes up to 99 of them.
void GridPage(InterfaceSprite::Kind kind, const Grid& grid, std::size_t first = 0,
              std::size_t count = 99) {
    ui::Canvas& canvas = StagePage();
    std::size_t index = 0;
    std::size_t shown = 0;
    for (const InterfaceSprite& sprite : scenes::kInterfaceSprites) {
        if (sprite.Group != kind) continue;
        // The index counts every match it tests, shown or not, while shown counts only those
        // placed. With first 2 and count 3, matches 2, 3 and 4 appear, and they fill the grid from
        // its first cell.
        if (index++ < first || shown >= count) continue;
        const int column = int(shown % std::size_t(grid.Columns));
        const int row = int(shown / std::size_t(grid.Columns));
        ++shown;
        // Centres the columns around zero: four columns 3 apart stand at -4.5, -1.5, 1.5 and 4.5.
        // Rows go downwards from Top, so with a row height of 2.45 and a Top of 8.6 the sixth
        // sprite is at (-1.5, 6.15).
        const Vec2 cell{(float(column) - float(grid.Columns - 1) / 2) * grid.Cell.x,
                        grid.Top - float(row) * grid.Cell.y};
        if (kind == InterfaceSprite::Kind::Glyph) {
            // Glyphs are shown on buttons, as the screens use them. The count has already been
            // raised, so the first glyph gets green, and the six colours then repeat.
            constexpr std::array kColours{"blue", "green", "orange", "pink", "purple", "red"};
            RoundButton(canvas, kColours[shown % kColours.size()], sprite.Name, grid.Box.y,
                        cell + Vec2{0, 0.25f});
        } else {
            Fitted(canvas, sprite.Name, grid.Box, cell + Vec2{0, 0.25f});
        }
        // The sprite is raised by a quarter unit and the caption lowered past half the box, so the
        // two do not overlap even when the sprite fills its box.
        Caption(canvas, sprite.Name, {grid.Cell.x - 0.1f, 0.45f}, Anchor::Center,
                cell - Vec2{0, grid.Box.y / 2 + 0.15f});
    }
}

// Shows the art used during a run, one group at a time, with partly filled gauges so that the
// empty and full pieces can be judged together.
void RunPage() {
    ui::Canvas& canvas = StagePage();
    float y = 8.4f;
    for (const char* level : {"boost1", "boost2", "boost3"}) {
        Art(canvas, level, {7.8f, 1.12f}, Anchor::Center, {0, y});
        Caption(canvas, level, {3, 0.45f}, Anchor::Center, {0, y - 0.85f});
        y -= 1.9f;
    }
    // The arrow belongs just above the third bar, whose centre is at 4.6; 0.95 is the same
    // distance as on the run screen.
    Art(canvas, "boost_arrow", {0.8f, 0.8f}, Anchor::Center, {2.55f, 4.6f + 0.95f});
    Caption(canvas, "boost_arrow", {2.5f, 0.45f}, Anchor::Center, {4.6f, 5.55f});
    const std::array<std::pair<const char*, Vec2>, 3> digits{
        {{"3", {-4.2f, 1.4f}}, {"2", {-1.7f, 1.4f}}, {"1", {0.8f, 1.4f}}}};
    for (const auto& [digit, at] : digits) {
        Art(canvas, digit, NativeSize(digit), Anchor::Center, at);
        Caption(canvas, fmt::format("\"{}\"", digit), {2, 0.45f}, Anchor::Center,
                at - Vec2{0, 1.5f});
    }
    Art(canvas, "tut_arrow", NativeSize("tut_arrow"), Anchor::Center, {3.7f, 1.4f});
    Caption(canvas, "tut_arrow", {2.5f, 0.45f}, Anchor::Center, {3.7f, -0.1f});
    Art(canvas, "sprint_back", NativeSize("sprint_back"), Anchor::Center, {-5.0f, -5.2f});
    // Laid over its back at the same place and size, then clipped to 60% of its height. Clipping
    // hides part of the picture, where a smaller size would squash it.
    ui::Sprite& fill =
        Art(canvas, "sprint_fill", NativeSize("sprint_fill"), Anchor::Center, {-5.0f, -5.2f});
    fill.SetClipRect({{0, 0}, {1, 0.6f}});
    Caption(canvas, "sprint_back, _fill", {2.6f, 0.45f}, Anchor::Center, {-4.6f, -7.3f});
    // Five of the eight pips are lit. Both kinds take the size of power_on, so lit and unlit ones
    // line up.
    for (int i = 0; i < 8; ++i) {
        Art(canvas, i < 5 ? "power_on" : "power_off", NativeSize("power_on"), Anchor::Center,
            {-2.4f + 0.36f * float(i), -3.2f});
    }
    Art(canvas, "store_powerMagnet", {0.9f, 0.9f}, Anchor::Center, {-3.3f, -3.2f});
    Caption(canvas, "power_on, power_off", {3.5f, 0.45f}, Anchor::Center, {-1.4f, -3.95f});
    Art(canvas, "tap_hint", NativeSize("tap_hint"), Anchor::Center, {3.8f, -3.3f});
    Caption(canvas, "tap_hint", {2.5f, 0.45f}, Anchor::Center, {3.8f, -4.6f});
    // Three layers share one centre: the filling, then the face, then the hand.
    ui::Sprite& clock =
        Art(canvas, "clock_fill", NativeSize("clock_fill"), Anchor::Center, {0, -6.6f});
    clock.SetFill(ui::Sprite::Fill::Radial, 0.62f);
    Art(canvas, "clock_face", NativeSize("clock_face"), Anchor::Center, {0, -6.6f});
    ui::Sprite& hand =
        Art(canvas, "clock_hand", NativeSize("clock_hand"), Anchor::Center, {0, -6.6f});
    // A negative angle turns clockwise; 0.62 of a circle is 223.2 degrees.
    hand.GetTransform().SetLocalEulerAngles({0, 0, -360 * 0.62f});  // at the filling's edge
    Caption(canvas, "clock_face, _fill, _hand", {4, 0.45f}, Anchor::Center, {2.7f, -8.1f});
}

// -- the screens -------------------------------------------------------------------------------

// The coin and gem counters of the top bar.
void TopBar(ui::Parent parent) {
    // The sign gives both the place and the content: -1 puts coins at x = -3, and 1 puts gems at x
    // = 3.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 at{side * 3.0f, 9.0f};
        ui::Sprite& counter = Art(parent, "counter", {5.0f, 1.0f}, Anchor::Center, at);
        // The icon and the plus button hang slightly over the ends of the pill, hence their
        // outward offsets.
        Art(counter, side < 0 ? "coin" : "gem", {1.05f, 1.05f}, Anchor::Left, {-0.2f, 0.04f});
        ui::Label(counter, "Count", side < 0 ? "12,480" : "35",
                  Style("Fonts/Display", 0.62f, kPlum, 0.0f), {3, 0.8f}, Anchor::Center,
                  {-0.05f, 0.02f})
            .SetColor(kPlum);
        Art(counter, "plus_btn", {0.85f, 0.85f}, Anchor::Right, {0.15f, 0.04f});
    }
}

// The logo is a picture of its own, not an atlas sprite, so it goes through Image where most
// elements here use Art.
void TitleScreen() {
    ui::Canvas& canvas = StagePage();
    TopBar(canvas);
    ui::Image(canvas, "Logo", "UI/Logo", {10.4f, 5.3f}, Anchor::Center, {0, 5.0f});
    // Given no text, because the words have to move right by 0.55 to leave space for the icon;
    // both are added as children and follow the button.
    ui::Sprite& play = Button(canvas, "green_btn", {6.4f, 2.1f}, {0, -4.6f});
    Art(play, "icon_play", {1.25f, 1.25f}, Anchor::Left, {0.55f, 0.06f});
    Title(play, "Play!", {4, 1.5f}, kLeaf, 1.25f, {0.55f, 0.06f});
    constexpr std::array<std::pair<const char*, const char*>, 5> bar{{
        {"purple", "icon_options"},
        {"orange", "icon_missions"},
        {"pink", "icon_pets"},
        {"blue", "icon_shop"},
        {"red", "icon_wheel"},
    }};
    // The five buttons stand 2.2 apart from -4.4 to 4.4. The shop button, index 3, is drawn
    // pressed so that the bar shows both states.
    for (std::size_t i = 0; i < bar.size(); ++i)
        RoundButton(canvas, bar[i].first, bar[i].second, 1.8f, {-4.4f + 2.2f * float(i), -7.9f},
                    i == 3);
}

// One upgrade in the shop: icon, name, five level marks and a button with the price. The parts are
// children of the row, so only y has to change from one row to the next.
void ShopRow(ui::Parent parent, float y, std::string_view icon, std::string_view title, int level,
             std::string_view price) {
    ui::Sprite& row = Art(parent, "panel_row", {9.6f, 2.3f}, Anchor::Center, {0, y});
    Art(row, icon, {1.5f, 1.5f}, Anchor::Left, {0.25f, 0.05f});
    ui::Label(row, "Title", title, Style("Fonts/Display", 0.55f, kPlum, 0.0f), {4, 0.7f},
              Anchor::Left, {1.9f, 0.45f})
        .SetColor(kPlum);
    // The first marks up to level are lit: level 3 lights indices 0, 1 and 2, and level 0 lights
    // none.
    for (int i = 0; i < 5; ++i)
        Art(row, i < level ? "level_on" : "level_off", {0.4f, 0.55f}, Anchor::Left,
            {1.95f + 0.5f * float(i), -0.35f});
    if (price.empty()) {  // the upgrade is complete
        Art(row, "tick", {1.2f, 1.2f}, Anchor::Center, {3.0f, 0.0f});
        return;
    }
    // The coin takes the left of the button, so the price is shifted right by 0.35.
    ui::Sprite& buy = Button(row, "small_green_btn", {2.7f, 1.2f}, {3.0f, 0.0f});
    Art(buy, "coin", {0.75f, 0.75f}, Anchor::Left, {0.2f, 0.05f});
    Title(buy, price, {1.6f, 0.8f}, kLeaf, 0.6f, {0.35f, 0.05f});
}

void ShopScreen() {
    ui::Canvas& canvas = StagePage();
    TopBar(canvas);
    // The panel is 14 high around -0.4, so its top edge is at 6.6, exactly where the ribbon is
    // centred; the ribbon therefore straddles the edge.
    Art(canvas, "panel", {10.8f, 14.0f}, Anchor::Center, {0, -0.4f});
    ui::Sprite& ribbon = Art(canvas, "ribbon_pink", {8.0f, 1.75f}, Anchor::Center, {0, 6.6f});
    Title(ribbon, "Shop", {4, 1.0f}, {0.55f, 0.1f, 0.33f, 1}, 0.95f, {0, 0.15f});
    // Rows are 2.5 apart and 2.3 high, leaving 0.2 between them. The four levels and the missing
    // price show a partly bought, a barely started, a complete and an untouched upgrade.
    ShopRow(canvas, 4.3f, "store_powerMagnet", "MAGNET", 3, "1500");
    ShopRow(canvas, 1.8f, "spring", "Double Jump", 1, "500");
    ShopRow(canvas, -0.7f, "x2", "Score Boost", 5, {});
    ShopRow(canvas, -3.2f, "shield", "RAINBOW", 0, "300");
    RoundButton(canvas, "purple", "arrow_down", 1.2f, {0, -5.3f});
    RoundButton(canvas, "blue", "icon_home", 1.8f, {-4.3f, -8.0f});
    RoundButton(canvas, "pink", "icon_pets", 1.8f, {-2.1f, -8.0f});
    ui::Sprite& gift = Button(canvas, "orange_btn", {4.6f, 1.8f}, {2.9f, -8.0f});
    Art(gift, "icon_gift", {1.1f, 1.1f}, Anchor::Left, {0.4f, 0.05f});
    Title(gift, "750", {2, 1}, kOrangeRim, 0.85f, {0.7f, 0.05f});
}

// Imitates the display during a run. A flat band of road colour stands in for the track, so the
// counters can be judged against something like their real background.
void RunScreen() {
    ui::Canvas& canvas = StagePage();
    ui::Sprite& road = ui::Image(canvas, "Road", "", {0, 12}, Anchor::StretchBottom);
    road.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    road.SetColor(kRoad);
    ui::Sprite& score = Art(canvas, "hud_pill", {4.4f, 1.05f}, Anchor::Center, {-3.4f, 9.1f});
    Title(score, "12,345", {3.4f, 0.8f}, kPlum, 0.7f);
    ui::Sprite& coins = Art(canvas, "hud_pill", {3.4f, 1.05f}, Anchor::Center, {2.2f, 9.1f});
    Art(coins, "coin", {1.0f, 1.0f}, Anchor::Left, {-0.15f, 0});
    Title(coins, "230", {2, 0.8f}, kPlum, 0.7f, {0.35f, 0});
    RoundButton(canvas, "blue", "icon_pause", 1.35f, {5.1f, 9.05f});
    // The count is a child of the shield, set at its lower right so the picture stays visible.
    ui::Sprite& shields = Art(canvas, "shield", {1.1f, 1.1f}, Anchor::Center, {-5.1f, 7.5f});
    Title(shields, "2", {1, 0.7f}, kPlum, 0.6f, {0.55f, -0.35f});
    // Stretched to 0.5 by 3 instead of the native size; back and fill need equal measures, or the
    // clipped fill would not match its frame.
    Art(canvas, "sprint_back", {0.5f, 3.0f}, Anchor::Center, {-5.45f, 4.6f});
    Art(canvas, "sprint_fill", {0.5f, 3.0f}, Anchor::Center, {-5.45f, 4.6f})
        .SetClipRect({{0, 0}, {1, 0.45f}});
    // Each entry holds an icon and how many of its eight pips are lit. The second bar is 1.05
    // below the first, at 6.35.
    const std::array<std::pair<const char*, int>, 2> bars{{{"store_powerMagnet", 6}, {"x2", 3}}};
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float y = 7.4f - 1.05f * float(b);
        Art(canvas, bars[b].first, {0.85f, 0.85f}, Anchor::Center, {2.0f, y});
        for (int i = 0; i < 8; ++i)
            Art(canvas, i < bars[b].second ? "power_on" : "power_off", {0.3f, 0.44f},
                Anchor::Center, {2.7f + 0.36f * float(i), y});
    }
    Art(canvas, "boost2", {7.8f, 1.12f}, Anchor::Center, {0, -8.6f});
    Art(canvas, "boost_arrow", {0.8f, 0.8f}, Anchor::Center, {0, -7.65f});
    Art(canvas, "3", NativeSize("3") * 1.2f, Anchor::Center, {0, 2.0f});
    // The arrow has one picture only; turning it by 90 degrees, counter-clockwise, gives another
    // swipe direction.
    Art(canvas, "tut_arrow", NativeSize("tut_arrow"), Anchor::Center, {-3.5f, -3.4f})
        .GetTransform()
        .SetLocalEulerAngles({0, 0, 90});
    ui::Sprite& notice = Art(canvas, "panel_notice", {10, 2.0f}, Anchor::Center, {0, 6.0f});
    ui::Label(notice, "Title", "Mission Complete", Style("Fonts/Display", 0.6f, kPlum, 0.1f),
              {8, 0.7f}, Anchor::Center, {0, 0.35f});
    ui::Label(notice, "Text", "Collect 890 coins to get a saddle",
              Style("Fonts/Body", 0.42f, kPlum, 0.12f), {8.5f, 0.6f}, Anchor::Center, {0, -0.35f});
}

void ReviveScreen() {
    // The sky takes the road's colour, to look like a run that has stopped behind the dialog.
    ui::Canvas& canvas = StagePage({0.93f, 0.78f, 0.56f, 1});
    // A plain sprite over the whole screen, dark at 55% opacity. It is made before the panel so
    // that it darkens the background and not the dialog.
    ui::Sprite& dim = ui::Image(canvas, "Dim", "", Vec2{0}, Anchor::Fill);
    dim.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    dim.SetColor(kDim);
    Art(canvas, "panel", {9.6f, 10.5f}, Anchor::Center, {0, 0.2f});
    ui::Sprite& ribbon = Art(canvas, "ribbon_blue", {8.4f, 1.75f}, Anchor::Center, {0, 5.2f});
    Title(ribbon, "Save Me?", {5, 1.0f}, {0.1f, 0.3f, 0.6f, 1}, 0.9f, {0, 0.15f});
    // The filling is 3.3 wide and the face 4.1, so the coloured part stays inside the rim. The
    // hand below is turned by the same fraction, 0.7 of a circle or 252 degrees clockwise, and the
    // two must change together.
    Art(canvas, "clock_fill", {3.3f, 3.3f}, Anchor::Center, {0, 1.6f})
        .SetFill(ui::Sprite::Fill::Radial, 0.7f);
    Art(canvas, "clock_face", {4.1f, 4.1f}, Anchor::Center, {0, 1.6f});
    Art(canvas, "clock_hand", {0.68f, 3.4f}, Anchor::Center, {0, 1.6f})
        .GetTransform()
        .SetLocalEulerAngles({0, 0, -360 * 0.7f});
    ui::Sprite& gems = Button(canvas, "pink_btn", {6.2f, 1.9f}, {0, -2.0f});
    Art(gems, "gem", {1.2f, 1.2f}, Anchor::Left, {0.5f, 0.05f});
    Title(gems, "2", {2, 1.2f}, {0.5f, 0.08f, 0.3f, 1}, 1.1f, {0.4f, 0.05f});
    // Drawn pressed, beside the gem button in its normal state. Its icon and title sit at height 0
    // where the other's are at 0.05, following the lowered face.
    ui::Sprite& video = Button(canvas, "green_btn_pressed", {6.2f, 1.9f}, {0, -4.2f});
    Art(video, "icon_video", {1.2f, 1.2f}, Anchor::Left, {0.5f, 0.0f});
    Title(video, "Free", {3, 1.2f}, kLeaf, 1.0f, {0.4f, 0.0f});
    RoundButton(canvas, "red", "icon_close", 1.5f, {4.3f, 5.6f});
}

// The prizes are children of the wheel, so turning the wheel would carry them along, while the hub
// and pointer belong to the canvas and would stay still.
void WheelScreen() {
    ui::Canvas& canvas = StagePage();
    Art(canvas, "starburst", {13, 13}, Anchor::Center, {0, 1.5f});
    ui::Sprite& wheel =
        ui::Image(canvas, "Wheel", "UI/Wheel", {9.6f, 9.6f}, Anchor::Center, {0, 1.0f});
    // The segments counter-clockwise from the top, each with a prize, as the wheel paints them.
    constexpr std::array kPrizes{"prize_coins", "prize_gems", "prize_shield", "prize_superBoost",
                                 "prize_coins", "prize_gems", "prize_coins",  "prize_gems"};
    // Matched to the prizes by index, so the two arrays need the same length and order.
    constexpr std::array kLabels{"x500!", "x3!", "x1!", "x1!", "x5000!", "x5!", "x100!", "x50!"};
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        // Segments span 45 degrees, and the extra 22.5 aims at the middle of one. Angles are
        // measured from straight up: the first prize is at about (-1.22, 2.96) from the centre,
        // left of the top, and the third, at 112.5 degrees, is at (-2.96, -1.22).
        const float angle = glm::radians(22.5f + 45.0f * float(i));
        const Vec2 along{-std::sin(angle), std::cos(angle)};
        ui::Sprite& prize = Art(wheel, kPrizes[i], {1.3f, 1.3f}, Anchor::Center, along * 3.2f);
        // Turned by the same angle, so its top points outwards. The label is a child and turns
        // too, which puts it on the side towards the hub.
        prize.GetTransform().SetLocalEulerAngles({0, 0, glm::degrees(angle)});
        Title(prize, kLabels[i], {1.6f, 0.6f}, kPlum, 0.5f, {0, -0.95f});
    }
    Art(canvas, "wheel_hub", {1.7f, 1.7f}, Anchor::Center, {0, 1.0f});
    // The wheel's top edge is at 1.0 + 4.8 = 5.8, so the pointer is centred on the rim.
    Art(canvas, "wheel_pointer", {1.15f, 1.55f}, Anchor::Center, {0, 5.8f});
    ui::Sprite& spin = Button(canvas, "green_btn", {6.0f, 1.9f}, {0, -5.8f});
    Art(spin, "icon_video", {1.1f, 1.1f}, Anchor::Left, {0.45f, 0.04f});
    Title(spin, "Spin!", {3, 1.2f}, kLeaf, 1.0f, {0.4f, 0.04f});
    RoundButton(canvas, "blue", "icon_home", 1.7f, {-4.4f, -8.3f});
}

// Puts a question box and a row of daily reward cards on one page, as neither fills a screen
// alone.
void MessageScreen() {
    ui::Canvas& canvas = StagePage();
    ui::Sprite& dim = ui::Image(canvas, "Dim", "", Vec2{0}, Anchor::Fill);
    dim.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    dim.SetColor(kDim);
    ui::Sprite& box = Art(canvas, "panel", {9.4f, 6.4f}, Anchor::Center, {0, 0.5f});
    // This text wraps at its size inside the box, where the other labels keep to one line and
    // shrink; that is why it does not use Style.
    ui::Label(
        box, "Text", "Are you sure you want to quit?",
        {.Typeface = ui::Font::Load("Fonts/Display"), .Size = 0.75f, .Color = kPlum, .Wrap = true},
        {7.6f, 2.6f}, Anchor::Center, {0, 0.9f});
    // Places are relative to the box, whose centre is at 0.5, so the buttons stand at -1.1 on the
    // page.
    Button(box, "green_btn", {3.6f, 1.5f}, {-2.0f, -1.6f}, "Yes");
    Button(box, "red_btn", {3.6f, 1.5f}, {2.0f, -1.6f}, "No", {0.45f, 0.06f, 0.06f, 1});
    // The cards stand about 2.55 apart. The first uses the selected frame to mark today's reward,
    // and the last has only a lock over it.
    ui::Sprite& day = Art(canvas, "card_selected", {2.4f, 2.6f}, Anchor::Center, {-3.6f, -5.6f});
    Art(day, "reward_coins3", {2.0f, 1.6f}, Anchor::Center, {0, 0.25f});
    Title(day, "TODAY", {2, 0.6f}, {0.6f, 0.35f, 0.0f, 1}, 0.45f, {0, -0.85f});
    ui::Sprite& next = Art(canvas, "card", {2.4f, 2.6f}, Anchor::Center, {-1.05f, -5.6f});
    Art(next, "reward_coins4", {2.0f, 1.6f}, Anchor::Center, {0, 0.25f});
    Title(next, "DAY 4", {2, 0.6f}, kPlum, 0.45f, {0, -0.85f});
    ui::Sprite& last = Art(canvas, "card", {2.4f, 2.6f}, Anchor::Center, {1.5f, -5.6f});
    Art(last, "gift_box_mega", {1.8f, 1.8f}, Anchor::Center, {0, 0.2f});
    Title(last, "DAY 5", {2, 0.6f}, kPlum, 0.45f, {0, -0.85f});
    // The stamp and the later marks are placed on the canvas, in page coordinates, so moving a
    // card means moving its mark as well.
    Art(canvas, "tick_stamp", {1.3f, 1.3f}, Anchor::Center, {-2.75f, -4.55f});
    Art(canvas, "card", {2.2f, 2.6f}, Anchor::Center, {4.1f, -5.6f});
    Art(canvas, "lock", {1.2f, 1.2f}, Anchor::Center, {4.1f, -5.5f});
    Art(canvas, "badge_new", {0.9f, 0.9f}, Anchor::Center, {4.9f, -4.5f});
}

}  // namespace

// Each entry is a label and a function that runs only when the shot is staged, so building this
// list loads nothing. The grids differ because the kinds do: frames are wide and get three
// columns, glyphs are small and get four.
std::vector<Shot> InterfaceSpriteShots() {
    using Kind = InterfaceSprite::Kind;
    return {
        {"buttons", ButtonsPage},
        {"frames",
         [] {
             // The four values are columns, cell, box and top: cells are 4 by 2.9, and a frame may
             // fill 3.4 by 1.7 of one.
             GridPage(Kind::Frame, {3, {4, 2.9f}, {3.4f, 1.7f}, 8.6f});
         }},
        {"glyphs",
         [] {
             GridPage(Kind::Glyph, {4, {3, 2.45f}, {1.7f, 1.6f}, 8.6f});
         }},
        {"things",
         [] {
             GridPage(Kind::Thing, {4, {3, 3.1f}, {1.8f, 1.8f}, 8.2f});
         }},
        {"run", RunPage},
        {"rewards",
         [] {
             // Cells 3.5 high leave a reward up to 2.4 units and still keep the caption clear of
             // the next row.
             GridPage(Kind::Reward, {3, {4, 3.5f}, {2.8f, 2.4f}, 7.8f});
         }},
    };
}

// The shots keep the default half second of play before the picture is taken.
std::vector<Shot> InterfaceScreenShots() {
    return {
        {"title", TitleScreen},   {"shop", ShopScreen},   {"run", RunScreen},
        {"revive", ReviveScreen}, {"wheel", WheelScreen}, {"message and days", MessageScreen},
    };
}

// The size in the labels is only text; the pixels come from the layout of the sheet these shots
// are put on, and the two have to agree.
std::vector<Shot> InterfaceLargeShots() {
    return {{"title at 1080 x 1920", TitleScreen}, {"shop at 1080 x 1920", ShopScreen}};
}

}  // namespace tools
