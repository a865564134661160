/*
 * Searches the profile table by model; a match wins even with density 0, before the screen is
 * asked.
 */
#include "save/DeviceProfiles.h"

#include "engine/core/Screen.h"

float DeviceProfiles::GetDeviceDPI() {
    const std::string& model = engine::Screen::DeviceModel();
    for (const Device& device : Profiles)
        if (device.Name == model) return device.DPI;
    return engine::Screen::Dpi();
}
