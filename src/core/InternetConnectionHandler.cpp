/*
 * Polls the device's reachability in one endless routine and raises an event when the value
 * differs from the last one seen. The static listener calls go through Instance(), which finds or
 * makes the watcher, and Constructor then starts the routine.
 */
#include "core/InternetConnectionHandler.h"

namespace {

// Often enough to notice a lost connection before the player does; rarely enough to cost
// nothing.
constexpr double kPollInterval = 4;

}  // namespace

InternetConnectionHandler::InternetReachabilityEvent::Id InternetConnectionHandler::AddListener(
    Listener action) {
    // Instance() may be null once the game quits, so it must not be dereferenced then.
    if (Quitting()) return 0;
    return Instance()->OnInternetChange.Subscribe(std::move(action));
}

void InternetConnectionHandler::RemoveListener(InternetReachabilityEvent::Id action) {
    if (!Quitting()) Instance()->OnInternetChange.Unsubscribe(action);
}

void InternetConnectionHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnInternetChange.Clear();
}

void InternetConnectionHandler::Constructor() {
    Owner().SetName("InternetConnectionHandler");
    Owner().SetHiddenInHierarchy(true);
    engine::GameObject::DontDestroyOnLoad(Owner());
    // Taken before polling starts, so the state at launch is not reported as a change.
    lastInternetStatus = internetStatus();
    StopAllRoutines();
    StartRoutine(Poll());
}

engine::Routine InternetConnectionHandler::Poll() {
    for (;;) {
        const platform::Reachability now = internetStatus();
        if (now != lastInternetStatus) {
            ZQUtils::FileLogger::LogToFile("Internet changed to: {}",
                                           platform::ReachabilityName(now));
            // Listeners run before lastInternetStatus is updated, so during the call it still
            // holds the former state.
            OnInternetChange.Invoke(now);
            lastInternetStatus = now;
        }
        AWAIT(engine::Wait(kPollInterval));
    }
}
