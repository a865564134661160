/*
 * Turns the presses heard by Interactive into button events, a tint and, for a toggle, an on/off
 * state. A press is ended by one release or cancel, so the colour noted when tinting is there to
 * put back. OnReleased comes before the click, and a cancel raises no click.
 */
#include "engine/ui/items/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Button::State Button::CurrentState() const {
    if (!Interactable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    return IsHovered() ? State::Hovered : State::Normal;
}

void Button::OnPress(const Pointer&) {
    Tint(true);
    OnPressed.Invoke();
}

void Button::OnRelease(const Pointer&, bool inside) {
    Tint(false);
    OnReleased.Invoke();
    if (inside) Click();
}

void Button::OnCancel() {
    Tint(false);
    OnReleased.Invoke();
}

void Button::Tint(bool pressed) {
    auto* graphic = GetComponent<Graphic>();
    if (!graphic) return;
    if (pressed) {
        m_Untinted = graphic->Color();
        // Multiplied per channel: 0.5 under a tint of 0.82 shows as 0.41.
        graphic->SetColor(m_Untinted * m_PressedTint);
    } else {
        graphic->SetColor(m_Untinted);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    m_On = on;
    Show();
    if (notify) OnToggled.Invoke(on);
}

void Toggle::SetShownWhenOn(GameObject* shown) {
    m_WhenOn = shown;
    Show();
}

void Toggle::SetShownWhenOff(GameObject* shown) {
    m_WhenOff = shown;
    Show();
}

void Toggle::Click() {
    // Switched first, so OnToggled comes before OnClick and click listeners already see the new
    // state.
    SetIsOn(!m_On);
    Button::Click();
}

void Toggle::Show() {
    if (GameObject* on = m_WhenOn.Get()) on->SetActive(m_On);
    if (GameObject* off = m_WhenOff.Get()) off->SetActive(!m_On);
}

}  // namespace engine::ui
