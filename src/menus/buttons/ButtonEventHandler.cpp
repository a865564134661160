/*
 * Routes the button's click through the virtual OnTouchUpInside, so an override replaces the
 * raising of the event.
 */
#include "menus/buttons/ButtonEventHandler.h"

#include "engine/ui/items/Button.h"

void ButtonEventHandler::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void ButtonEventHandler::OnTouchUpInside() {
    if (onTouchUpInside.Count() > 0) onTouchUpInside.Invoke(*this);
}
