#include "tour/TourChecks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"

namespace tools {
namespace {

namespace ui = engine::ui;
using engine::Vec2;

// A button may poke this far past the screen's edge, in interface units: the art's soft shadow.
constexpr float kEdgeSlack = 0.05f;
// The kit's smallest buttons are exactly a finger; rounding may shave a hair off.
constexpr float kFingerSlack = 0.01f;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->Owner().Name() + "/" + path;
    return path;
}

// Faded out to nothing, the button cannot be seen even though it takes touches.
bool Invisible(const ui::Button& button) {
    const auto* graphic = button.GetComponent<ui::Graphic>();
    return graphic && graphic->ShownColor().a <= 0.01f;
}

// A pop-up's shade puts what lies beneath it out of reach on purpose: a shade in front of the
// button covers that place.
bool UnderAShade(const ui::Canvas& canvas, const ui::Button& button, Vec2 middle) {
    const float depth = button.GetTransform().Position().z;
    for (const ui::Blocker* shade : engine::FindObjectsOfType<ui::Blocker>())
        if (shade->IsActiveAndEnabled() && shade->GetTransform().Position().z < depth &&
            shade->Contains(canvas, middle))
            return true;
    return false;
}

// Scrolled out of a list's window, the button is cut off with the rest of the list: it can be
// neither seen nor touched until the list brings it back.
bool ClippedAway(const ui::Canvas& canvas, const ui::Button& button, Vec2 middle) {
    for (const engine::Transform* t = button.GetTransform().Parent(); t; t = t->Parent()) {
        const auto* window = t->Owner().GetComponent<ui::RectTransform>();
        if (!window || !window->ClipsChildren()) continue;
        const std::array corners{window->LocalRect().Min, window->LocalRect().Max};
        Vec2 low{1e9f};
        Vec2 high{-1e9f};
        for (const Vec2 corner : corners) {
            const Vec2 at{
                canvas.GetTransform().InverseTransformPoint(t->TransformPoint({corner, 0}))};
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        if (middle.x < low.x || middle.x > high.x || middle.y < low.y || middle.y > high.y)
            return true;
    }
    return false;
}

}  // namespace

ui::Rect CanvasRect(const ui::Canvas& canvas, const engine::Component& item,
                    const ui::Rect& local) {
    const std::array corners{local.Min, Vec2{local.Max.x, local.Min.y}, local.Max,
                             Vec2{local.Min.x, local.Max.y}};
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
    for (const Vec2 corner : corners) {
        const Vec2 at{canvas.GetTransform().InverseTransformPoint(
            item.GetTransform().TransformPoint({corner, 0}))};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low, high};
}

std::vector<std::string> CheckButtons(const ui::Canvas& canvas) {
    std::vector<std::string> faults;
    const ui::Rect screen = canvas.ScreenRect();
    for (const ui::Button* button : engine::FindObjectsOfType<ui::Button>()) {
        const auto* element = button->GetComponent<ui::RectTransform>();
        if (!element || !button->IsActiveAndEnabled() || Invisible(*button)) continue;
        const std::string name = PathOf(button->Owner());
        const ui::Rect rect = CanvasRect(canvas, *button, element->LocalRect());
        if (ClippedAway(canvas, *button, (rect.Min + rect.Max) / 2.0f)) continue;
        const Vec2 size = rect.Max - rect.Min;
        if (rect.Min.x < screen.Min.x - kEdgeSlack || rect.Min.y < screen.Min.y - kEdgeSlack ||
            rect.Max.x > screen.Max.x + kEdgeSlack || rect.Max.y > screen.Max.y + kEdgeSlack)
            faults.push_back(fmt::format("{} is off the screen", name));
        if (std::min(size.x, size.y) < ui::Canvas::kMinTouchTarget - kFingerSlack)
            faults.push_back(
                fmt::format("{} is {:.2f} x {:.2f}, smaller than a finger", name, size.x, size.y));
        const Vec2 middle = (rect.Min + rect.Max) / 2.0f;
        const ui::Interactive* top = canvas.ItemAt(middle);
        if (top != button && !UnderAShade(canvas, *button, middle))
            faults.push_back(fmt::format("{} is covered by {}", name,
                                         top ? PathOf(top->Owner()) : std::string{"nothing"}));
    }
    return faults;
}

}  // namespace tools
