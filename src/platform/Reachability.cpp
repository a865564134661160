/*
 * Answers whether a network can be reached, from overrides first and otherwise from a scan of the
 * machine's interfaces that is reused for a second. The setters and the query share one Status
 * behind its mutex, so they may be called from different threads. No packet is sent: a live
 * interface with a routable address counts as reachable.
 */
#include "platform/Reachability.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Interfaces change seldom, and a player who pulls the cable waits longer than this anyway.
constexpr auto kRecheckInterval = std::chrono::seconds(1);

constexpr std::uint32_t kLoopbackNet = 127;  // 127.0.0.0/8, the first byte of the address

// Indexed by the enum's value, so the order must follow the enum; at() throws for a value beyond
// the end.
constexpr std::array kNames{"NotReachable", "ReachableViaCarrierDataNetwork",
                            "ReachableViaLocalAreaNetwork"};

struct Status {
    std::mutex Mutex;
    std::optional<Reachability> Forced;
    std::optional<bool> ForcedInterface;
    bool ServiceOnLoopback = false;
    Reachability Seen = Reachability::NotReachable;
    std::optional<SteadyClock::time_point> SeenAt;
};

Status& TheStatus() {
    static Status status;
    return status;
}

// Link-local addresses appear without any network behind them.
bool IsRoutable(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        const auto& ip = reinterpret_cast<const sockaddr_in&>(address);
        constexpr std::uint32_t kLinkLocalMask = 0xFFFF0000, kLinkLocal = 0xA9FE0000;  // 169.254/16
        return (ntohl(ip.sin_addr.s_addr) & kLinkLocalMask) != kLinkLocal;
    }
    if (address.sa_family == AF_INET6) {
        const auto& ip = reinterpret_cast<const sockaddr_in6&>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&ip.sin6_addr);
    }
    return false;  // hardware addresses and the like
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    // Frees the whole list on every way out, including the early return.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner{list, freeifaddrs};
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const bool live = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        // An interface may have no address, hence the null test before the dereference.
        if (live && entry->ifa_addr != nullptr && IsRoutable(*entry->ifa_addr)) return true;
    }
    return false;
}

}  // namespace

std::string_view ReachabilityName(Reachability value) { return kNames.at(std::size_t(value)); }

Reachability CurrentReachability() {
    Status& status = TheStatus();
    const std::scoped_lock lock{status.Mutex};
    if (status.Forced) return *status.Forced;
    // A service on this machine needs no network, so this outranks the forced interface, which
    // only stands in for the scan's result.
    if (status.ServiceOnLoopback) return Reachability::ReachableViaLocalAreaNetwork;
    if (status.ForcedInterface) {
        return *status.ForcedInterface ? Reachability::ReachableViaLocalAreaNetwork
                                       : Reachability::NotReachable;
    }
    const auto now = SteadyClock::now();
    // The scan runs under the lock, so threads asking at the same moment wait for one scan and
    // share its result.
    if (!status.SeenAt || now - *status.SeenAt >= kRecheckInterval) {
        status.Seen = HasNetworkInterface() ? Reachability::ReachableViaLocalAreaNetwork
                                            : Reachability::NotReachable;
        status.SeenAt = now;
    }
    return status.Seen;
}

void SetServiceHost(std::string_view host) {
    const bool loopback = IsLoopbackHost(host);
    const std::scoped_lock lock{TheStatus().Mutex};
    TheStatus().ServiceOnLoopback = loopback;
}

void ForceReachability(std::optional<Reachability> value) {
    const std::scoped_lock lock{TheStatus().Mutex};
    TheStatus().Forced = value;
}

void ForceNetworkInterface(std::optional<bool> present) {
    const std::scoped_lock lock{TheStatus().Mutex};
    TheStatus().ForcedInterface = present;
}

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        // Addresses in URLs come in brackets: "[::1]" becomes "::1", the form inet_pton takes.
        host = host.substr(1, host.size() - 2);
    }
    std::string name{host};
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "localhost" || name.ends_with(".localhost")) return true;
    in_addr ip4{};
    if (inet_pton(AF_INET, name.c_str(), &ip4) == 1)
        return (ntohl(ip4.s_addr) >> 24) == kLoopbackNet;
    in6_addr ip6{};
    return inet_pton(AF_INET6, name.c_str(), &ip6) == 1 && IN6_IS_ADDR_LOOPBACK(&ip6);
}

}  // namespace platform
