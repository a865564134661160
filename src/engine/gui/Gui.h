#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
struct RenderTarget;
}  // namespace engine

namespace engine::gui {

// A part of the screen in GUI pixels. Unlike the rest of the engine, the GUI counts from the top
// left with y going down, as panels and windows are laid out.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// How a text is drawn beyond the skin: in a font of its own, in a colour, and outlined or
// shadowed in black so it reads over the 3D view.
struct Style {
    enum class Edge { None, Outline, Shadow };

    int Font = -1;  // from AddFont; -1 is the skin's own
    std::optional<Vec4> TextColor;
    Edge TextEdge = Edge::None;
    // A text too long for the width left to it goes on over more lines rather than being cut.
    bool Wrap = false;
};

// The immediate-mode GUI: panels, windows and controls that are drawn, and answer the mouse and
// keys, in the frame in which they are called. Code draws its GUI in a listener of Pass(), which
// the engine raises once a frame after the late updates; the result is painted over the frame.
// Main thread only. Controls are laid out one under the other in the current area or window,
// side by side between BeginRow and EndRow.
//
// Headless, the GUI works the same, unpainted, so tests can press its buttons.
class Gui final {
public:
    Gui() = delete;

    static Event<>& Pass();
    // Runs a pass if anyone listens: the engine's draw phase calls it. Then Paint draws it.
    static void RunPass();
    static void Paint(const RenderTarget& target);
    // Frees the painter's GPU objects; call before the GL context goes.
    static void ReleasePainter();

    // A font file resource at a size in pixels, ready from the next pass on. The first font
    // added becomes the skin's own.
    static int AddFont(std::string_view resource, float pixels);

    // ---- where controls go
    // A fixed panel: a box when `box`, otherwise only its controls show.
    static void BeginArea(std::string_view id, Rect rect, bool box = false);
    static void EndArea();
    // Fills the rest of the area or window but `spaceBelow` pixels, and scrolls what does not fit.
    static void BeginScrollView(std::string_view id, bool box = false, float spaceBelow = 0);
    static void EndScrollView();
    static void BeginRow();
    static void EndRow();
    static void Space(float pixels);
    static void Indent(float pixels);

    // A window that the player can drag by its title bar; `rect` is where it stands and comes
    // back moved after a drag. `closeClicked` is set when its close button was pressed. Call
    // EndWindow whatever it returns.
    static void BeginWindow(std::string_view id, std::string_view title, Rect& rect,
                            bool& closeClicked);
    static void EndWindow();

    // ---- controls
    static void Label(std::string_view text, const Style& style = {});
    // A label filling a part of the screen on its own: one line, centred across the part and
    // shrunk until it fits, over any control that shares the part.
    static void LabelAt(std::string_view id, Rect rect, std::string_view text,
                        const Style& style = {});
    // True in the frame the button is clicked (pressed and released over it). A size of 0 along
    // an axis fits the label.
    static bool Button(std::string_view label, Vec2 size = Vec2{0}, const Style& style = {});
    // A button filling a part of the screen, its label shrunk until it fits across.
    static bool ButtonAt(std::string_view id, Rect rect, std::string_view label,
                         const Style& style = {});
    // True when the player changed the value this frame.
    static bool Toggle(std::string_view label, bool& value);
    struct FieldState {
        bool Changed = false;  // the text was edited this frame
        bool Focused = false;  // the field has the keyboard; Return hands it back
    };
    static FieldState TextField(std::string_view id, std::string& text, float width);
    // A column of choices, the selected one lit; true when the player chose another.
    static bool SelectionGrid(std::string_view id, const std::vector<std::string>& items,
                              int& selected);
    // A horizontal bar filling `rect` whose thumb covers `thumbShare` of its length.
    static bool Slider(std::string_view id, Rect rect, float& value, float min, float max,
                       float thumbShare);

    // Controls are told apart by their labels within a panel; rows of like controls (a list's
    // "+" buttons) each push an id of their own around theirs.
    static void PushId(const void* key);
    static void PopId();

    // The text colour of the controls that follow, as a stack.
    static void PushColor(Vec4 color);
    static void PopColor();

    // What panels and windows are filled with, behind their controls.
    static Vec4 PanelColor();

    // ---- what the player does
    // Where the last control was laid out.
    static Rect LastRect();
    static Vec2 MousePosition();
    // The mouse is over the last control, and no other window stands over it there.
    static bool LastHovered();
    // The button went down in this frame: 0 left, 1 right, 2 middle.
    static bool MouseWentDown(int button);
    static bool MouseWentUp();
    // A text field has the keyboard, so keys are typing rather than commands.
    static bool WantsKeyboard();
    // The mouse is over a panel or window, so clicks are the GUI's rather than the world's.
    static bool WantsMouse();
    // A panel or window of the last pass that takes the mouse stands at this point (GUI pixels).
    // Unlike WantsMouse, this holds for a press that lands in the frame the mouse arrived.
    static bool Covers(Vec2 point);

    // Where the last pass laid out the last control with this label (a text field by its id,
    // a list entry by its text), for tests and tours that press the GUI as a player would.
    static std::optional<Rect> Find(std::string_view label);

    // A line between two points of the world as the camera sees them, over the frame and under
    // the panels.
    static void Line(const Camera& camera, Vec3 from, Vec3 to, Vec4 color);
};

}  // namespace engine::gui
