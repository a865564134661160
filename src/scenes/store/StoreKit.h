#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui
class IMenu;
class MenuTopBar;

// The pieces the store and reward screens are laid out from: the interface atlas's cards,
// ribbons and buttons, and the game's two faces of text. Sizes and places are interface units.
namespace scenes::store {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;
using ui::Anchor;
using ui::Parent;

inline constexpr Vec4 kPlum{0.23f, 0.11f, 0.36f, 1};  // text on the pale cards
inline constexpr Vec4 kWhite{1, 1, 1, 1};
inline constexpr Vec4 kDim{0.17f, 0.08f, 0.27f, 0.6f};  // behind pop-ups

// The outline that reads on a button or ribbon of that colour.
Vec4 OutlineFor(std::string_view colour);

// Dosis ExtraBold for buttons, prices and titles; Quicksand Bold for small text. Both shrink
// to fit their box.
ui::TextStyle DisplayStyle(float em, Vec4 outline = kPlum, float outlineWidth = 0.1f);
ui::TextStyle BodyStyle(float em, Vec4 colour = kPlum, bool wrap = false);

// An atlas sprite; a sliced pill or ribbon keeps its ends round at the height it is shown.
ui::Sprite& Art(Parent parent, std::string name, std::string_view sprite, Vec2 size,
                Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// A plain panel of one colour over the true screen.
ui::Sprite& Wash(Parent parent, std::string name, Vec4 colour);
ui::Text& Words(Parent parent, std::string name, std::string_view text, const ui::TextStyle& style,
                Vec2 size, Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// Plum display text without an outline, for titles and counts on the pale cards.
ui::Text& CardTitle(Parent parent, std::string name, std::string_view text, Vec2 size, float em,
                    Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});

// A card with a ribbon carrying the screen's title across its top edge.
ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Vec2 at, std::string_view ribbon,
                 std::string_view title);

// The panel that slides with the screen, over its whole design area, with a card on it; the
// screen's field for its sliding panel is set to it.
ui::Sprite& MainCard(IMenu& screen, engine::Handle<engine::GameObject>& mainPanel, Vec2 size,
                     Vec2 at, std::string_view ribbon, std::string_view title);

// Buttons: the face, its pressed twin while a finger holds it, and the click sound. The shape is
// "{}_btn", "small_{}_btn" or "round_{}_btn" in one of the art's colours.
struct Look {
    std::string_view Colour = "green";
    std::string_view Glyph;  // a white icon: alone in the middle, or at the left of a label
    std::string_view Thing;  // a full-colour picture at the left instead of a glyph ("coin")
    std::string_view Label;
};
ui::Button& Pill(Parent parent, std::string name, const Look& look, Vec2 size,
                 Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
ui::Button& SmallPill(Parent parent, std::string name, const Look& look, Vec2 size,
                      Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
ui::Button& Round(Parent parent, std::string name, std::string_view colour, std::string_view glyph,
                  float size, Anchor anchor = Anchor::Center, Vec2 at = Vec2{0});
// The label and the picture of a button the kit made.
ui::Text* LabelOf(const ui::Button& button);
ui::Sprite* PictureOf(const ui::Button& button);

// A screen's object under the interface's parent: the component, and its panel over the whole
// design area, hidden until the menu manager shows it. The screen uses the shared top bar.
template <class Screen>
Screen& AddScreen(Parent parent, std::string name, MenuTopBar* topBar);
// The screen's panel, marked so that the menu manager hides it when the scene wakes.
engine::GameObject& AddPanel(IMenu& screen, MenuTopBar* topBar);
// The advert marker and the frame that makes room for the bottom banner.
void AddBannerRoom(IMenu& screen);

template <class Screen>
Screen& AddScreen(Parent parent, std::string name, MenuTopBar* topBar) {
    engine::GameObject& holder = engine::GameObject::Create(std::move(name), &parent.Place);
    Screen& screen = holder.AddComponent<Screen>();
    AddPanel(screen, topBar);
    return screen;
}

}  // namespace scenes::store
