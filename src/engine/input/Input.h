#pragma once

#include <vector>

#include "platform/Input.h"

namespace engine {

using platform::Key;
using platform::MouseButton;
using platform::Touch;
using platform::TouchPhase;

// The game's view of the player's input in this frame. The window (or a test) feeds the device's
// events into Device(); the world's input phase turns them into the frame's state.
class Input final {
public:
    static platform::Input& Device();

    static const std::vector<Touch>& Touches() { return Device().Touches(); }
    static int TouchCount() { return int(Touches().size()); }
    static const Touch& GetTouch(int index) { return Touches()[std::size_t(index)]; }

    static bool GetKey(Key key) { return Device().KeyHeld(key); }
    static bool GetKeyDown(Key key) { return Device().KeyPressed(key); }
    static bool GetKeyUp(Key key) { return Device().KeyReleased(key); }
    static bool ShiftHeld() { return GetKey(Key::LeftShift) || GetKey(Key::RightShift); }
    static const std::string& TypedText() { return Device().Text(); }

    static bool GetMouseButton(MouseButton button) { return Device().MouseHeld(button); }
    static bool GetMouseButtonDown(MouseButton button) { return Device().MousePressed(button); }
    static bool GetMouseButtonUp(MouseButton button) { return Device().MouseReleased(button); }
    static glm::vec2 MousePosition() { return Device().MousePosition(); }
    static float MouseWheel() { return Device().MouseWheel(); }

    static glm::vec3 Acceleration() { return Device().Acceleration(); }

    // The world's input phase: makes this frame's state from the events that came in.
    static void BeginFrame();
};

}  // namespace engine
