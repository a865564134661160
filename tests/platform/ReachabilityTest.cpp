#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Reachability.h"

using platform::Reachability;

namespace {

TEST(Reachability, LoopbackServicesCountAsReachable) {
    platform::SetServiceHost("127.0.0.1");
    EXPECT_EQ(platform::CurrentReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(Reachability, ForcedValueWinsUntilCleared) {
    platform::SetServiceHost("localhost");
    for (const Reachability forced :
         {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork}) {
        platform::ForceReachability(forced);
        EXPECT_EQ(platform::CurrentReachability(), forced);
    }
    platform::ForceReachability(std::nullopt);
    EXPECT_EQ(platform::CurrentReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(Reachability, LoopbackHostsAreRecognised) {
    for (const std::string host :
         {"127.0.0.1", "127.8.9.10", "localhost", "LocalHost", "api.localhost", "::1", "[::1]"}) {
        EXPECT_TRUE(platform::IsLoopbackHost(host)) << host;
    }
    for (const std::string host :
         {"", "128.0.0.1", "10.0.0.1", "::2", "localhost.example.com", "example.com", "[::1"}) {
        EXPECT_FALSE(platform::IsLoopbackHost(host)) << host;
    }
}

TEST(Reachability, NamesMatchValues) {
    EXPECT_EQ(platform::ReachabilityName(Reachability::NotReachable), "NotReachable");
    EXPECT_EQ(platform::ReachabilityName(Reachability::ReachableViaLocalAreaNetwork),
              "ReachableViaLocalAreaNetwork");
}

}  // namespace
