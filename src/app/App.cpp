#include "app/App.h"

#include <optional>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/Systems.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/DataFolder.h"
#include "platform/FramePacer.h"
#include "platform/InstanceLock.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "platform/SoundDevice.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

// Software GL allocates and frees big buffers every frame; without these the allocator hands the
// memory back to the system each time and page faults cut the frame rate to a quarter.
constexpr int kTrimThreshold = 512 << 20;
constexpr int kTopPad = 64 << 20;

// A resource that every build ships; without it the assets folder is missing or broken.
constexpr const char* kAssetCheck = "Fonts/Display";

void SearchForResources() {
    std::vector<std::filesystem::path> folders{platform::DataFolder::ResourcesFolder()};
    for (auto& shipped : platform::Program::ShippedDataFolders()) folders.push_back(shipped);
    engine::Resources::SetSearchFolders(std::move(folders));
}

double FrameRate(const platform::Window& window) {
    const int target = engine::Time::TargetFrameRate();
    return target > 0 ? target : window.RefreshRate();
}

// Passes the device's events to the game. Returns false once the player has asked to quit.
bool HandleEvents(platform::Window& window, double& lastFrame) {
    engine::World& world = engine::World::Instance();
    for (const platform::AppEvent event : window.PollEvents(engine::Input::Device())) {
        switch (event) {
            case platform::AppEvent::FocusLost:
                world.RaiseFocus(false);
                break;
            case platform::AppEvent::FocusGained:
                world.RaiseFocus(true);
                break;
            case platform::AppEvent::Paused:
                world.RaisePause(true);
                platform::PreferenceStore::Shared().Flush();
                break;
            case platform::AppEvent::Resumed:
                world.RaisePause(false);
                // The time spent away is not game time.
                lastFrame = platform::Clock::Current().Seconds();
                break;
            case platform::AppEvent::Resized:
                engine::Screen::Set(window.Screen());
                break;
            case platform::AppEvent::Quit:
                return false;
        }
    }
    return !world.QuitRequested();
}

}  // namespace

int Run() {
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);

    std::optional<platform::Window> window;
    try {
        window.emplace();
    } catch (const platform::WindowError& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    const platform::InstanceLock lock;
    if (!lock.Held()) {
        fmt::print(stderr, "{}\n", lock.Refusal());
        return 1;
    }
    SearchForResources();
    if (!engine::Resources::Exists(kAssetCheck)) {
        fmt::print(stderr, "Scamperly cannot find its assets beside {}; build it again.\n",
                   platform::Program::ExecutableFolder().string());
        return 1;
    }

    engine::Random::Seed(
        std::uint64_t(platform::Clock::Current().Now().time_since_epoch().count()));
    platform::SoundDevice::Install(platform::SoundDevice::OpenDefault());
    engine::Screen::Set(window->Screen());
    engine::Systems::Install();
    scenes::RegisterAll();

    engine::World& world = engine::World::Instance();
    world.LoadNow(scenes::kFirstScene);
    platform::FramePacer pacer{FrameRate(*window)};
    double lastFrame = platform::Clock::Current().Seconds();
    while (HandleEvents(*window, lastFrame)) {
        if (window->Suspended()) continue;
        const double now = platform::Clock::Current().Seconds();
        world.RunFrame(now - lastFrame);
        lastFrame = now;
        window->SwapBuffers();
        pacer.SetTargetRate(FrameRate(*window));
        pacer.Wait();
    }
    world.RaiseQuit();
    platform::PreferenceStore::Shared().Flush();
    return 0;
}

}  // namespace app
