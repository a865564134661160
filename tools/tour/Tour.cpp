// scamperly-dev tour DIR: every screen and pop-up of the game, in the states a player meets them,
// photographed at five screen shapes and through changes of the window's shape, and checked: a
// button that shows must lie on the screen, take its own touches, be big enough for a finger and
// stand clear of the banner and the advert marker; a text must lie on the screen and clear of the
// banner; a screen whose window changed shape must stand as one opened at the new shape.

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Commands.h"
#include "Report.h"
#include "engine/Systems.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/ui/Canvas.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "scenes/Scenes.h"
#include "tour/EditorStops.h"
#include "tour/TourChecks.h"
#include "tour/TourStops.h"

namespace tools {
namespace {

struct Shape {
    int Width;
    int Height;
};

// A phone, a tall phone, a tablet, and two desktop windows that are wider than they are tall.
constexpr std::array kShapes{Shape{540, 960}, Shape{540, 1200}, Shape{768, 1024}, Shape{1600, 900},
                             Shape{1920, 1080}};

// How long a screen stands before the window changes shape under it.
constexpr double kBeforeResize = 1.0;

void UseScreen(Shape shape) {
    engine::Screen::Set(
        {shape.Width, shape.Height, 0, platform::ScreenOrientation::Portrait, "Tour"});
    engine::Input::Device().SetScreenSize({shape.Width, shape.Height});
}

void Fault(const std::string& name, const std::string& fault, int& faults) {
    Report("fault", fmt::format("{}: {}", name, fault));
    ++faults;
}

// Writes the picture and checks what the stage shows: true when it was written.
bool Photograph(const std::string& name, const TourStage& stage,
                const std::filesystem::path& folder, engine::OffscreenPicture& picture,
                int& faults) {
    const std::filesystem::path file = folder / (name + ".png");
    if (!engine::ImageFile::WritePng(file, *picture.Take())) {
        fmt::print(stderr, "scamperly-dev tour: cannot write {}\n", file.string());
        return false;
    }
    Report("picture", file.string());
    for (const std::string& fault : CheckButtons(*stage.Canvas)) Fault(name, fault, faults);
    for (const std::string& fault : CheckCovered(*stage.Canvas)) Fault(name, fault, faults);
    return true;
}

// One stop at one shape, on a fresh scene over a fresh save: true when it was photographed.
bool Visit(const TourStop& stop, Shape shape, const std::filesystem::path& folder,
           engine::OffscreenPicture& picture, int& faults) {
    platform::PreferenceStore::Shared().DeleteAll();
    TourStage stage = OpenTourScene();
    stop.Arrange(stage);
    stage.Run(stop.Settle);
    return Photograph(fmt::format("{}-{}x{}", stop.Name, shape.Width, shape.Height), stage, folder,
                      picture, faults);
}

// A stop whose window changes shape in the middle, and the same steps at the second shape from
// the start: true when it was photographed. Every button must stand where it does on the screen
// that never changed shape.
bool VisitResize(const ResizeStop& stop, const TourStop& base, const std::filesystem::path& folder,
                 int& faults) {
    const Shape to{stop.To.x, stop.To.y};
    std::string whyNot;
    const auto picture = engine::OffscreenPicture::Create(to.Width, to.Height, &whyNot);
    if (!picture) {
        fmt::print(stderr, "scamperly-dev tour: {}\n", whyNot);
        return false;
    }
    const auto walk = [&](bool resize) {
        UseScreen(resize ? Shape{stop.From.x, stop.From.y} : to);
        platform::PreferenceStore::Shared().DeleteAll();
        TourStage stage = OpenTourScene();
        base.Arrange(stage);
        stage.Run(kBeforeResize);
        UseScreen(to);
        if (stop.After) stop.After(stage);
        stage.Run(base.Settle);
        return stage;
    };
    const TourStage fresh = walk(false);
    const auto freshPlaces = ButtonPlaces(*fresh.Canvas);
    const TourStage resized = walk(true);
    const std::string name = std::string{stop.Name};
    if (!Photograph(name, resized, folder, *picture, faults)) return false;
    for (const std::string& fault : CompareButtonPlaces(ButtonPlaces(*resized.Canvas), freshPlaces))
        Fault(name, fault, faults);
    return true;
}

// With names after the folder, only the stops that start with one of them.
bool Wanted(std::string_view stop, std::span<const std::string> only) {
    return only.empty() || std::ranges::any_of(only, [&](const std::string& name) {
               return stop.starts_with(name);
           });
}

}  // namespace

int Tour(std::span<const std::string> arguments) {
    const std::filesystem::path folder = arguments.empty() ? "tour" : arguments[0];
    const std::span<const std::string> only = arguments.empty() ? arguments : arguments.subspan(1);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The tour plays on a save of its own, on a calendar of its own, never on the player's.
    const std::filesystem::path save = folder / "save";
    std::filesystem::remove_all(save, error);
    std::filesystem::create_directories(save, error);
    platform::DataFolder::UseRoot(save);
    platform::DrivenClock clock{std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} +
                                std::chrono::hours{12}};
    platform::Clock::Install(clock);
    engine::Systems::Install();
    scenes::RegisterAll();
    // Standard output is for the tour's findings.
    Log::SetTerminalLevel(Log::Level::Warning);

    int faults = 0;
    int pictures = 0;
    for (const Shape shape : kShapes) {
        UseScreen(shape);
        std::string whyNot;
        const auto picture = engine::OffscreenPicture::Create(shape.Width, shape.Height, &whyNot);
        if (!picture) {
            fmt::print(stderr, "scamperly-dev tour: {}\n", whyNot);
            return 1;
        }
        for (const TourStop& stop : TourStops()) {
            if (!Wanted(stop.Name, only)) continue;
            if (!Visit(stop, shape, folder, *picture, faults)) return 1;
            ++pictures;
        }
    }
    const std::vector<TourStop> stops = TourStops();
    for (const ResizeStop& stop : ResizeStops()) {
        if (!Wanted(stop.Name, only)) continue;
        const auto base =
            std::ranges::find_if(stops, [&](const TourStop& s) { return s.Name == stop.Base; });
        if (base == stops.end()) {
            fmt::print(stderr, "scamperly-dev tour: no stop {} for {}\n", stop.Base, stop.Name);
            return 1;
        }
        if (!VisitResize(stop, *base, folder, faults)) return 1;
        ++pictures;
    }
    // The editor has a panel for phones and an interface for desktops, each at its own size.
    for (const EditorStop& stop : EditorStops()) {
        if (!Wanted(stop.Name, only)) continue;
        UseScreen({stop.Width, stop.Height});
        std::string whyNot;
        const auto picture = engine::OffscreenPicture::Create(stop.Width, stop.Height, &whyNot);
        if (!picture) {
            fmt::print(stderr, "scamperly-dev tour: {}\n", whyNot);
            return 1;
        }
        platform::PreferenceStore::Shared().DeleteAll();
        stop.Arrange();
        engine::Screen::TakeRequestedSize();
        const std::filesystem::path file = folder / fmt::format("{}.png", stop.Name);
        const std::shared_ptr<engine::Texture> taken = picture->Take();
        if (!engine::ImageFile::WritePng(file, *taken)) return 1;
        Report("picture", file.string());
        ++pictures;
        for (const std::string& fault : CheckEditor(*taken)) {
            Report("fault", fmt::format("{}: {}", stop.Name, fault));
            ++faults;
        }
    }
    Report("pictures", pictures);
    Report("faults", faults);
    // A tour of no stop (a name that matches none) has looked at nothing.
    if (pictures == 0) fmt::print(stderr, "scamperly-dev tour: no stop is called that\n");
    return faults == 0 && pictures > 0 ? 0 : 1;
}

}  // namespace tools
