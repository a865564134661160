#include <filesystem>

#include <gtest/gtest.h>

#include "scenes/support/RealRun.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"
#include "track/csVelloway.h"

namespace scenes_test {
namespace {

constexpr double kQuietSeconds = 5;  // several turns of the run controller's one-second poll

// The game scene beside the real local services, whose addresses ./play writes into the
// settings: the more-games list and its pictures make the game count as online, and only then
// does the run controller's poll fetch the house adverts.
TEST(RunControllerOnline, TheMoreGamesPicturesPutTheGameOnlineAndThenTheHouseAdvertsArrive) {
    rig::TempFolder data;
    rig::ServicesProcess services{(data / "services").string(),
                                  {"--keys", (data / "resources" / "Keys.json").string()}};
    ASSERT_FALSE(services.Address().empty());
    RealRun run{{.Rig = {.DataRoot = data.Path()}}};
    auto& houseAds = PluginInterface::HouseAdInstance();
    EXPECT_FALSE(csVelloway::isOnline);
    EXPECT_FALSE(houseAds.downloaded);
    ASSERT_TRUE(run.Game.RunUntilReplied([] { return csVelloway::isOnline; }))
        << "every more-games entry got its picture";
    ASSERT_TRUE(run.Game.RunUntilReplied([&] { return houseAds.downloaded; }))
        << "the poll fetched the feed once the game was online";
}

// Without addresses the more-games list stays empty: the game is not online, and the poll
// never asks for the house adverts however long the title stands.
TEST(RunControllerOnline, AnEmptyMoreGamesListKeepsTheGameOfflineAndThePollQuiet) {
    RealRun run;
    run.Game.Run(kQuietSeconds);
    EXPECT_FALSE(csVelloway::isOnline);
    EXPECT_FALSE(PluginInterface::HouseAdInstance().downloaded);
    EXPECT_FALSE(run.Game.Logged("ZQHouseAdManager: Xml download string was empty"))
        << "the poll asked for the feed while offline";
}

}  // namespace
}  // namespace scenes_test
