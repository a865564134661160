/*
 * Writes the gallery's pictures into one folder: the engine scene first, then the world views,
 * then the contact sheets the arguments pick. The systems are installed and the scenes registered
 * before any of them is drawn. The first failure prints its reason to standard error and ends the
 * command with 1, leaving the pictures already written in place.
 */
#include "scenes/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "Commands.h"
#include "Report.h"
#include "engine/Systems.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/gpu/Renderer.h"
#include "gallery/Sheets.h"
#include "gallery/WorldSheets.h"
#include "scenes/Scenes.h"

namespace tools {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;
// Long enough for the model to be mid-wave and the sparkles to fill out.
constexpr int kWarmUpFrames = 45;

// The engine's gallery scene at the game's own size.
bool WriteEngineScene(const std::filesystem::path& file, std::string* whyNot) {
    // The offscreen target comes before the scene, so a machine without one fails before anything
    // is loaded. Create gives the reason through whyNot.
    const auto picture = engine::OffscreenPicture::Create(kWidth, kHeight, whyNot);
    if (!picture) return false;
    engine::World& world = engine::World::Instance();
    world.LoadNow(scenes::kGalleryScene);
    for (int i = 0; i < kWarmUpFrames; ++i) world.RunFrame(kFrame);
    if (!engine::ImageFile::WritePng(file, *picture->Take())) {
        *whyNot = "cannot write " + file.string();
        return false;
    }
    // Read after Take, so the counts belong to the picture just written.
    Report("draw_calls", picture->Drawer().LastFrame().DrawCalls);
    Report("triangles", picture->Drawer().LastFrame().Triangles);
    return true;
}

}  // namespace

int Gallery(std::span<const std::string> arguments) {
    // Without arguments the pictures go to a folder named gallery under the current directory.
    const std::filesystem::path folder = arguments.empty() ? "gallery" : arguments[0];
    std::error_code error;
    // The error is not looked at here; a folder that could not be made shows up when the first
    // picture fails to be written.
    std::filesystem::create_directories(folder, error);
    engine::Systems::Install();
    scenes::RegisterAll();

    std::string whyNot;
    const std::filesystem::path engineScene = folder / "engine.png";
    if (!WriteEngineScene(engineScene, &whyNot)) {
        fmt::print(stderr, "scamperly-dev gallery: {}\n", whyNot);
        return 1;
    }
    Report("picture", engineScene.string());
    if (!WriteWorldPlayViews(folder, &whyNot)) {
        fmt::print(stderr, "scamperly-dev gallery: {}\n", whyNot);
        return 1;
    }
    // Names after the folder pick sheets by the start of their name; none means every sheet.
    const std::span<const std::string> wanted =
        arguments.empty() ? arguments : arguments.subspan(1);
    // A sheet matching several of the given beginnings is still written once, since this only
    // answers yes or no for each sheet.
    const auto picked = [&wanted](std::string_view name) {
        return wanted.empty() || std::any_of(wanted.begin(), wanted.end(),
                                             [name](const auto& w) { return name.starts_with(w); });
    };
    for (const Sheet& sheet : GallerySheets()) {
        // Tested before Shots is called, so a sheet that was not picked does not even build its
        // list.
        if (!picked(sheet.Name)) continue;
        const std::filesystem::path file = folder / (std::string{sheet.Name} + ".png");
        if (!WriteContactSheet(file, sheet.Shots(), sheet.Layout, &whyNot)) {
            fmt::print(stderr, "scamperly-dev gallery: {}: {}\n", sheet.Name, whyNot);
            return 1;
        }
        Report("picture", file.string());
    }
    return 0;
}

}  // namespace tools
