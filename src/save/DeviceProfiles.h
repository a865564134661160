#pragma once

#include <array>
#include <string_view>

// Device models whose screen density the platform reports wrongly or not at all, with the
// density to use for each.
class DeviceProfiles final {
public:
    struct Device {
        std::string_view Name;  // the model name exactly as the platform reports it
        float DPI;
    };

    static constexpr std::array Profiles{
        Device{"Macmini5,1", 0},
        Device{"asus Nexus 7", 75},
        Device{"Sony Ericsson ST25i", 282.622f},
        Device{"samsung GT-I9000", 235.3703f},
        Device{"motorola MotoA953", 144},
        Device{"samsung GT-I9300", 200},
        Device{"samsung GT-I9100", 300},
    };

    DeviceProfiles() = delete;

    // The density of the first profile whose name matches the device's model exactly (letter
    // case included), otherwise the screen's own; 0 when neither knows.
    static float GetDeviceDPI();
};
