#pragma once

#include "engine/core/Component.h"

// The base of components that handle a button of their own; it adds nothing.
class ZQButtonHandler : public engine::Component {
protected:
    ZQButtonHandler() = default;
};
