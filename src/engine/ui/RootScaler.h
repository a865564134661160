#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Scales its object so that a layout drawn in its own units, ManualHeight of them from the bottom
// of the screen to the top, fills the screen's height on any screen: for interfaces laid out in
// pixels of a reference screen rather than in design units.
class RootScaler final : public Component {
public:
    float ManualHeight() const { return m_ManualHeight; }
    void SetManualHeight(float height);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    float m_ManualHeight = 1000;
};

}  // namespace engine::ui
