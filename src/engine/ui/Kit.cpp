/*
 * Builds the common pieces of an interface in code. The element builder makes the child object,
 * puts it on the interface layer and lays it out; images, labels and blockers go through it first
 * and then add their own component to the same object.
 */
#include "engine/ui/Kit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"

namespace engine::ui {

Canvas& MakeCanvas(std::string name, std::optional<glm::ivec2> screenPixels) {
    GameObject& root = GameObject::Create(std::move(name));
    Canvas& canvas = root.AddComponent<Canvas>();
    if (screenPixels) canvas.SetScreenSize(*screenPixels);
    return canvas;
}

RectTransform& Element(Parent parent, std::string name, Vec2 size, Anchor anchor, Vec2 offset) {
    GameObject& object = GameObject::Create(std::move(name), &parent.Place);
    object.SetLayer(kLayer);
    auto& element = object.AddComponent<RectTransform>();
    // The anchor goes first because setting it also sets the pivot and clears the size along a
    // full stretch. The size given next then adds to the span: -1 wide on StretchTop under a 12
    // wide parent makes 11.
    element.SetAnchor(anchor);
    element.SetSize(size);
    element.SetOffset(offset);
    return element;
}

Sprite& Image(Parent parent, std::string name, std::string_view sprite, Vec2 size, Anchor anchor,
              Vec2 offset) {
    auto& image =
        Element(parent, std::move(name), size, anchor, offset).Owner().AddComponent<Sprite>();
    if (!sprite.empty()) image.SetSpriteName(std::string{sprite});
    return image;
}

Text& Label(Parent parent, std::string name, std::string_view text, const TextStyle& style,
            Vec2 size, Anchor anchor, Vec2 offset) {
    auto& label =
        Element(parent, std::move(name), size, anchor, offset).Owner().AddComponent<Text>();
    label.SetStyle(style);
    label.SetText(std::string{text});
    return label;
}

Blocker& ScreenBlocker(Parent parent, std::string name) {
    RectTransform& element = Element(parent, std::move(name), Vec2{0}, Anchor::Fill);
    // With a zero size and Fill anchors the element is exactly its frame, which under a canvas is
    // now the visible screen even inside a smaller parent element.
    element.SetFrame(Frame::Screen);
    return element.Owner().AddComponent<Blocker>();
}

}  // namespace engine::ui
