#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that hears when the player presses the left mouse button over a collider of its
// own object, as the main camera sees it. Whatever lies nearest under the mouse is the one hit;
// a press over a GUI panel reaches nobody.
class MouseTarget : public Component {
public:
    virtual void OnMouseDown() = 0;

protected:
    MouseTarget();
    ~MouseTarget() override;
};

class MousePicking final {
public:
    MousePicking() = delete;

    // The input phase: tells the targets under the mouse of this frame's press. Costs nothing
    // while no target exists.
    static void Dispatch();
};

}  // namespace engine
