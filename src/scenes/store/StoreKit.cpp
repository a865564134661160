/*
 * Supplies the pieces that the store's layouts share: the screen's panel, the sliding card with
 * its ribbon, and access to a button's label and picture. AddPanel has to run before MainCard,
 * which hangs its sliding panel under the screen's Panel; AddScreen sees to that by calling it as
 * soon as the component exists.
 */
#include "scenes/store/StoreKit.h"

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/UIPanel.h"
#include "scenes/screens/ScreenParts.h"

namespace scenes::store {

namespace {

// The ribbon overhangs the card's top edge by this much, and leaves its corners free.
constexpr float kRibbonRise = 0.7f;
// A card 9.4 wide gets a ribbon of 7.9; one 11.4 wide would get 9.9 and is held to 8.4.
constexpr float kRibbonMargin = 1.5f;
constexpr float kRibbonWidest = 8.4f;

}  // namespace

ui::Sprite& Card(Parent parent, std::string name, Vec2 size, Vec2 at, std::string_view ribbon,
                 std::string_view title) {
    ui::Sprite& card = kit::Card(parent, std::move(name), size, Anchor::Center, at);
    // An empty title leaves the card bare, and the ribbon's colour is then ignored.
    if (!title.empty())
        kit::Ribbon(card, ribbon, title, std::min(size.x - kRibbonMargin, kRibbonWidest),
                    Anchor::Top, {0, kRibbonRise});
    return card;
}

ui::Sprite& MainCard(IMenu& screen, engine::Handle<engine::GameObject>& mainPanel, Vec2 size,
                     Vec2 at, std::string_view ribbon, std::string_view title) {
    ui::RectTransform& main = ui::Element(*screen.Panel, "MainPanel", {12, 20});
    mainPanel = &main.Owner();
    return Card(main, "Card", size, at, ribbon, title);
}

// The button must have a label, which is dereferenced unchecked.
ui::Text& PriceLabel(const ui::Button& button, Vec2 size) {
    ui::Text& label = *LabelOf(button);
    auto& element = *label.GetComponent<ui::RectTransform>();
    element.SetAnchor(Anchor::Center);
    element.SetPivot({0.5f, 0.5f});
    element.SetSize(size);
    // Only the sideways offset is cleared; the label keeps the height it had on the button.
    element.SetOffset({0, element.Offset().y});
    label.SetAlignment(ui::Align::Center, ui::VerticalAlign::Middle);
    return label;
}

// Null when the button has no "Glyph" child or that child has no sprite. The shop's rows
// dereference the result at once, so their buttons must be made with a picture.
ui::Sprite* PictureOf(const ui::Button& button) {
    engine::Transform* picture = button.GetTransform().Find("Glyph");
    return picture ? picture->Owner().GetComponent<ui::Sprite>() : nullptr;
}

engine::GameObject& AddPanel(IMenu& screen, MenuTopBar* topBar) {
    ui::RectTransform& panel = ui::Element(screen.Owner(), "Panel", {12, 20});
    panel.Owner().AddComponent<UIPanel>();
    screen.Panel = &panel.Owner();
    screen.topBar = topBar;
    return panel.Owner();
}

void AddBannerRoom(IMenu& screen) { parts::AdvertPlace(screen); }

}  // namespace scenes::store
