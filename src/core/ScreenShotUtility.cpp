/*
 * Reads the keyboard each frame for the capture and menu keys, and hides the advert banner
 * whenever it is showing. A capture picks a free file number, grabs the screen and writes it as a
 * PNG in the data folder.
 */
#include "core/ScreenShotUtility.h"

#include <fmt/format.h>

#include "engine/Systems.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "services/BrackwellAdManager.h"

namespace {

constexpr std::string_view kFolder = "Screenshots";

std::string ScreenshotName(int number) {
    return fmt::format("{}/Screenshot-{}.png", kFolder, number);
}

}  // namespace

void ScreenShotUtility::Update() {
    if (engine::Input::GetKeyDown(engine::Key::A)) Capture();
    if (engine::Input::GetKeyDown(engine::Key::Q)) {
        // Each menu flips from its own state, so a list with one shown and one hidden swaps them.
        for (const auto& menu : menus)
            if (menu) menu->SetActive(!menu->ActiveInHierarchy());
    }
    // Screenshots never show the advert banner.
    auto& banner = PluginInterface::AdsInstance().Banner;
    if (banner.isShowing) banner.Hide();
}

// With files 0 and 1 present, index stops at 2. It is not raised after saving; the next capture
// finds 2 taken and moves to 3.
void ScreenShotUtility::Capture() {
    // The first free number, so that no earlier shot is ever lost.
    while (platform::DataFolder::Exists(ScreenshotName(index))) ++index;
    const std::shared_ptr<engine::Texture> screen = engine::Systems::CaptureScreen();
    if (!screen) {
        Log::Warning("ScreenShotUtility: nothing is drawn, so there is nothing to save");
        return;
    }
    platform::DataFolder::CreateFolder(kFolder);
    const auto path = platform::DataFolder::PathOf(ScreenshotName(index));
    if (path) engine::ImageFile::WritePng(*path, *screen);
}
