#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Reachability.h"

namespace {

using Status = platform::Reachability;

// The service host, the forced value and the forced interfaces are the process's own: each test
// leaves them as it found them (no host, nothing forced).
class Reachability : public testing::Test {
protected:
    void TearDown() override {
        platform::SetServiceHost("");
        platform::ForceReachability(std::nullopt);
        platform::ForceNetworkInterface(std::nullopt);
    }
};

// On a machine with no network at all: only the loopback host can make it reachable, so the rule
// is seen whatever the interfaces of the machine the test runs on.
TEST_F(Reachability, LoopbackServicesCountAsReachable) {
    platform::ForceNetworkInterface(false);
    platform::SetServiceHost("services.example.com");
    EXPECT_EQ(platform::CurrentReachability(), Status::NotReachable);
    for (const std::string host : {"127.0.0.1", "localhost", "[::1]"}) {
        platform::SetServiceHost(host);
        EXPECT_EQ(platform::CurrentReachability(), Status::ReachableViaLocalAreaNetwork) << host;
    }
    platform::ForceNetworkInterface(true);
    platform::SetServiceHost("services.example.com");
    EXPECT_EQ(platform::CurrentReachability(), Status::ReachableViaLocalAreaNetwork);
}

TEST_F(Reachability, ForcedValueWinsUntilCleared) {
    platform::SetServiceHost("localhost");
    for (const Status forced : {Status::NotReachable, Status::ReachableViaCarrierDataNetwork}) {
        platform::ForceReachability(forced);
        EXPECT_EQ(platform::CurrentReachability(), forced);
    }
    platform::ForceReachability(std::nullopt);
    EXPECT_EQ(platform::CurrentReachability(), Status::ReachableViaLocalAreaNetwork);
}

TEST_F(Reachability, LoopbackHostsAreRecognised) {
    for (const std::string host :
         {"127.0.0.1", "127.8.9.10", "localhost", "LocalHost", "api.localhost", "::1", "[::1]"}) {
        EXPECT_TRUE(platform::IsLoopbackHost(host)) << host;
    }
    for (const std::string host :
         {"", "128.0.0.1", "10.0.0.1", "::2", "localhost.example.com", "example.com", "[::1"}) {
        EXPECT_FALSE(platform::IsLoopbackHost(host)) << host;
    }
}

TEST_F(Reachability, NamesMatchValues) {
    EXPECT_EQ(platform::ReachabilityName(Status::NotReachable), "NotReachable");
    EXPECT_EQ(platform::ReachabilityName(Status::ReachableViaLocalAreaNetwork),
              "ReachableViaLocalAreaNetwork");
}

}  // namespace
