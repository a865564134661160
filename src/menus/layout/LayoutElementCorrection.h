#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class LayoutElement;
class Sprite;
}  // namespace engine::ui

// Keeps a laid-out picture's length in step with its sprite's shape: its width (`matchWidth`) or
// its height, asked of the layout through the layout element on its object.
class LayoutElementCorrection final : public engine::Component {
public:
    bool matchWidth = false;
    engine::Handle<engine::ui::Sprite> image;  // the picture on this object when unset
    float aspectRatio = 1;

protected:
    void Awake() override { Correct(); }
    void Update() override { Correct(); }

private:
    void Correct();
};
