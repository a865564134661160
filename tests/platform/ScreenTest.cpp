/*
 * Writes product names to a temporary file and checks that ReadDeviceModel trims the white space
 * around them and falls back to "Linux desktop" when the name is blank or the file is missing.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/Screen.h"
#include "support/TempFolder.h"

namespace {

TEST(Screen, DeviceModelIsTheProductNameOrAPlainDesktop) {
    const rig::TempFolder folder;
    for (const auto& [contents, model] : {
             std::pair{"Latitude 5420\n", "Latitude 5420"},
             std::pair{"  Mini PC \r\n", "Mini PC"},
             std::pair{"\n", "Linux desktop"},
         }) {
        std::ofstream{folder / "product_name"} << contents;
        EXPECT_EQ(platform::ReadDeviceModel(folder / "product_name"), model);
    }
    EXPECT_EQ(platform::ReadDeviceModel(folder / "missing"), "Linux desktop");
}

}  // namespace
