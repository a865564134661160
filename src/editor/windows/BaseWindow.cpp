#include "editor/windows/BaseWindow.h"

#include <algorithm>
#include <cmath>

#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "engine/core/Screen.h"

using engine::gui::Gui;
using engine::gui::Rect;

namespace RunEdit {
namespace {

constexpr float kToolboxWidth = 75;
// A window dragged this near the screen's edge is brought back whole.
constexpr float kEdgeMargin = 10;
// Windows whose corners are this close stand on one spot; one that cannot step beside another
// steps this far down and right of it.
constexpr float kSameSpot = 8;
constexpr float kCascadeStep = 30;

}  // namespace

Rect CentredOnScreen(float width, float height) {
    return {float(engine::Screen::Width() / 2) - width / 2,
            float(engine::Screen::Height() / 2) - height / 2, width, height};
}

Rect BesideToolbox(float width, float height) {
    return {kToolboxWidth, float(engine::Screen::Height()) - height, width, height};
}

std::vector<std::unique_ptr<BaseWindow>>& BaseWindow::Windows() {
    static std::vector<std::unique_ptr<BaseWindow>> windows;
    return windows;
}

BaseWindow::BaseWindow(std::string title, Rect rect)
    : m_MainInstance(REMain::Instance), m_WindowName(std::move(title)), m_WindowRect(rect) {}

REMain* BaseWindow::Editor() const { return m_MainInstance.Get(); }

void BaseWindow::DrawAllWindows() {
    // A window may open another while drawing: indexes, not iterators.
    for (std::size_t i = 0; i < Windows().size(); ++i) Windows()[i]->Draw(int(i));
}

std::vector<BaseWindow*> BaseWindow::OpenWindows() {
    std::vector<BaseWindow*> open;
    for (const auto& window : Windows())
        if (window->m_IsOpen) open.push_back(window.get());
    return open;
}

void BaseWindow::ReportResolutionChange() {
    for (const auto& window : Windows()) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : Windows()) window->OnRequiresRefresh();
}

void BaseWindow::DestroyAllWindows() { Windows().clear(); }

void BaseWindow::Draw(int index) {
    if (!m_IsOpen) return;
    bool closeClicked = false;
    Gui::BeginWindow(std::to_string(index), m_WindowName, m_WindowRect, closeClicked);
    DrawWindow(index);
    Gui::EndWindow();
    if (closeClicked) Close();
}

void BaseWindow::DrawWindow(int /*index*/) {
    const engine::Vec2 mouse = Gui::MousePosition();
    m_CurrentMousePos = {mouse.x - m_WindowRect.X, mouse.y - m_WindowRect.Y};
    Gui::Space(8);
}

void BaseWindow::BeginList(const char* id, float spaceBelow) {
    Gui::BeginScrollView(id, true, spaceBelow);
}

void BaseWindow::EndList() {
    Gui::EndScrollView();
    const Rect list = Gui::LastRect();
    m_ScrollViewRect = {list.X - m_WindowRect.X, list.Y - m_WindowRect.Y, list.Width, list.Height};
}

void BaseWindow::Close() {
    REMain* editor = Editor();
    if (!editor) {
        m_IsOpen = false;
        return;
    }
    editor->QueueGUIOperation([self = engine::Handle<BaseWindow>{this}] {
        if (self) self->m_IsOpen = false;
    });
}

void BaseWindow::Open() {
    if (!m_IsOpen) StepAsideFromOpenWindows();
    m_IsOpen = true;
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    Rect& r = m_WindowRect;
    if (r.X < -r.Width) r.X = 0;
    if (r.X >= width - kEdgeMargin) r.X = width - r.Width;
    if (r.Y < 0) r.Y = 0;
    if (r.Y >= height - kEdgeMargin) r.Y = height - r.Height;
}

// Windows that open on one spot would hide one another: a window goes to the right of one that
// stands there already while that leaves the inspector and the workspace uncovered, else above
// it, else a little down and right of it.
void BaseWindow::StepAsideFromOpenWindows() {
    const float free = float(engine::Screen::Width()) - REBaseInstance::kInspectorFromRight;
    Rect& r = m_WindowRect;
    bool moved = false;
    for (std::size_t tries = 0; tries < Windows().size(); ++tries) {
        const auto there = std::ranges::find_if(Windows(), [&](const auto& other) {
            return other.get() != this && other->m_IsOpen &&
                   std::abs(other->m_WindowRect.X - r.X) < kSameSpot &&
                   std::abs(other->m_WindowRect.Y - r.Y) < kSameSpot;
        });
        if (there == Windows().end()) break;
        const Rect& other = (*there)->m_WindowRect;
        moved = true;
        if (other.X + other.Width + r.Width <= free) {
            r.X = other.X + other.Width;
        } else if (other.Y - r.Height >= 0) {
            r.Y = other.Y - r.Height;
        } else {
            r.X = other.X + kCascadeStep;
            r.Y = other.Y + kCascadeStep;
        }
    }
    if (moved) KeepWhollyOnScreen();
}

void BaseWindow::OnScreenSizeChanged() { KeepWhollyOnScreen(); }

void BaseWindow::KeepWhollyOnScreen() {
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    Rect& r = m_WindowRect;
    r.X = std::max(0.0f, std::min(r.X, width - r.Width));
    r.Y = std::max(0.0f, std::min(r.Y, height - r.Height));
}

}  // namespace RunEdit
