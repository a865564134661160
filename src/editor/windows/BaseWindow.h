#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/Gui.h"

class REMain;

namespace RunEdit {

// The editor's floating windows: dragged by their title, closed by their "X", one window per
// class at most. Everything a window changes goes through the editor's queued operations or the
// level data store. The list of windows lives until a trial run, or the editor scene, ends.
class BaseWindow : public engine::Object {
public:
    ~BaseWindow() override = default;
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // The window of that class, made on first use.
    template <class T>
    static T& GetWindow();
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows();
    static std::size_t WindowCount() { return Windows().size(); }
    // The windows that are drawn, in the order they are drawn.
    static std::vector<BaseWindow*> OpenWindows();

    // Draws the window, when open, with its place in the list as its id.
    void Draw(int index);
    // Queued: the window stays in the list, undrawn.
    void Close();
    // Brought back within the screen if it was dragged away, and beside any open window that
    // stands where it would open.
    virtual void Open();
    // The whole window stays on a screen that shrank.
    virtual void OnScreenSizeChanged();
    virtual void OnRequiresRefresh() {}

    bool IsOpen() const { return m_IsOpen; }
    const std::string& Title() const { return m_WindowName; }
    const engine::gui::Rect& WindowRect() const { return m_WindowRect; }
    void SetWindowRect(engine::gui::Rect rect) { m_WindowRect = rect; }

protected:
    // The window is dragged by its title bar and closed by the "X" on it.
    BaseWindow(std::string title, engine::gui::Rect rect);

    // The window's content; every window's own starts by calling this one.
    virtual void DrawWindow(int index);
    REMain* Editor() const;
    // Whether the mouse, as it was at the last draw, is over the window's list.
    bool MouseInList() const { return m_ScrollViewRect.Contains(m_CurrentMousePos); }
    // Around the window's list, so that MouseInList knows where it is; room is left below it
    // for the window's buttons.
    void BeginList(const char* id, float spaceBelow = 0);
    void EndList();

    engine::Handle<REMain> m_MainInstance;
    std::string m_WindowName;
    engine::Vec2 m_CurrentMousePos{0};
    engine::gui::Rect m_ScrollViewRect;
    engine::gui::Rect m_WindowRect;
    bool m_IsOpen = false;

private:
    static std::vector<std::unique_ptr<BaseWindow>>& Windows();
    void StepAsideFromOpenWindows();
    void KeepWhollyOnScreen();
};

template <class T>
T& BaseWindow::GetWindow() {
    for (const auto& window : Windows())
        if (auto* found = dynamic_cast<T*>(window.get())) return *found;
    return static_cast<T&>(*Windows().emplace_back(std::make_unique<T>()));
}

// The middle of the screen, for a dialog of this size.
engine::gui::Rect CentredOnScreen(float width, float height);
// The lower left, beside the toolbox.
engine::gui::Rect BesideToolbox(float width, float height);

}  // namespace RunEdit
