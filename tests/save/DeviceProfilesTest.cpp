/*
 * Checks that GetDeviceDPI goes by the exact model name first and falls back to the density the
 * screen reports.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "save/DeviceProfiles.h"

namespace {

TEST(DeviceProfiles, AKnownModelGetsItsOwnDensityAndAnyOtherTheScreens) {
    // A listed model wins even when its value is 0: Macmini5,1 gives 0 although its screen reports
    // 96.
    const struct {
        const char* Model;
        float ScreenDpi;
        float Expected;
    } cases[] = {
        {"samsung GT-I9100", 480, 300}, {"Macmini5,1", 96, 0},
        {"Samsung GT-I9100", 480, 480},  // letter case must match too
        {"Linux desktop", 0, 0},        {"Linux desktop", 144, 144},
    };
    for (const auto& c : cases) {
        engine::Screen::Set(
            {540, 960, c.ScreenDpi, platform::ScreenOrientation::Portrait, c.Model});
        EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), c.Expected) << c.Model;
    }
}

}  // namespace
