#pragma once

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "platform/Screen.h"

// Watches the screen's orientation a few times a second and tells its listeners when it turns.
// It lives across scene loads once made; the first listener makes it.
class ScreenOrientationHandler final : public Singleton<ScreenOrientationHandler> {
public:
    using ScreenOrientationEvent = engine::Event<platform::ScreenOrientation>;
    using Listener = ScreenOrientationEvent::Listener;

    static platform::ScreenOrientation screenOrientation();

    // While the game quits these do nothing (and AddListener gives 0).
    static ScreenOrientationEvent::Id AddListener(Listener action);
    static void RemoveListener(ScreenOrientationEvent::Id action);
    static void RemoveAllListeners();

    static inline platform::ScreenOrientation lastScreenOrientation =
        platform::ScreenOrientation::Portrait;
    ScreenOrientationEvent OnScreenOrientationChange;

protected:
    void Constructor() override;

private:
    engine::Routine Poll();
};
