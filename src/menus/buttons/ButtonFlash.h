#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Sprite;
}

// Flashes a sprite between its own colour and another for as long as its object is active, on
// the real clock, so it keeps flashing while the game is paused.
class ButtonFlash final : public engine::Component {
public:
    engine::Vec4 flashColour{0, 0, 0, 1};
    std::optional<engine::Vec4> originalColour;  // the sprite's own, taken the first time
    float flashSpeed = 2.5f;  // a flash there and back takes 2 / flashSpeed seconds
    engine::Handle<engine::ui::Sprite> myImage;  // the sprite on this object when unset

protected:
    void OnEnable() override;
    void Update() override;
};
