#include "scenes/screens/ScreenParts.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"

namespace scenes::parts {

void AdvertPlace(IMenu& screen) {
    kit::Parent panel{*screen.Panel};
    // The banner's frame lies along the bottom edge; the banner sizes it when it shows.
    ui::RectTransform& frame = ui::Element(panel, "Banner", {12, 1}, ui::Anchor::Bottom);
    screen.Banner = &frame;
    screen.AdIcon = &kit::Art(panel, "AdIcon", "ad_marker", {0.8f, 0.8f}, ui::Anchor::BottomRight,
                              {-0.2f, 0.2f})
                         .Owner();
}

ui::Text& WordLetters(kit::Parent parent, std::string name, float em, kit::Vec4 face) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent.Place);
    object.SetLayer(ui::kLayer);
    ui::Text& text = object.AddComponent<ui::Text>();
    ui::TextStyle style = kit::DisplayStyle(em, kit::kPlum, 0.1f);
    style.AutoShrink = false;
    style.Alignment = ui::Align::Left;
    text.SetStyle(style);
    text.SetColor(face);
    return text;
}

ui::Sprite& Shade(kit::Parent parent) {
    ui::Sprite& shade = kit::ScreenWash(parent, "Shade", kit::kDim);
    shade.Owner().AddComponent<ui::Blocker>();
    return shade;
}

}  // namespace scenes::parts
