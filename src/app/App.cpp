/*
 * Starts the game, runs its frame loop and shuts it down. Run first takes the steps that can
 * refuse to go on (the lock, the window, the asset check), and only then starts sound, drawing and
 * the scenes. Each frame handles the device's events, advances the game by the time since the last
 * frame, shows the picture and waits. HandleEvents can move Run's frame time forward, which keeps
 * a pause out of the game's time.
 */
#include "app/App.h"

#include <optional>

#include <fmt/core.h>

#include "engine/Systems.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/FramePacer.h"
#include "platform/InstanceLock.h"
#include "platform/Memory.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "platform/SoundDevice.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

// A file that every build ships; without it the shipped data are missing or broken.
constexpr const char* kAssetCheck = "Fonts/Display";
constexpr const char* kAssetCheckExtension = ".otf";

// A target of zero or less counts as none: 30 gives 30 on a 60 Hz display, and -1 gives 60. Run
// asks again each frame, so a changed target holds from the next wait.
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
                // A mobile system may end a paused app without further notice, so this cannot wait
                // for the flush at the end of Run.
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
            case platform::AppEvent::CloseRequested:
                world.RaiseCloseRequest();
                break;
        }
    }
    // A quit that the game asks for during a frame is seen here at the start of the next, so the
    // frame that asked is still finished and shown.
    return !world.QuitRequested();
}

}  // namespace

int Run() {
    platform::KeepFreedMemoryForReuse();

    const platform::InstanceLock lock;
    if (!lock.Held()) {
        fmt::print(stderr, "{}\n", lock.Refusal());
        return 1;
    }
    // Optional, so that the window can be made inside the try block and still live until Run
    // returns.
    std::optional<platform::Window> window;
    try {
        window.emplace();
    } catch (const platform::WindowError& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    engine::Systems::Install();
    if (!engine::Resources::Find(kAssetCheck, {kAssetCheckExtension})) {
        fmt::print(stderr, "Scamperly cannot find its assets beside {}; build it again.\n",
                   platform::Program::ExecutableFolder().string());
        return 1;
    }

    engine::Random::Seed(
        std::uint64_t(platform::Clock::Current().Now().time_since_epoch().count()));
    platform::SoundDevice::Install(platform::SoundDevice::OpenDefault());
    engine::Screen::Set(window->Screen());
    const auto renderer = engine::Systems::StartDrawing([&window] {
        const glm::ivec2 size = window->DrawableSize();
        return engine::RenderTarget{0, size.x, size.y};
    });
    scenes::RegisterAll();

    engine::World& world = engine::World::Instance();
    world.LoadNow(scenes::kFirstScene);
    platform::FramePacer pacer{FrameRate(*window)};
    // Read after the first scene has loaded, or the loading time would count as part of the first
    // frame.
    double lastFrame = platform::Clock::Current().Seconds();
    while (HandleEvents(*window, lastFrame)) {
        // Events are still polled while suspended, which is how the resume arrives. The frame time
        // does not advance here, so without the reset on resume, 30 seconds away would become one
        // 30-second step.
        if (window->Suspended()) continue;
        if (const auto size = engine::Screen::TakeRequestedSize()) window->SetSize(*size);
        const double now = platform::Clock::Current().Seconds();
        engine::Systems::Turn(now - lastFrame);
        lastFrame = now;
        window->SwapBuffers();
        pacer.SetTargetRate(FrameRate(*window));
        pacer.Wait();
    }
    // Comes before the flush, so that preferences changed in answer to the quit are written too.
    world.RaiseQuit();
    platform::PreferenceStore::Shared().Flush();
    return 0;
}

}  // namespace app
