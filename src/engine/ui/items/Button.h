#pragma once

#include "engine/core/Event.h"
#include "engine/ui/items/Interactive.h"

namespace engine::ui {

// A clickable item: pressed while a finger that began on it is down, clicked when that finger
// lifts on it. While pressed it tints the graphic on its object, unless told not to.
class Button : public Interactive {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    // Pressed buttons look a little darker.
    static constexpr Vec4 kPressedTint{0.82f, 0.82f, 0.82f, 1};

    State CurrentState() const;
    // The colour the graphic is multiplied by while pressed; white for no change.
    void SetPressedTint(Vec4 tint) { m_PressedTint = tint; }

    Event<> OnPressed;
    Event<> OnReleased;  // also when the touch is taken away
    Event<> OnClick;

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside) override;
    void OnCancel() override;
    virtual void Click() { OnClick.Invoke(); }

private:
    void Tint(bool pressed);

    Vec4 m_PressedTint = kPressedTint;
    Vec4 m_Untinted{1};
};

// A button that switches on and off with each click, showing one object while on and another
// while off (a tick, a crossed-out speaker).
class Toggle final : public Button {
public:
    bool IsOn() const { return m_On; }
    // `notify`: raise OnToggled, as a click does; a screen setting up its state says false.
    void SetIsOn(bool on, bool notify = true);
    void SetShownWhenOn(GameObject* shown);
    void SetShownWhenOff(GameObject* shown);

    Event<bool> OnToggled;

protected:
    void Click() override;

private:
    void Show();

    bool m_On = false;
    Handle<GameObject> m_WhenOn;
    Handle<GameObject> m_WhenOff;
};

}  // namespace engine::ui
