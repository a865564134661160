/*
 * Draws three float fields and gathers their values into one vector, reporting each change through
 * OnPositionChanged.
 */
#include "editor/widgets/REGUIVector3Widget.h"

#include <array>

#include "engine/gui/Gui.h"

void REGUIVector3Widget::OnDraw() {
    engine::gui::Gui::BeginRow();
    const std::array fields{&m_XWidget, &m_YWidget, &m_ZWidget};
    for (int axis = 0; axis < 3; ++axis) {
        const float value = fields[std::size_t(axis)]->OnDraw();
        if (value == m_Position[axis]) continue;
        m_Position[axis] = value;
        SendOnPositionChanged(m_Position);
    }
    engine::gui::Gui::EndRow();
}

void REGUIVector3Widget::SetPosition(engine::Vec3 value) {
    // An unchanged vector leaves the texts alone; otherwise a half-typed "1." would turn into "1"
    // when the owner hands the same value back.
    if (value == m_Position) return;
    m_Position = value;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}
