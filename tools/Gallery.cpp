/*
 * Runs the gallery scene offscreen for a fixed number of frames, then saves the picture as a PNG
 * and reports what a single frame cost to draw. The reports come only after the file is written.
 */
#include "scenes/Gallery.h"

#include <string>

#include "Commands.h"
#include "Report.h"
#include "engine/Systems.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/gpu/Renderer.h"
#include "scenes/Scenes.h"

namespace tools {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;
// Long enough for the model to be mid-wave and the sparkles to fill out.
constexpr int kWarmUpFrames = 45;

}  // namespace

int Gallery(std::span<const std::string> arguments) {
    // Arguments after the first are ignored.
    const std::string file = arguments.empty() ? "gallery.png" : arguments[0];
    std::string whyNot;
    const auto picture = engine::OffscreenPicture::Create(kWidth, kHeight, &whyNot);
    // No GPU is a failure here, where film and listen report a skip and return 0.
    if (!picture) {
        fmt::print(stderr, "scamperly-dev gallery: no offscreen GPU: {}\n", whyNot);
        return 1;
    }
    engine::Systems::Install();
    scenes::RegisterAll();
    engine::World& world = engine::World::Instance();
    world.LoadNow(scenes::kGalleryScene);
    // Fixed steps, not measured time: 45 of 1/60 s bring the scene to 0.75 s.
    for (int i = 0; i < kWarmUpFrames; ++i) world.RunFrame(kFrame);
    const auto pixels = picture->Take();
    if (!engine::ImageFile::WritePng(file, *pixels)) {
        fmt::print(stderr, "scamperly-dev gallery: cannot write {}\n", file);
        return 1;
    }
    Report("picture", file);
    Report("draw_calls", picture->Drawer().LastFrame().DrawCalls);
    Report("triangles", picture->Drawer().LastFrame().Triangles);
    return 0;
}

}  // namespace tools
