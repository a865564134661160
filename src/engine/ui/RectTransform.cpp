#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

struct AnchorPlace {
    Vec2 Min;
    Vec2 Max;
};

AnchorPlace PlaceOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Center:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Top:
            return {{0.5f, 1}, {0.5f, 1}};
        case Anchor::Bottom:
            return {{0.5f, 0}, {0.5f, 0}};
        case Anchor::Left:
            return {{0, 0.5f}, {0, 0.5f}};
        case Anchor::Right:
            return {{1, 0.5f}, {1, 0.5f}};
        case Anchor::TopLeft:
            return {{0, 1}, {0, 1}};
        case Anchor::TopRight:
            return {{1, 1}, {1, 1}};
        case Anchor::BottomLeft:
            return {{0, 0}, {0, 0}};
        case Anchor::BottomRight:
            return {{1, 0}, {1, 0}};
        case Anchor::Fill:
            return {{0, 0}, {1, 1}};
        case Anchor::StretchTop:
            return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom:
            return {{0, 0}, {1, 0}};
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

void RectTransform::SetSize(Vec2 size) {
    m_Size = size;
    Changed();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Changed();
}

void RectTransform::SetAnchor(Anchor anchor) {
    const AnchorPlace place = PlaceOf(anchor);
    m_AnchorMin = place.Min;
    m_AnchorMax = place.Max;
    // A stretch keeps its pivot in the middle of the span, on the anchored edge.
    m_Pivot = (place.Min + place.Max) * 0.5f;
    if (anchor == Anchor::Fill) m_Size = Vec2{0};
    if (anchor == Anchor::StretchTop || anchor == Anchor::StretchBottom) m_Size.x = 0;
    Changed();
}

void RectTransform::SetOffset(Vec2 offset) {
    m_Offset = offset;
    Changed();
}

void RectTransform::SetFrame(ui::Frame frame) {
    m_Frame = frame;
    Changed();
}

namespace {

// Where an object's origin stands in its canvas's space with every element above it (and itself)
// at its laid-out place; only translations count, as panels are laid out unscaled.
Vec2 LaidOutOrigin(const Transform& transform, const Canvas& canvas) {
    Vec2 origin{0};
    for (const Transform* t = &transform; t && t != &canvas.GetTransform(); t = t->Parent()) {
        const auto* element = t->Owner().GetComponent<RectTransform>();
        origin += element ? element->LaidOutPlace() : Vec2{t->LocalPosition()};
    }
    return origin;
}

}  // namespace

Rect RectTransform::ReferenceRect() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* canvas = Canvas::Of(Owner());
    const auto* parentElement = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
    if (parentElement && !(canvas && m_Frame == ui::Frame::Screen))
        return parentElement->LocalRect();
    if (!canvas) return Rect::FromCenter({0, 0}, {Canvas::kDesignWidth, Canvas::kDesignHeight});
    if (m_Frame == ui::Frame::Design) return canvas->DesignRect();
    // Without a parent element, the frame is taken as standing at the canvas's origin: plain
    // objects between (a screen's panel) only carry their children about.
    const Rect screen = canvas->ScreenRect();
    if (!parentElement) return screen;
    const Vec2 origin = LaidOutOrigin(*parent, *canvas);
    return {screen.Min - origin, screen.Max - origin};
}

Vec2 RectTransform::RectSize() const {
    return m_Size + (m_AnchorMax - m_AnchorMin) * ReferenceRect().Size();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = RectSize();
    return {-size * m_Pivot, size * (Vec2{1} - m_Pivot)};
}

void RectTransform::Relayout() {
    Owner().ForEachInTree([](GameObject& object) {
        if (auto* element = object.GetComponent<RectTransform>()) element->Apply();
    });
}

Vec2 RectTransform::LaidOutPlace() const {
    return ReferenceRect().At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot) + m_Offset;
}

void RectTransform::Apply() {
    const Vec2 place = LaidOutPlace();
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    const Vec2 moved = m_Applied ? Vec2{local} + place - *m_Applied : place;
    if (moved != Vec2{local}) transform.SetLocalPosition({moved, local.z});
    m_Applied = place;
}

void RectTransform::Changed() {
    // Before waking, a scene under construction is still setting fields: Awake lays it out.
    if (HasAwoken()) Relayout();
}

std::optional<Rect> LocalRectOf(const GameObject& object) {
    if (const auto* element = object.GetComponent<RectTransform>()) return element->LocalRect();
    return std::nullopt;
}

}  // namespace engine::ui
