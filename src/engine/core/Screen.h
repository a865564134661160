#pragma once

#include <optional>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/Screen.h"

namespace engine {

// The screen the game draws on. The window sets it when it opens and when it is resized; headless,
// it is the design size, 540 by 960.
class Screen final {
public:
    static int Width() { return Facts().Width; }
    static int Height() { return Facts().Height; }
    static float Dpi() { return Facts().Dpi; }
    static platform::ScreenOrientation Orientation() { return Facts().Orientation; }
    static const std::string& DeviceModel() { return Facts().DeviceModel; }

    static void Set(platform::Screen screen) { Facts() = std::move(screen); }

    // Which ways up the game lets a device turn it, and whether it turns by itself between
    // them. A desktop window never turns, so here this is only the game's word on the matter.
    struct Rotations {
        bool Portrait = true;
        bool PortraitUpsideDown = true;
        bool LandscapeLeft = true;
        bool LandscapeRight = true;
        bool Automatic = true;
    };
    static const Rotations& AllowedRotations() { return Allowed(); }
    static void SetAllowedRotations(Rotations rotations) { Allowed() = rotations; }

    // Asks the window for another size: the desktop editor needs more room than a phone's
    // screen. Headless, nothing takes the request and the screen stays as it is.
    static void RequestSize(glm::ivec2 pixels) { Request() = pixels; }
    static std::optional<glm::ivec2> TakeRequestedSize() { return std::exchange(Request(), {}); }

private:
    static Rotations& Allowed() {
        static Rotations allowed;
        return allowed;
    }
    static std::optional<glm::ivec2>& Request() {
        static std::optional<glm::ivec2> request;
        return request;
    }
    static platform::Screen& Facts() {
        static platform::Screen screen{540, 960, 0, platform::ScreenOrientation::Portrait,
                                       "Linux desktop"};
        return screen;
    }
};

}  // namespace engine
