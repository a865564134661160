#include "core/ScreenOrientationHandler.h"

#include "engine/core/Screen.h"

namespace {

// Quick enough that a layout follows a turn before the player sees it wrong.
constexpr double kPollInterval = 0.2;

std::string_view OrientationName(platform::ScreenOrientation orientation) {
    return orientation == platform::ScreenOrientation::Portrait ? "Portrait" : "Landscape";
}

}  // namespace

platform::ScreenOrientation ScreenOrientationHandler::screenOrientation() {
    return engine::Screen::Orientation();
}

ScreenOrientationHandler::ScreenOrientationEvent::Id ScreenOrientationHandler::AddListener(
    Listener action) {
    if (Quitting()) return 0;
    return Instance()->OnScreenOrientationChange.Subscribe(std::move(action));
}

void ScreenOrientationHandler::RemoveListener(ScreenOrientationEvent::Id action) {
    if (!Quitting()) Instance()->OnScreenOrientationChange.Unsubscribe(action);
}

void ScreenOrientationHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnScreenOrientationChange.Clear();
}

void ScreenOrientationHandler::Constructor() {
    engine::GameObject::DontDestroyOnLoad(Owner());
    Owner().SetHiddenInHierarchy(true);
    lastScreenOrientation = screenOrientation();
    // On a phone the watcher polls only when auto-rotation may turn the screen between portrait
    // and landscape. The desktop window can always be resized either way.
    StartRoutine(Poll());
}

engine::Routine ScreenOrientationHandler::Poll() {
    for (;;) {
        const platform::ScreenOrientation now = screenOrientation();
        if (now != lastScreenOrientation) {
            ZQUtils::FileLogger::LogToFile("Screen Orientation changed to: {}",
                                           OrientationName(now));
            OnScreenOrientationChange.Invoke(now);
            lastScreenOrientation = now;
        }
        AWAIT(engine::Wait(kPollInterval));
    }
}
