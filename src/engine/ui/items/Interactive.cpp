/*
 * Decides whether a canvas point touches an item and tracks its press and hover state. Contains
 * carries the point into the item's own plane, then into that of each clipping element above.
 * Drags, releases and cancels pass on only while a press is held, so each accepted press ends
 * once.
 */
#include "engine/ui/items/Interactive.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Where the camera's line through a canvas point meets an object's own x-y plane, in its space.
std::optional<Vec2> PointOnPlane(const Canvas& canvas, const Transform& target, Vec2 point) {
    const Transform& frame = canvas.GetTransform();
    const Vec3 origin = frame.TransformPoint({point, 0});
    const Vec3 along = frame.TransformPoint({point, 1}) - origin;
    const Vec3 from = target.InverseTransformPoint(origin);
    const Vec3 direction = target.InverseTransformPoint(origin + along) - from;
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;  // seen edge on
    // Steps along the line to z = 0: from z 5 with direction z -1, it goes five directions
    // forward.
    return Vec2{from - direction * (from.z / direction.z)};
}

}  // namespace

void Interactive::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // The flag is already off when OnCancel runs, so a handler sees the item as disabled.
    if (!interactable) Cancel();
}

std::optional<Vec2> Interactive::ToLocal(const Canvas& canvas, Vec2 point) const {
    return PointOnPlane(canvas, GetTransform(), point);
}

bool Interactive::Contains(const Canvas& canvas, Vec2 point) const {
    std::optional<Rect> area = LocalRectOf(Owner());
    const std::optional<Vec2> local = ToLocal(canvas, point);
    if (!area || !local) return false;
    if (GrowsToTouchTarget()) {
        const Vec2 scale =
            glm::abs(Vec2{GetTransform().LossyScale()} / Vec2{canvas.GetTransform().LossyScale()});
        // The minimum is in canvas units, so it is divided by the item's relative scale: at half
        // scale the box is twice as large in local units. A zero scale skips this to avoid the
        // division.
        if (scale.x > 0 && scale.y > 0) area = area->Grown(Vec2{Canvas::kMinTouchTarget} / scale);
    }
    if (!area->Contains(*local)) return false;
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
        const auto* element = above->Owner().GetComponent<RectTransform>();
        // Parents without an element, or that don't clip, are passed over, but the walk goes on to
        // the root.
        if (!element || !element->ClipsChildren()) continue;
        const std::optional<Vec2> there = PointOnPlane(canvas, *above, point);
        if (!there || !element->LocalRect().Contains(*there)) return false;
    }
    return true;
}

void Interactive::OnDisable() { Cancel(); }

void Interactive::Press(const Pointer& pointer) {
    if (!m_Interactable) return;
    m_Pressed = true;
    OnPress(pointer);
}

void Interactive::Drag(const Pointer& pointer) {
    if (m_Pressed) OnDrag(pointer);
}

void Interactive::Release(const Pointer& pointer, bool inside) {
    if (!m_Pressed) return;
    // Cleared before the callback, so a handler that disables the item doesn't set off a cancel as
    // well.
    m_Pressed = false;
    OnRelease(pointer, inside);
}

void Interactive::Cancel() {
    if (!m_Pressed) return;
    m_Pressed = false;
    OnCancel();
}

void Interactive::SetHovered(bool hovered) {
    if (m_Hovered == hovered) return;
    m_Hovered = hovered;
    OnHoverChanged();
}

}  // namespace engine::ui
