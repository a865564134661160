#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "scenes/InterfaceKit.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui
class IMenu;
class MenuTopBar;

// What the store and reward screens' layouts add to the interface's kit: the screen's holder and
// its sliding card, the card with a ribbon, and a button's picture.
namespace scenes::store {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;
using kit::Art;
using kit::BodyStyle;
using kit::ButtonLook;
using kit::Count;
using kit::DisplayStyle;
using kit::kDim;
using kit::kPlum;
using kit::kWhite;
using kit::LabelOf;
using kit::OutlineFor;
using kit::PillButton;
using kit::RoundButton;
using kit::ScreenWash;
using kit::SmallPillButton;
using ui::Anchor;
using ui::Parent;

// A card with a ribbon carrying the screen's title across its top edge.
ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Vec2 at, std::string_view ribbon,
                 std::string_view title);
// The panel that slides with the screen, over its whole design area, with a ribbon card on it;
// the screen's field for its sliding panel is set to it.
ui::Sprite& MainCard(IMenu& screen, engine::Handle<engine::GameObject>& mainPanel, Vec2 size,
                     Vec2 at, std::string_view ribbon, std::string_view title);
// A price label that the store's screens move beside an icon, and back to the middle: the
// button's label, re-anchored at the button's middle in a box of that size.
ui::Text& PriceLabel(const ui::Button& button, Vec2 size);
// The picture on a button the kit made (its glyph, or a thing in full colour).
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
