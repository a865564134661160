#pragma once

#include "engine/core/Object.h"
#include "engine/input/MousePicking.h"

class REBaseInstance;

// Sits on every collider of an editor object's models: a press on it selects the object, at
// once, with the editor's usual rules for Control and Command.
class RESelectableObject final : public engine::MouseTarget {
public:
    engine::Handle<REBaseInstance> REObject;

    void OnMouseDown() override;
};
