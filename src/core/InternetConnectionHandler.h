#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "platform/Reachability.h"

// Watches how the device reaches the internet, every few seconds, and tells its listeners when
// that changes. It lives across scene loads once made; the first listener makes it.
class InternetConnectionHandler final : public Singleton<InternetConnectionHandler> {
public:
    using InternetReachabilityEvent = engine::Event<platform::Reachability>;
    using Listener = InternetReachabilityEvent::Listener;

    static platform::Reachability internetStatus() { return platform::CurrentReachability(); }
    static bool HasInternet() { return internetStatus() != platform::Reachability::NotReachable; }

    // While the game quits these do nothing (and AddListener gives 0).
    static InternetReachabilityEvent::Id AddListener(Listener action);
    static void RemoveListener(InternetReachabilityEvent::Id action);
    static void RemoveAllListeners();

    platform::Reachability lastInternetStatus = platform::Reachability::NotReachable;
    InternetReachabilityEvent OnInternetChange;

protected:
    void Constructor() override;

private:
    engine::Routine Poll();
};
