#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Screen.h"

namespace {

TEST(Screen, DeviceModelIsTheProductNameOrAPlainDesktop) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("scamperly-screen-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& [contents, model] : {
             std::pair{"Latitude 5420\n", "Latitude 5420"},
             std::pair{"  Mini PC \r\n", "Mini PC"},
             std::pair{"\n", "Linux desktop"},
         }) {
        std::ofstream{folder / "product_name"} << contents;
        EXPECT_EQ(platform::ReadDeviceModel(folder / "product_name"), model);
    }
    EXPECT_EQ(platform::ReadDeviceModel(folder / "missing"), "Linux desktop");
    std::filesystem::remove_all(folder);
}

}  // namespace
