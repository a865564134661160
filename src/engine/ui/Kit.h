#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Blocker;
class Canvas;
class Sprite;
class Text;
struct TextStyle;

// Where a built piece goes: any object, or the object of any component (an element, a sprite).
struct Parent {
    Transform& Place;
    Parent(Transform& place) : Place(place) {}
    Parent(GameObject& object) : Place(object.GetTransform()) {}
    Parent(const Component& component) : Place(component.GetTransform()) {}
};

// A canvas on a new root object, following the game's screen or drawing for a set size.
Canvas& MakeCanvas(std::string name, std::optional<glm::ivec2> screenPixels = std::nullopt);

// A child element of that size at an anchor of its parent, moved by `offset`.
RectTransform& Element(Parent parent, std::string name, Vec2 size, Anchor anchor = Anchor::Center,
                       Vec2 offset = Vec2{0});
// An element showing a sprite: the atlas sprite or texture resource `sprite`, or a plain panel of
// its colour when that is empty.
Sprite& Image(Parent parent, std::string name, std::string_view sprite, Vec2 size,
              Anchor anchor = Anchor::Center, Vec2 offset = Vec2{0});
// An element showing text in a style.
Text& Label(Parent parent, std::string name, std::string_view text, const TextStyle& style,
            Vec2 size, Anchor anchor = Anchor::Center, Vec2 offset = Vec2{0});
// A blocker over the whole screen, for behind a pop-up.
Blocker& ScreenBlocker(Parent parent, std::string name = "Blocker");

}  // namespace engine::ui
