#include "scenes/screens/ScreenParts.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"

namespace scenes::parts {

void AdvertPlace(IMenu& screen) {
    kit::Parent panel{*screen.Panel};
    // The banner's frame lies along the screen's bottom edge; the banner sizes it when it shows.
    ui::RectTransform& frame = ui::Element(panel, "Banner", {12, 1}, ui::Anchor::Bottom);
    frame.SetFrame(ui::Frame::Screen);
    screen.Banner = &frame;
    // A flat tag that names the banner, standing on its top edge by its right end once the
    // banner has lifted it (the banner spans the design area's width, or all of a portrait
    // screen): lettered, so that no one takes it for a button.
    constexpr float kInset = 0.15f;
    ui::Sprite& tag = kit::Art(panel, "AdIcon", "hud_pill", kAdvertTag, ui::Anchor::Bottom,
                               {(ui::Canvas::kDesignWidth - kAdvertTag.x) / 2 - kInset, 0});
    tag.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    ui::Label(tag, "Word", "Ad", kit::BodyStyle(0.3f, kit::kWhite), {0.6f, 0.3f});
    screen.AdIcon = &tag.Owner();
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
