/*
 * Turns a pointer's place along the element into a value, and shows that value as a sprite's fill
 * and a handle's place. Pointer events and callers both go through SetValue. It clamps, stores and
 * shows before it notifies, so a listener already finds the new state in place.
 */
#include "engine/ui/items/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void Slider::SetValue(float value, bool notify) {
    value = glm::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so a drag past the end, from 1.2 to 1.4, stays at 1 and notifies
    // nobody.
    const bool changed = value != m_Value;
    m_Value = value;
    Show();
    if (changed && notify) OnValueChanged.Invoke(value);
}

void Slider::SetFillSprite(Sprite* fill) {
    m_Fill = fill;
    Show();
}

void Slider::SetHandle(GameObject* handle) {
    m_Handle = handle;
    Show();
}

void Slider::Follow(const Pointer& pointer) {
    const Canvas* canvas = Canvas::Of(Owner());
    const std::optional<Rect> area = LocalRectOf(Owner());
    if (!canvas || !area) return;
    if (const std::optional<Vec2> local = ToLocal(*canvas, pointer.Position))
        SetValue(InverseLerp(area->Min.x, area->Max.x, local->x));
}

void Slider::Show() {
    if (Sprite* fill = m_Fill.Get()) fill->SetFill(Sprite::Fill::Horizontal, m_Value);
    GameObject* handle = m_Handle.Get();
    const std::optional<Rect> area = LocalRectOf(Owner());
    if (!handle || !area) return;
    Transform& place = handle->GetTransform();
    const Vec3 at = place.LocalPosition();
    place.SetLocalPosition({glm::mix(area->Min.x, area->Max.x, m_Value), at.y, at.z});
}

}  // namespace engine::ui
