#pragma once

#include "engine/core/Event.h"
#include "engine/ui/items/Interactive.h"

namespace engine::ui {

class Sprite;

// A value from 0 to 1 set by touching or dragging along its element, left to right. It can fill
// a sprite horizontally and carry a handle (a child object) to the value's place.
class Slider final : public Interactive {
public:
    float Value() const { return m_Value; }
    void SetValue(float value, bool notify = true);
    void SetFillSprite(Sprite* fill);
    void SetHandle(GameObject* handle);

    Event<float> OnValueChanged;

protected:
    void OnPress(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }

private:
    void Follow(const Pointer& pointer);
    void Show();

    float m_Value = 0;
    Handle<Sprite> m_Fill;
    Handle<GameObject> m_Handle;
};

}  // namespace engine::ui
