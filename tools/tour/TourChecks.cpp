#include "tour/TourChecks.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "platform/AdvertProvider.h"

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
bool ClippedAway(const ui::Canvas& canvas, const engine::Component& button, Vec2 middle) {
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

struct Seen {
    const ui::Button* Button;  // nullptr for a text
    std::string Name;
    ui::Rect Place;
};

// The buttons a player can see and reach: shown, not faded out, not scrolled out of a list.
std::vector<Seen> SeenButtons(const ui::Canvas& canvas) {
    std::vector<Seen> seen;
    for (const ui::Button* button : engine::FindObjectsOfType<ui::Button>()) {
        const auto* element = button->GetComponent<ui::RectTransform>();
        if (!element || !button->IsActiveAndEnabled() || Invisible(*button)) continue;
        const ui::Rect rect = CanvasRect(canvas, *button, element->LocalRect());
        if (ClippedAway(canvas, *button, (rect.Min + rect.Max) / 2.0f)) continue;
        seen.push_back({button, PathOf(button->Owner()), rect});
    }
    return seen;
}

// The texts a player can read: shown, with letters, not faded out, not scrolled away.
std::vector<Seen> SeenTexts(const ui::Canvas& canvas) {
    std::vector<Seen> seen;
    for (const ui::Text* text : engine::FindObjectsOfType<ui::Text>()) {
        const auto* element = text->GetComponent<ui::RectTransform>();
        if (!element || !text->IsActiveAndEnabled() || text->String().empty() ||
            text->ShownColor().a <= 0.01f || ui::Canvas::Of(text->Owner()) != &canvas)
            continue;
        const ui::Rect rect = CanvasRect(canvas, *text, element->LocalRect());
        const Vec2 middle = (rect.Min + rect.Max) / 2.0f;
        if (ClippedAway(canvas, *text, middle)) continue;
        seen.push_back({nullptr, PathOf(text->Owner()), rect});
    }
    return seen;
}

// How far two rectangles overlap on their narrower axis; 0 when they do not meet.
float Overlap(const ui::Rect& a, const ui::Rect& b) {
    const Vec2 low = glm::max(a.Min, b.Min);
    const Vec2 high = glm::min(a.Max, b.Max);
    return std::max(0.0f, std::min(high.x - low.x, high.y - low.y));
}

// What the advert network draws over the game when no full-screen advert covers it: the banner
// (its backdrop and its picture), in canvas units.
std::optional<ui::Rect> BannerPlace(const ui::Canvas& canvas) {
    platform::AdvertProvider& adverts = platform::AdvertProvider::Current();
    if (adverts.FullScreenShowing()) return std::nullopt;
    std::optional<ui::Rect> place;
    for (const platform::AdvertLayer& layer : adverts.Layers(canvas.ScreenSize())) {
        const ui::Rect rect{canvas.ScreenToCanvas(layer.Origin),
                            canvas.ScreenToCanvas(layer.Origin + layer.Size)};
        place =
            place ? ui::Rect{glm::min(place->Min, rect.Min), glm::max(place->Max, rect.Max)} : rect;
    }
    return place;
}

// One of the two lies under the other in the scene: a button on a card that is a button too.
bool Inside(const ui::Button& a, const ui::Button& b) {
    const auto under = [](const engine::Transform& child, const engine::Transform& parent) {
        for (const engine::Transform* t = child.Parent(); t; t = t->Parent())
            if (t == &parent) return true;
        return false;
    };
    return under(a.GetTransform(), b.GetTransform()) || under(b.GetTransform(), a.GetTransform());
}

// A line of text may brush the banner's edge with its empty margin.
constexpr float kCoverSlack = 0.1f;

}  // namespace

std::vector<std::string> CheckCovered(const ui::Canvas& canvas) {
    std::vector<std::string> faults;
    const std::vector<Seen> buttons = SeenButtons(canvas);
    std::vector<Seen> items = buttons;
    for (Seen& text : SeenTexts(canvas)) items.push_back(std::move(text));
    if (const auto banner = BannerPlace(canvas))
        for (const Seen& item : items)
            if (Overlap(item.Place, *banner) > kCoverSlack)
                faults.push_back(fmt::format("{} is hidden by the banner", item.Name));
    // Two buttons within reach laid over each other: the one beneath is partly hidden and partly
    // untouchable (a row lifted over the banner into the row above it). A pop-up over a screen
    // takes the touches at the middle of what it hides, which is out of reach on purpose.
    const auto reachable = [&](const Seen& button) {
        return canvas.ItemAt((button.Place.Min + button.Place.Max) / 2.0f) == button.Button;
    };
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (Overlap(buttons[i].Place, buttons[j].Place) > kCoverSlack &&
                !Inside(*buttons[i].Button, *buttons[j].Button) && reachable(buttons[i]) &&
                reachable(buttons[j]))
                faults.push_back(fmt::format("{} overlaps {} by {:.2f}", buttons[i].Name,
                                             buttons[j].Name,
                                             Overlap(buttons[i].Place, buttons[j].Place)));
    const ui::Rect screen = canvas.ScreenRect();
    for (const Seen& text : items) {
        if (text.Button) continue;  // buttons: CheckButtons
        const Vec2 middle = (text.Place.Min + text.Place.Max) / 2.0f;
        if (middle.x < screen.Min.x || middle.x > screen.Max.x || middle.y < screen.Min.y ||
            middle.y > screen.Max.y)
            faults.push_back(fmt::format("{} is off the screen", text.Name));
    }
    for (const IMenu* menu : engine::FindObjectsOfType<IMenu>()) {
        const engine::GameObject* marker = menu->AdIcon.Get();
        if (!marker || !marker->ActiveInHierarchy()) continue;
        const auto* element = marker->GetComponent<ui::RectTransform>();
        if (!element) continue;
        const ui::Rect place = CanvasRect(canvas, *element, element->LocalRect());
        for (const Seen& button : buttons)
            if (Overlap(button.Place, place) > 0)
                faults.push_back(fmt::format("{} is covered by the advert marker {}", button.Name,
                                             PathOf(*marker)));
    }
    return faults;
}

std::map<std::string, ui::Rect> ButtonPlaces(const ui::Canvas& canvas) {
    std::map<std::string, ui::Rect> places;
    for (const Seen& button : SeenButtons(canvas)) places[button.Name] = button.Place;
    return places;
}

std::vector<std::string> CompareButtonPlaces(const std::map<std::string, ui::Rect>& resized,
                                             const std::map<std::string, ui::Rect>& fresh) {
    // Farther off than this, in interface units, a finger aimed at the button's true place misses.
    constexpr float kPlaceSlack = 0.05f;
    std::vector<std::string> faults;
    for (const auto& [name, place] : resized) {
        const auto other = fresh.find(name);
        if (other == fresh.end()) {
            faults.push_back(fmt::format("{} shows after the resize only", name));
            continue;
        }
        const Vec2 off = glm::max(glm::abs(place.Min - other->second.Min),
                                  glm::abs(place.Max - other->second.Max));
        if (std::max(off.x, off.y) > kPlaceSlack)
            faults.push_back(fmt::format(
                "{} stands at ({:.2f}, {:.2f}) after the resize, at ({:.2f}, {:.2f}) on a screen "
                "opened at that shape: taps at its place miss",
                name, place.Min.x, place.Min.y, other->second.Min.x, other->second.Min.y));
    }
    for (const auto& [name, place] : fresh)
        if (!resized.contains(name))
            faults.push_back(fmt::format("{} is missing after the resize", name));
    return faults;
}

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
    for (const Seen& seen : SeenButtons(canvas)) {
        const ui::Button* button = seen.Button;
        const std::string& name = seen.Name;
        const ui::Rect& rect = seen.Place;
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
