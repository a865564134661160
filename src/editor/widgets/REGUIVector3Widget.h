#pragma once

#include <functional>

#include "editor/widgets/REGUIFloatWidget.h"
#include "engine/core/Math.h"

// A row of three number fields, X, Y and Z, for a position or a rotation. Each edit of one
// coordinate is handed on at once, with the whole vector.
class REGUIVector3Widget final {
public:
    std::function<void(engine::Vec3)> OnPositionChanged;

    void OnDraw();
    engine::Vec3 Position() const { return m_Position; }
    // What the record holds now; the fields show it.
    void SetPosition(engine::Vec3 value);

private:
    void UpdateStrings();
    void SendOnPositionChanged(engine::Vec3 pos) const {
        if (OnPositionChanged) OnPositionChanged(pos);
    }

    REGUIFloatWidget m_XWidget{"X", 0};
    REGUIFloatWidget m_YWidget{"Y", 0};
    REGUIFloatWidget m_ZWidget{"Z", 0};
    engine::Vec3 m_Position{0};
};
