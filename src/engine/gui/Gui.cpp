#include "engine/gui/Gui.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <memory>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiPainter.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"

namespace engine::gui {
namespace {

// A pass needs some time to have passed: the GUI times key repeats and double clicks with it.
constexpr float kShortestFrame = 1e-4f;
// Of the window's frame left bare around a fixed panel's controls.
constexpr Vec2 kAreaPadding{6, 6};
// A line drawn this close in front of a camera, or behind it, is cut off there.
constexpr float kNearestLine = 0.01f;
constexpr float kLineThickness = 1;

constexpr std::array kKeys{
    std::pair{ImGuiKey_Tab, Key::Tab},
    std::pair{ImGuiKey_LeftArrow, Key::Left},
    std::pair{ImGuiKey_RightArrow, Key::Right},
    std::pair{ImGuiKey_UpArrow, Key::Up},
    std::pair{ImGuiKey_DownArrow, Key::Down},
    std::pair{ImGuiKey_Delete, Key::Delete},
    std::pair{ImGuiKey_Backspace, Key::Backspace},
    std::pair{ImGuiKey_Space, Key::Space},
    std::pair{ImGuiKey_Enter, Key::Return},
    std::pair{ImGuiKey_Escape, Key::Escape},
    std::pair{ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    std::pair{ImGuiKey_A, Key::A},
    std::pair{ImGuiKey_C, Key::C},
    std::pair{ImGuiKey_V, Key::V},
    std::pair{ImGuiKey_X, Key::X},
    std::pair{ImGuiKey_Y, Key::Y},
    std::pair{ImGuiKey_Z, Key::Z},
};

struct PendingFont {
    std::string Resource;
    float Pixels;
};

struct State {
    ImGuiContext* Context = nullptr;
    Event<> Pass;
    std::vector<PendingFont> PendingFonts;
    std::vector<ImFont*> Fonts;  // by id; nullptr for one that did not load
    std::vector<Vec4> Colors;
    std::vector<bool> RowFirst;  // per open row: nothing is in it yet
    // Where each window was when the code last saw it: a window the code moves goes there,
    // one the player drags stays where it was dragged.
    std::map<std::string, Rect, std::less<>> WindowsSeen;
    // Every control of the pass being drawn, and of the last one finished, by label.
    std::map<std::string, Rect, std::less<>> Laid;
    std::map<std::string, Rect, std::less<>> LastLaid;
    bool HasDrawData = false;
    std::unique_ptr<GuiPainter> Painter;

    ~State() {
        if (Context) ImGui::DestroyContext(Context);
    }
};

State& TheState() {
    static State state;
    return state;
}

ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
ImU32 ToIm(Vec4 color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

void MakeContext(State& state) {
    if (state.Context) return;
    state.Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The editor keeps no layout between runs: its windows open where the code puts them.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    for (const auto& [imKey, key] : kKeys) io.KeyMap[imKey] = int(key);
    ImGui::StyleColorsDark();
    // Windows stand over one another and over the 3D view: nothing behind shows through.
    for (const ImGuiCol col : {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_TitleBg,
                               ImGuiCol_TitleBgActive, ImGuiCol_TitleBgCollapsed})
        ImGui::GetStyle().Colors[col].w = 1;
    ImGui::GetStyle().WindowRounding = 4;
    ImGui::GetStyle().FrameRounding = 3;
}

ImFont* FontOf(int id) {
    const State& state = TheState();
    return id >= 0 && std::size_t(id) < state.Fonts.size() ? state.Fonts[std::size_t(id)] : nullptr;
}

void LoadPendingFonts(State& state) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (state.PendingFonts.empty() && atlas.IsBuilt()) return;
    for (const PendingFont& font : state.PendingFonts) {
        ImFont* loaded = nullptr;
        if (const auto file = Resources::Find(font.Resource, {".ttf", ".otf"}))
            loaded = atlas.AddFontFromFileTTF(file->c_str(), font.Pixels);
        if (!loaded) Log::Warning("Gui: no font \"{}\"; the skin's own stands in", font.Resource);
        state.Fonts.push_back(loaded);
    }
    state.PendingFonts.clear();
    if (!state.Fonts.empty() && state.Fonts.front())
        ImGui::GetIO().FontDefault = state.Fonts.front();
    if (atlas.Fonts.empty()) atlas.AddFontDefault();
    atlas.Build();
    if (state.Painter) state.Painter->AtlasChanged();
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(Screen::Width()), float(Screen::Height())};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), kShortestFrame);
    // The engine's mouse counts from the bottom left.
    const Vec2 mouse = Input::MousePosition();
    io.MousePos = {mouse.x, io.DisplaySize.y - mouse.y};
    // A button pressed and let go between two frames is down for this one, or the GUI, which
    // only sees what is held, would never hear of a quick click or key.
    for (int button = 0; button < int(MouseButton::Count); ++button)
        io.MouseDown[button] = Input::GetMouseButton(MouseButton(button)) ||
                               Input::GetMouseButtonDown(MouseButton(button));
    io.MouseWheel = Input::MouseWheel();
    for (const auto& [imKey, key] : kKeys)
        io.KeysDown[int(key)] = Input::GetKey(key) || Input::GetKeyDown(key);
    io.KeyCtrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    io.KeyShift = Input::ShiftHeld();
    io.KeySuper = Input::GetKey(Key::LeftCommand) || Input::GetKey(Key::RightCommand);
    if (!Input::TypedText().empty()) io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// Remembers where a control went, by its label.
void Laid(std::string_view label) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    TheState().Laid.insert_or_assign(std::string{label},
                                     Rect{min.x, min.y, max.x - min.x, max.y - min.y});
}

// Controls in a row stand side by side; the first of a row starts it.
void BeforeControl() {
    State& state = TheState();
    if (state.RowFirst.empty()) return;
    if (!state.RowFirst.back()) ImGui::SameLine();
    state.RowFirst.back() = false;
}

// The style's colour and font around one control.
class Styled final {
public:
    explicit Styled(const Style& style) {
        const State& state = TheState();
        if (style.TextColor)
            Push(*style.TextColor);
        else if (!state.Colors.empty())
            Push(state.Colors.back());
        if (ImFont* font = FontOf(style.Font)) {
            ImGui::PushFont(font);
            m_Font = true;
        }
    }
    ~Styled() {
        if (m_Color) ImGui::PopStyleColor();
        if (m_Font) ImGui::PopFont();
    }
    Styled(const Styled&) = delete;
    Styled& operator=(const Styled&) = delete;

private:
    void Push(Vec4 color) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{color.r, color.g, color.b, color.a});
        m_Color = true;
    }
    bool m_Color = false;
    bool m_Font = false;
};

Vec4 CurrentTextColor() {
    const ImVec4 color = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    return {color.x, color.y, color.z, color.w};
}

// The text at a place, with its black edge first when it has one; wrapped at `wrapWidth` when
// that is above 0.
void DrawText(ImVec2 at, std::string_view text, const Style& style, float wrapWidth) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const ImU32 black = ToIm(Vec4{0, 0, 0, 1});
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto add = [&](ImVec2 offset, ImU32 color) {
        list.AddText(font, size, {at.x + offset.x, at.y + offset.y}, color, begin, end, wrapWidth);
    };
    if (style.TextEdge == Style::Edge::Outline) {
        for (const ImVec2 offset : {ImVec2{1, 1}, ImVec2{-1, -1}, ImVec2{-1, 1}, ImVec2{1, -1}})
            add(offset, black);
    } else if (style.TextEdge == Style::Edge::Shadow) {
        add({1, 1}, black);
    }
    add({0, 0}, ToIm(CurrentTextColor()));
}

void BeginPanel(std::string_view id, Rect rect, ImGuiWindowFlags flags, Vec2 padding) {
    ImGui::SetNextWindowPos({rect.X, rect.Y});
    ImGui::SetNextWindowSize({rect.Width, rect.Height});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToIm(padding));
    const std::string name = "##" + std::string{id};
    ImGui::Begin(name.c_str(), nullptr,
                 flags | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::PopStyleVar();
    TheState().RowFirst.clear();
}

}  // namespace

Event<>& Gui::Pass() { return TheState().Pass; }

int Gui::AddFont(std::string_view resource, float pixels) {
    State& state = TheState();
    state.PendingFonts.push_back({std::string{resource}, pixels});
    return int(state.Fonts.size() + state.PendingFonts.size() - 1);
}

void Gui::RunPass() {
    State& state = TheState();
    state.HasDrawData = false;
    if (state.Pass.Count() == 0) return;
    MakeContext(state);
    LoadPendingFonts(state);
    FeedInput();
    ImGui::NewFrame();
    try {
        state.Pass.Invoke();
    } catch (const std::exception& error) {
        Log::Error("Gui: a panel failed: {}", error.what());
    }
    // Whatever a failed panel left open is closed, so the frame can still be drawn.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    state.Colors.clear();
    state.RowFirst.clear();
    ImGui::Render();
    state.HasDrawData = true;
    state.LastLaid = std::exchange(state.Laid, {});
}

void Gui::Paint(const RenderTarget& target) {
    State& state = TheState();
    if (!state.HasDrawData) return;
    if (!state.Painter) state.Painter = std::make_unique<GuiPainter>();
    state.Painter->Paint(*ImGui::GetDrawData(), target);
}

void Gui::ReleasePainter() { TheState().Painter.reset(); }

void Gui::BeginArea(std::string_view id, Rect rect, bool box) {
    BeginPanel(id, rect, box ? 0 : ImGuiWindowFlags_NoBackground, kAreaPadding);
}

void Gui::EndArea() { ImGui::End(); }

void Gui::BeginScrollView(std::string_view id, bool box, float spaceBelow) {
    BeforeControl();
    ImGui::BeginChild(std::string{id}.c_str(), {0, -spaceBelow}, box);
    TheState().RowFirst.clear();
}

void Gui::EndScrollView() { ImGui::EndChild(); }

void Gui::BeginRow() {
    BeforeControl();
    ImGui::BeginGroup();
    TheState().RowFirst.push_back(true);
}

void Gui::EndRow() {
    State& state = TheState();
    if (!state.RowFirst.empty()) state.RowFirst.pop_back();
    ImGui::EndGroup();
}

void Gui::Space(float pixels) {
    BeforeControl();
    ImGui::Dummy({pixels, pixels});
}

void Gui::Indent(float pixels) {
    BeforeControl();
    ImGui::Dummy({pixels, 1});
    ImGui::SameLine(0, 0);
    // The next control follows on this line, whatever row it is in.
    State& state = TheState();
    if (!state.RowFirst.empty()) state.RowFirst.back() = true;
}

void Gui::BeginWindow(std::string_view id, std::string_view title, Rect& rect, bool& closeClicked) {
    const std::string name = std::string{title} + "##" + std::string{id};
    State& state = TheState();
    const auto seen = state.WindowsSeen.find(name);
    if (seen == state.WindowsSeen.end() || seen->second.X != rect.X || seen->second.Y != rect.Y)
        ImGui::SetNextWindowPos({rect.X, rect.Y});
    ImGui::SetNextWindowSize({rect.Width, rect.Height});
    bool open = true;
    ImGui::Begin(
        name.c_str(), &open,
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 at = ImGui::GetWindowPos();
    rect.X = at.x;
    rect.Y = at.y;
    state.WindowsSeen[name] = rect;
    closeClicked = !open;
    state.RowFirst.clear();
}

void Gui::EndWindow() { ImGui::End(); }

void Gui::Label(std::string_view text, const Style& style) {
    BeforeControl();
    const Styled styled{style};
    const float wrapWidth = style.Wrap ? std::max(1.0f, ImGui::GetContentRegionAvail().x) : 0;
    const ImVec2 size =
        ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(size);
    Laid(text);
    DrawText(at, text, style, wrapWidth);
}

namespace {

// Room left at either end of a line laid across a panel.
constexpr float kLineMargin = 8;

// Shrinks the current panel's text until one line of it fits across `width`; the width the line
// then takes. A panel keeps its scale from frame to frame, so each measure starts afresh.
float FitLineAcross(std::string_view text, const Style& style, float width) {
    ImGui::SetWindowFontScale(1);
    float textWidth = 0;
    {
        const Styled styled{style};
        textWidth = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    }
    const float room = std::max(1.0f, width - 2 * kLineMargin);
    if (textWidth <= room) return textWidth;
    ImGui::SetWindowFontScale(room / textWidth);
    return room;
}

}  // namespace

void Gui::LabelAt(std::string_view id, Rect rect, std::string_view text, const Style& style) {
    BeginPanel(id, rect, ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs, Vec2{0});
    // Panels stack in the order they were first drawn, the first on top; a label that takes no
    // touches stands over whatever control it names.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    const float textWidth = FitLineAcross(text, style, rect.Width);
    ImGui::SetCursorPosX((rect.Width - textWidth) / 2);
    Label(text, style);
    ImGui::End();
}

bool Gui::Button(std::string_view label, Vec2 size, const Style& style) {
    BeforeControl();
    const Styled styled{style};
    const bool clicked = ImGui::Button(std::string{label}.c_str(), ToIm(size));
    Laid(label);
    return clicked;
}

bool Gui::ButtonAt(std::string_view id, Rect rect, std::string_view label, const Style& style) {
    BeginPanel(id, rect, ImGuiWindowFlags_NoBackground, Vec2{0});
    FitLineAcross(label, style, rect.Width);
    const bool clicked = Button(label, {rect.Width, rect.Height}, style);
    ImGui::End();
    return clicked;
}

bool Gui::Toggle(std::string_view label, bool& value) {
    BeforeControl();
    const Styled styled{Style{}};
    const bool changed = ImGui::Checkbox(std::string{label}.c_str(), &value);
    Laid(label);
    return changed;
}

Gui::FieldState Gui::TextField(std::string_view id, std::string& text, float width) {
    BeforeControl();
    const Styled styled{Style{}};
    ImGui::SetNextItemWidth(width);
    const std::string name = "##" + std::string{id};
    FieldState state;
    state.Changed = ImGui::InputText(name.c_str(), &text);
    state.Focused = ImGui::IsItemActive();
    Laid(id);
    return state;
}

bool Gui::SelectionGrid(std::string_view id, const std::vector<std::string>& items, int& selected) {
    BeforeControl();
    const Styled styled{Style{}};
    ImGui::PushID(std::string{id}.c_str());
    ImGui::BeginGroup();
    bool changed = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ImGui::PushID(int(i));
        if (ImGui::Selectable(items[i].c_str(), int(i) == selected) && int(i) != selected) {
            selected = int(i);
            changed = true;
        }
        Laid(items[i]);
        ImGui::PopID();
    }
    ImGui::EndGroup();
    ImGui::PopID();
    return changed;
}

bool Gui::Slider(std::string_view id, Rect rect, float& value, float min, float max,
                 float thumbShare) {
    BeginPanel(id, rect, ImGuiWindowFlags_NoBackground, Vec2{0});
    const float fontHeight = ImGui::GetFontSize();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {0, std::max(0.0f, (rect.Height - fontHeight) / 2)});
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, rect.Width * thumbShare);
    ImGui::SetNextItemWidth(rect.Width);
    const std::string name = "##" + std::string{id};
    const bool changed = ImGui::SliderFloat(name.c_str(), &value, min, max, "");
    ImGui::PopStyleVar(2);
    ImGui::End();
    return changed;
}

std::optional<Rect> Gui::Find(std::string_view label) {
    const State& state = TheState();
    const auto found = state.LastLaid.find(label);
    if (found == state.LastLaid.end()) return std::nullopt;
    return found->second;
}

void Gui::PushId(const void* key) { ImGui::PushID(key); }

void Gui::PopId() { ImGui::PopID(); }

void Gui::PushColor(Vec4 color) { TheState().Colors.push_back(color); }

void Gui::PopColor() {
    State& state = TheState();
    if (!state.Colors.empty()) state.Colors.pop_back();
}

Vec4 Gui::PanelColor() {
    State& state = TheState();
    MakeContext(state);
    const ImVec4 color = state.Context->Style.Colors[ImGuiCol_WindowBg];
    return {color.x, color.y, color.z, color.w};
}

Rect Gui::LastRect() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 Gui::MousePosition() {
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    return {mouse.x, mouse.y};
}

bool Gui::LastHovered() {
    return ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

bool Gui::MouseWentDown(int button) { return ImGui::IsMouseClicked(button); }

bool Gui::MouseWentUp() {
    return std::ranges::any_of(std::array{0, 1, 2},
                               [](int b) { return ImGui::IsMouseReleased(b); });
}

bool Gui::WantsKeyboard() { return TheState().Context && ImGui::GetIO().WantTextInput; }

bool Gui::WantsMouse() { return TheState().Context && ImGui::GetIO().WantCaptureMouse; }

bool Gui::Covers(Vec2 point) {
    const State& state = TheState();
    if (!state.Context || !state.HasDrawData) return false;
    // Between passes a window's Active flag still tells whether the last pass drew it.
    for (const ImGuiWindow* window : state.Context->Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoInputs))
            continue;
        if (window->Rect().Contains(ImVec2{point.x, point.y})) return true;
    }
    return false;
}

void Gui::Line(const Camera& camera, Vec3 from, Vec3 to, Vec4 color) {
    // Both ends in front of the camera, or the line cut where it passes the near side.
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 forward = camera.GetTransform().Forward();
    const float near = std::max(camera.NearClip(), kNearestLine);
    const float depthFrom = glm::dot(from - eye, forward);
    const float depthTo = glm::dot(to - eye, forward);
    if (!camera.Orthographic()) {
        if (depthFrom < near && depthTo < near) return;
        if (depthFrom < near) from = glm::mix(from, to, (near - depthFrom) / (depthTo - depthFrom));
        if (depthTo < near) to = glm::mix(to, from, (near - depthTo) / (depthFrom - depthTo));
    }
    const float height = float(Screen::Height());
    const Vec3 a = camera.WorldToScreenPoint(from);
    const Vec3 b = camera.WorldToScreenPoint(to);
    ImGui::GetBackgroundDrawList()->AddLine({a.x, height - a.y}, {b.x, height - b.y}, ToIm(color),
                                            kLineThickness);
}

}  // namespace engine::gui
