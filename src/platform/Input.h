#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the game sees it in one frame. Positions are window pixels with the
// origin at the bottom left, y up.
struct Touch {
    int FingerId = 0;  // small and reused once the finger has lifted, lowest free first
    glm::vec2 Position{0};
    glm::vec2 DeltaPosition{0};  // since the previous frame; zero when the touch began
    int TapCount = 1;            // 2 for the second of two quick taps in one place, and so on
    TouchPhase Phase = TouchPhase::Began;
    // Made up by the platform from a key (an arrow's swipe, Space's double tap). Gestures read it
    // like any touch; buttons must ignore it, or Space would press whatever sits mid-screen.
    bool Synthetic = false;
};

enum class Key : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    // clang-format on
    Left,
    Right,
    Up,
    Down,
    Escape,
    Space,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftCommand,
    RightCommand,
    Return,
    KeypadEnter,
    Backspace,
    Delete,
    Tab,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    Comma,
    Period,
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

// The device's raw input, one frame at a time. The window feeds it the device's events as they
// come, in window pixels from the top left as devices report them; BeginFrame turns them into the
// state that the frame reads. Where a desktop lacks a phone's sensors, this stands in for them: the
// left mouse button is a finger, an arrow key is a quick swipe, Space is a double tap, and held
// left and right arrows tilt the device.
class Input final {
public:
    // Needed to turn the devices' top-down y into ours, and to size made-up gestures.
    void SetScreenSize(glm::ivec2 pixels);

    // `fromTouch` marks the mouse events that the system makes up from a finger, which arrives as a
    // touch of its own too: they move the mouse but make no second touch.
    void OnMouseMove(glm::vec2 position, bool fromTouch = false);
    void OnMouseButton(MouseButton button, bool down, bool fromTouch = false);
    void OnMouseWheel(float steps);
    // A finger's device id is any number that stays the same while it touches, 0 or more.
    void OnFingerDown(std::int64_t device, glm::vec2 position);
    void OnFingerMove(std::int64_t device, glm::vec2 position);
    void OnFingerUp(std::int64_t device, glm::vec2 position);
    // Key repeats are not fed: a held arrow is one swipe.
    void OnKey(Key key, bool down);
    void OnText(std::string_view utf8);
    // Cancels every touch and lets go of every key and button: their releases happen in another
    // window and never reach this one.
    void OnFocusLost();

    // Makes this frame's state from the events since the previous call. `now` is in seconds.
    void BeginFrame(double now);

    const std::vector<Touch>& Touches() const { return m_Touches; }
    bool KeyHeld(Key key) const { return m_Keys[Index(key)].Held; }
    bool KeyPressed(Key key) const { return m_Keys[Index(key)].Pressed; }
    bool KeyReleased(Key key) const { return m_Keys[Index(key)].Released; }
    // What was typed this frame, UTF-8, for text fields.
    const std::string& Text() const { return m_Text; }
    bool MouseHeld(MouseButton button) const { return m_Buttons[Index(button)].Held; }
    bool MousePressed(MouseButton button) const { return m_Buttons[Index(button)].Pressed; }
    bool MouseReleased(MouseButton button) const { return m_Buttons[Index(button)].Released; }
    glm::vec2 MousePosition() const { return m_MousePosition; }
    // Wheel steps this frame, positive away from the player.
    float MouseWheel() const { return m_Wheel; }
    // In units of gravity: (0, -1, 0) for a phone held upright, x towards -1 or +1 as it tilts.
    glm::vec3 Acceleration() const;

private:
    struct Switch {
        bool Held = false;
        bool Pressed = false;
        bool Released = false;
        bool PendingPress = false;
        bool PendingRelease = false;
    };
    enum class Ending { None, Ended, Canceled };
    struct Finger {
        std::optional<std::int64_t> Device;  // cleared once lifted, so the id can come back
        int Id = 0;
        glm::vec2 Position{0};  // latest from the device
        glm::vec2 Seen{0};      // as the game last saw it
        glm::vec2 Start{0};
        int TapCount = 1;
        bool Synthetic = false;
        bool BeganSeen = false;
        Ending End = Ending::None;
        bool EndSeen = false;
    };
    struct Tap {
        double EndTime = 0;
        glm::vec2 Position{0};
        int Count = 0;
    };
    // A made-up touch, played one step a frame.
    enum class Step { Down, Move, Up };
    struct Gesture {
        std::vector<Step> Steps;
        glm::vec2 Start{0};
        glm::vec2 Move{0};  // per Move step
    };

    template <class E>
    static constexpr std::size_t Index(E value) {
        return static_cast<std::size_t>(value);
    }
    static void Press(Switch& which, bool down);
    static void Settle(Switch& which);

    glm::vec2 FromDevice(glm::vec2 position) const;
    Finger* Active(std::int64_t device);
    void Down(std::int64_t device, glm::vec2 position, bool synthetic);
    void Up(std::int64_t device, Ending end);
    void QueueSwipe(glm::vec2 direction);
    void QueueDoubleTap();
    void PlayGesture();
    Touch Report(Finger& finger, double now);
    void EaseTilt(float seconds);

    glm::ivec2 m_ScreenSize{540, 960};
    std::vector<Finger> m_Fingers;
    std::vector<Touch> m_Touches;
    std::optional<Tap> m_LastTap;
    std::deque<Gesture> m_Gestures;
    std::size_t m_GestureStep = 0;
    std::int64_t m_GestureDevice = 0;
    std::array<Switch, std::size_t(Key::Count)> m_Keys{};
    std::array<Switch, std::size_t(MouseButton::Count)> m_Buttons{};
    std::string m_PendingText;
    std::string m_Text;
    glm::vec2 m_MousePosition{0};
    float m_PendingWheel = 0;
    float m_Wheel = 0;
    float m_Tilt = 0;
    std::optional<double> m_LastFrame;
};

}  // namespace platform
