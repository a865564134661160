#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
class Button;
class Sprite;
class SpriteAtlas;
class Text;
class Toggle;
struct TextStyle;
}  // namespace engine::ui

// The small kit the screens' layouts are built from, so a builder reads like the picture it
// makes: cards, ribbons, pills and round buttons from the interface atlas, and the game's two
// faces of text. Sizes and places are in interface units.
namespace scenes::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;
using ui::Anchor;
using ui::Parent;

// The interface's colours: deep plum for text on the pale cards, and the outline of the text on
// each colour of button.
inline constexpr Vec4 kPlum{0.23f, 0.11f, 0.36f, 1};
inline constexpr Vec4 kWhite{1, 1, 1, 1};
inline constexpr Vec4 kGold{1, 0.83f, 0.25f, 1};
inline constexpr Vec4 kDim{0.17f, 0.08f, 0.27f, 0.55f};
inline constexpr Vec4 kLeaf{0.1f, 0.4f, 0.06f, 1};       // on green
inline constexpr Vec4 kNavy{0.1f, 0.3f, 0.6f, 1};        // on blue
inline constexpr Vec4 kRust{0.6f, 0.26f, 0.02f, 1};      // on orange
inline constexpr Vec4 kRaspberry{0.5f, 0.08f, 0.3f, 1};  // on pink
inline constexpr Vec4 kGrape{0.3f, 0.12f, 0.5f, 1};      // on purple
inline constexpr Vec4 kCherry{0.45f, 0.06f, 0.06f, 1};   // on red
// The sky behind the screens that come before the game's scene: the top of the play scene's.
inline constexpr Vec4 kSkyWash{0.55f, 0.8f, 1, 1};

// Nothing smaller takes a finger well; every button the kit makes is at least this big.
inline constexpr float kFingerSize = 1.5f;

std::shared_ptr<ui::SpriteAtlas> Atlas();

// Dosis ExtraBold: buttons, scores and titles. Quicksand Bold: small text. Both shrink to fit.
ui::TextStyle DisplayStyle(float em, Vec4 outline = kPlum, float outlineWidth = 0.1f);
ui::TextStyle BodyStyle(float em, Vec4 colour = kPlum);
// Reads both typefaces, which then draw their glyphs ahead of the text that will want them.
void LoadTypefaces();

// An atlas sprite. A sliced one whose ends are its full height (pills, ribbons) keeps its ends
// round at the height it is shown.
ui::Sprite& Art(Parent parent, std::string_view sprite, Vec2 size, Anchor anchor = Anchor::Center,
                Vec2 at = Vec2{0});
ui::Sprite& Art(Parent parent, std::string name, std::string_view sprite, Vec2 size,
                Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// The sprite at its own size.
ui::Sprite& NativeArt(Parent parent, std::string_view sprite, Anchor anchor = Anchor::Center,
                      Vec2 at = Vec2{0});
// A plain panel of one colour over the true screen, for dimming and flashes.
ui::Sprite& ScreenWash(Parent parent, std::string name, Vec4 colour);

// Big text in the display face, white with an outline.
ui::Text& Title(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                Vec4 outline = kPlum, Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// Small text in the body face, plum on the pale cards.
ui::Text& Caption(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                  Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// Text in the display face, plum and without outline, for counts on the pale cards.
ui::Text& Count(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});

// A screen's card, and the ribbon that carries its title across its top edge.
ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Anchor anchor = Anchor::Center,
                 Vec2 at = Vec2{0});
ui::Text& Ribbon(Parent parent, std::string_view colour, std::string_view title, float width,
                 Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});

// A button: its sprite with a pressed twin and the click sound. The colour is one of the art's
// ("green" for go, "red" for no).
struct ButtonLook {
    std::string_view Colour = "green";
    std::string_view Glyph;  // a white icon on the face, at the left when there is a label
    std::string_view Label;
};
ui::Button& PillButton(Parent parent, std::string name, const ButtonLook& look, Vec2 size,
                       Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
ui::Button& SmallPillButton(Parent parent, std::string name, const ButtonLook& look, Vec2 size,
                            Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
ui::Button& RoundButton(Parent parent, std::string name, std::string_view colour,
                        std::string_view glyph, float size, Anchor anchor = Anchor::Center,
                        Vec2 at = Vec2{0});
// The label text of a button the kit made, to change later.
ui::Text* LabelOf(const ui::Button& button);

// A switch that shows the on picture while on and the off one while off.
ui::Toggle& Switch(Parent parent, std::string name, Vec2 size, Anchor anchor = Anchor::Center,
                   Vec2 at = Vec2{0});

// The outline colour that reads on a button of that colour.
Vec4 OutlineFor(std::string_view colour);

}  // namespace scenes::kit
