#pragma once

#include <filesystem>
#include <string>

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

// What the game may ask about the screen it draws on.
struct Screen {
    int Width = 0;  // pixels
    int Height = 0;
    float Dpi = 0;  // 0 when the display does not say
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    std::string DeviceModel;
};

// The machine's product name as its firmware reports it, or "Linux desktop" when it reports none.
// The file is a parameter so that tests can hand in their own.
std::string ReadDeviceModel(
    const std::filesystem::path& productName = "/sys/devices/virtual/dmi/id/product_name");

}  // namespace platform
