/*
 * Opens a window with an OpenGL ES context through SDL, and turns SDL's events into calls on Input
 * and a list of AppEvents. PollEvents drives this: Measure refreshes size and scale, then Handle
 * sorts the events and passes window changes to HandleWindow. Mouse positions come in points and
 * fingers as fractions of the window; both reach Input in pixels, by way of the PixelsPerPoint and
 * Pixels that Measure keeps. Device holds the SDL objects and this state, and its member order
 * sets the order of shutdown.
 */
#include "platform/Window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr glm::ivec2 kPortrait{9, 16};
constexpr int kDesignScale = 60;  // 540 by 960, the size every layout was made for
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr double kUsualRefreshRate = 60;  // what nearly every display runs at

constexpr auto kKeys = std::to_array<std::pair<SDL_Keycode, Key>>({
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
});

constexpr auto kButtons = std::to_array<std::pair<Uint8, MouseButton>>({
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
});

// By the symbol on the key, not its place, so that P means P on every layout.
std::optional<Key> ToKey(SDL_Keycode code) {
    // Counts on Key having its letters, and its digits, in the same unbroken order as SDL: SDLK_c
    // is 2 past SDLK_a, so it becomes the key 2 past Key::A.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + (code - SDLK_0));
    const auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == kKeys.end() ? std::nullopt : std::optional{found->second};
}

std::optional<MouseButton> ToButton(Uint8 button) {
    // A button that is not in the table gives nothing, and Handle then ignores it.
    const auto found = std::ranges::find(kButtons, button, &std::pair<Uint8, MouseButton>::first);
    return found == kButtons.end() ? std::nullopt : std::optional{found->second};
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace

// Members end from the last up, so the context goes before the window it was made for. When
// Window's constructor throws, m_Device is already complete, so whatever was made by then is still
// released.
struct Window::Device {
    struct Session {
        ~Session() { SDL_Quit(); }
    } Sdl;  // first, so that it ends last
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Native{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    bool Focused = false;
    bool Suspended = false;
    glm::ivec2 Pixels{0};
    glm::vec2 PixelsPerPoint{1};

    void Measure(Input& input);
    void Handle(const SDL_Event& event, Input& input, std::vector<AppEvent>& events);
    void HandleWindow(Uint8 change, Input& input, std::vector<AppEvent>& events);
    void SetFocus(bool focused, Input& input, std::vector<AppEvent>& events);
    // At 2 pixels per point, (100, 50) becomes (200, 100).
    glm::vec2 FromPoints(Sint32 x, Sint32 y) const { return glm::vec2(x, y) * PixelsPerPoint; }
};

Window::Window() : m_Device(std::make_unique<Device>()) {
    if (!HasDisplay()) {
        throw WindowError(
            "Scamperly needs a display to play on: neither DISPLAY nor "
            "WAYLAND_DISPLAY is set.");
    }
    // Mouse and touches are told apart here, so the system must not make one out of the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Closing the window is a request of its own, not a quit: the game may have work to ask about.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw WindowError(fmt::format("Scamperly could not reach the display: {}", SDL_GetError()));
    }
    // SDL_Init can succeed with a driver that shows nothing, so the driver's name is checked as
    // well.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        throw WindowError(fmt::format(
            "Scamperly needs a display to play on, but the video driver is \"{}\".", driver));
    }

    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Starts as the design size, which stands if SDL cannot give the bounds; PortraitSize then
    // returns 540 by 960.
    SDL_Rect usable{0, 0, kPortrait.x * kDesignScale, kPortrait.y * kDesignScale};
    SDL_GetDisplayUsableBounds(0, &usable);
    const glm::ivec2 size = PortraitSize({usable.w, usable.h});
    m_Device->Native.reset(SDL_CreateWindow(
        "Scamperly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Device->Native) {
        throw WindowError(fmt::format("Scamperly could not open its window: {}", SDL_GetError()));
    }
    m_Device->Context.reset(SDL_GL_CreateContext(m_Device->Native.get()));
    if (!m_Device->Context) {
        throw WindowError(fmt::format(
            "Scamperly needs OpenGL ES 3.0, which this machine cannot give: {}", SDL_GetError()));
    }
    // Tear-free where the driver can; frames are paced by FramePacer either way.
    SDL_GL_SetSwapInterval(1);
    // If the window already has the focus, a gain still waiting in the queue is no change to
    // SetFocus and adds no event.
    m_Device->Focused = SDL_GetWindowFlags(m_Device->Native.get()) & SDL_WINDOW_INPUT_FOCUS;
}

Window::~Window() = default;

std::vector<AppEvent> Window::PollEvents(Input& input) {
    std::vector<AppEvent> events;
    // Measured before the events, so their positions are converted with the present scale even if
    // no size change was reported.
    m_Device->Measure(input);
    SDL_Event event;
    // While suspended this blocks until something happens, so the game does not spin unseen.
    // SDL_WaitEvent takes the event off the queue, so it has to be handled here before the loop
    // empties the rest.
    if (m_Device->Suspended && SDL_WaitEvent(&event)) m_Device->Handle(event, input, events);
    while (SDL_PollEvent(&event)) m_Device->Handle(event, input, events);
    return events;
}

bool Window::Suspended() const { return m_Device->Suspended; }

void Window::SwapBuffers() { SDL_GL_SwapWindow(m_Device->Native.get()); }

void Window::SetSize(glm::ivec2 pixels) {
    // SDL sizes windows in points: 1080 by 1920 pixels at 2 pixels per point asks for 540 by 960.
    // Each side is then capped by the usable area of the window's display.
    glm::ivec2 points{glm::vec2(pixels) / m_Device->PixelsPerPoint};
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(m_Device->Native.get());
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0)
        points = {std::min(points.x, usable.w), std::min(points.y, usable.h)};
    SDL_SetWindowSize(m_Device->Native.get(), points.x, points.y);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_Device->Native.get(), &pixels.x, &pixels.y);
    return pixels;
}

double Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_Device->Native.get());
    // SDL reports a rate of 0 when it does not know it; the usual rate stands in, so the result is
    // above zero.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kUsualRefreshRate;
    }
    return mode.refresh_rate;
}

Screen Window::Screen() const {
    const glm::ivec2 pixels = DrawableSize();
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(m_Device->Native.get());
    // A density of 0 means that it is unknown. The value asked for is the one along the diagonal.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    return {.Width = pixels.x,
            .Height = pixels.y,
            .Dpi = dpi,
            .Orientation =
                pixels.y >= pixels.x ? ScreenOrientation::Portrait : ScreenOrientation::Landscape,
            .DeviceModel = ReadDeviceModel()};
}

glm::ivec2 Window::PortraitSize(glm::ivec2 usableArea) {
    // Whole steps of 9 by 16 keep the shape exact. An area of 1366 by 728 fits 151 steps across
    // and 45 down, which gives 405 by 720; 1920 by 1040 would fit 65 but is held to 60. A tiny
    // area still gets one step.
    const glm::ivec2 fits = usableArea / kPortrait;
    return kPortrait * std::max(1, std::min({kDesignScale, fits.x, fits.y}));
}

void Window::Device::Measure(Input& input) {
    glm::ivec2 points;
    SDL_GetWindowSize(Native.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(Native.get(), &Pixels.x, &Pixels.y);
    // A size of zero keeps the last scale, since dividing by it would spoil every position
    // converted afterwards.
    if (points.x > 0 && points.y > 0) PixelsPerPoint = glm::vec2(Pixels) / glm::vec2(points);
    input.SetScreenSize(Pixels);
}

void Window::Device::Handle(const SDL_Event& event, Input& input, std::vector<AppEvent>& events) {
    switch (event.type) {
        // What SIGINT and SIGTERM turn into.
        case SDL_QUIT:
            events.push_back(AppEvent::Quit);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window.event, input, events);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key is one press; the text it repeats still arrives through SDL_TEXTINPUT.
            if (event.key.repeat) break;
            if (const auto key = ToKey(event.key.keysym.sym)) {
                input.OnKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            input.OnText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL marks mouse events that it made from a touch with SDL_TOUCH_MOUSEID. Input is
            // told, because the same touch also arrives as finger events.
            input.OnMouseMove(FromPoints(event.motion.x, event.motion.y),
                              event.motion.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ToButton(event.button.button)) {
                const bool fromTouch = event.button.which == SDL_TOUCH_MOUSEID;
                // The move goes first, so that the press or release lands at its own position even
                // without a motion event before it.
                input.OnMouseMove(FromPoints(event.button.x, event.button.y), fromTouch);
                input.OnMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN, fromTouch);
            }
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign; turning it back gives Input the same
            // direction either way.
            input.OnMouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                   ? -event.wheel.preciseY
                                   : event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers that SDL made out of the mouse are dropped, as the mouse events report them
            // already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // In a drawable of 540 by 960, (0.5, 0.25) becomes (270, 240).
            const glm::vec2 position =
                glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(Pixels);
            const std::int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) input.OnFingerDown(finger, position);
            if (event.type == SDL_FINGERMOTION) input.OnFingerMove(finger, position);
            if (event.type == SDL_FINGERUP) input.OnFingerUp(finger, position);
            break;
        }
        default:
            break;
    }
}

void Window::Device::HandleWindow(Uint8 change, Input& input, std::vector<AppEvent>& events) {
    switch (change) {
        case SDL_WINDOWEVENT_CLOSE:
            events.push_back(AppEvent::CloseRequested);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true, input, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false, input, events);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Hiding and minimising may both be reported for one disappearance; the flag makes
            // them a single Paused, matched by a single Resumed below.
            if (Suspended) break;
            Suspended = true;
            // Puts FocusLost ahead of Paused. When SDL reports the loss as well, SetFocus finds no
            // change and adds nothing.
            SetFocus(false, input, events);
            events.push_back(AppEvent::Paused);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // These events also reach a window that was in view all along, as when it is
            // maximised. The focus is not given back here; that waits for SDL's own event.
            if (!Suspended) break;
            Suspended = false;
            events.push_back(AppEvent::Resumed);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SIZE_CHANGED, unlike SDL's RESIZED, also follows a call to SDL_SetWindowSize, so
            // SetSize is covered. Measuring now gives later events in the same batch the new
            // scale.
            Measure(input);
            events.push_back(AppEvent::Resized);
            break;
        default:
            break;
    }
}

void Window::Device::SetFocus(bool focused, Input& input, std::vector<AppEvent>& events) {
    // After construction Focused changes only here, so FocusGained and FocusLost strictly
    // alternate.
    if (focused == Focused) return;
    Focused = focused;
    if (!focused) input.OnFocusLost();
    events.push_back(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

}  // namespace platform
