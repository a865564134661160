#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Turns the clicks of the button on its object into a touch-up-inside event, for handlers that
// subclass it or listen to it.
class ButtonEventHandler : public engine::Component {
public:
    engine::Event<ButtonEventHandler&> onTouchUpInside;

    // The button's click.
    void OnClick() { OnTouchUpInside(); }

protected:
    virtual void OnTouchUpInside();
    void Awake() override;
};
