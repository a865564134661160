#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How the device reaches the internet, in the values the game's menus and services test.
enum class Reachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,  // a phone's mobile data; only a forced value on a computer
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ReachabilityName(Reachability value);

// Via the local network when an interface other than loopback is up and running with a routable
// address, or when the game's services live on this machine (see SetServiceHost). The interfaces
// are read at most once a second, so asking every frame costs nothing.
Reachability CurrentReachability();

// The host of the game's own services. A loopback host (development, tests) makes the device count
// as reachable whatever its interfaces say: those services answer without any network.
void SetServiceHost(std::string_view host);

// For the test rig: every call answers this value until it is cleared with std::nullopt.
void ForceReachability(std::optional<Reachability> value);

// For the test rig: the interfaces read as having a network (true) or none (false) until cleared
// with std::nullopt, so that a test sees what the service host decides on any machine.
void ForceNetworkInterface(std::optional<bool> present);

// "localhost", 127.0.0.0/8 and ::1, with or without brackets.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
