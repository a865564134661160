#pragma once

#include <functional>

#include "engine/gui/Gui.h"

namespace rig {

// Draws whatever the test asks for in every GUI pass, for as long as it lives: a listener left
// behind would draw the widgets of a test that has ended.
class GuiPanel final {
public:
    explicit GuiPanel(std::function<void()> draw) : m_Draw(std::move(draw)) {
        m_Id = engine::gui::Gui::Pass().Subscribe([this] { m_Draw(); });
    }
    ~GuiPanel() { engine::gui::Gui::Pass().Unsubscribe(m_Id); }
    GuiPanel(const GuiPanel&) = delete;
    GuiPanel& operator=(const GuiPanel&) = delete;

private:
    std::function<void()> m_Draw;
    int m_Id = 0;
};

}  // namespace rig
