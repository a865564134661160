/*
 * Starts the services program as a child process and checks it from outside: by HTTP on the
 * address it reports, by the files it writes and by its exit code. Tests of what is kept start a
 * second process on the same folder or settings file. Get fetches the pages and feeds, while
 * LevelOutcome posts to the level service and boils the reply down to one string. The service's
 * own token comes from an environment variable, which has to be set before the process starts.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/Image.h"
#include "server/LevelService.h"
#include "support/ChildProcess.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"

namespace {

using rig::ServicesProcess;
using testing::HasSubstr;

// Uses a new client for each call, with keep-alive off, so that no connection stays open between
// requests.
httplib::Result Get(const std::string& address, const std::string& path) {
    httplib::Client client{address};
    client.set_keep_alive(false);
    return client.Get(path);
}

TEST(Services, ServeTheFeedsTheRegionThePicturesAndThePagesOnTheLoopback) {
    rig::TempFolder data;
    ServicesProcess services{(data.Path() / "services").string(), {"--country", "DE", "--eea"}};
    ASSERT_THAT(services.Address(), testing::StartsWith("http://127.0.0.1:"));

    const auto feed = Get(services.Address(), "/ads/true");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->status, 200);
    EXPECT_EQ(feed->get_header_value("IP_COUNTRY"), "DE");
    EXPECT_THAT(feed->body, HasSubstr("slotid=\"INTERSTITIAL_1\""));
    EXPECT_THAT(feed->body, HasSubstr(services.Address() + "/pictures/puddlehop_full.png"));

    const auto games = nlohmann::json::parse(Get(services.Address(), "/ad/71.json")->body);
    ASSERT_TRUE(games["slots"].is_array());
    EXPECT_EQ(games["slots"].size(), 5u) << "four games and the game itself";
    const std::string picture = games["slots"][1]["imgurl"];
    // The picture's link is absolute, so cutting off the address leaves the path, such as
    // /pictures/name.png.
    const auto tile = Get(services.Address(), picture.substr(services.Address().size()));
    ASSERT_TRUE(tile);
    const auto image = platform::Image::Decode(std::as_bytes(std::span{tile->body}));
    ASSERT_TRUE(image);
    EXPECT_GT(image->Width(), 20);

    EXPECT_EQ(nlohmann::json::parse(Get(services.Address(), "/getconfig/pubvendors")->body),
              nlohmann::json({{"is_request_in_eea_or_unknown", true}}));
    for (const char* page :
         {"/tos", "/privacy", "/familyfocusedprivacypolicy/",
          "/store/apps/details?id=com.scamperly.kitekingdom&hl=en_GB", "/social/facebook"}) {
        const auto reply = Get(services.Address(), page);
        ASSERT_TRUE(reply) << page;
        EXPECT_EQ(reply->status, 200) << page;
    }
    EXPECT_THAT(Get(services.Address(), "/store/apps/details?id=com.scamperly.kitekingdom")->body,
                HasSubstr("Kite Kingdom"));
    // The id decodes to a script tag, which must not appear as such in the page.
    EXPECT_THAT(Get(services.Address(), "/store/apps/details?id=%3Cscript%3E")->body,
                testing::Not(HasSubstr("<script>")));
    EXPECT_EQ(services.Stop(), 0) << "a terminal's stop ends it cleanly";
}

TEST(Services, WriteTheGamesSettingsOnceAndKeepThemAfterwards) {
    rig::TempFolder data;
    // The resources folder does not exist yet, so the program has to make it along with the file.
    const auto keys = data.Path() / "resources" / "Keys.json";
    std::string address;
    {
        // The block ends the first process before the file is read; its address is kept, since the
        // settings must hold it.
        ServicesProcess services{(data.Path() / "services").string(), {"--keys", keys.string()}};
        address = services.Address();
    }
    std::ifstream file{keys};
    const nlohmann::json written = nlohmann::json::parse(file);
    EXPECT_EQ(written["HouseAds"]["AndroidLink"], address + "/ads");
    EXPECT_EQ(written["Consent"]["RegionHost"], address);
    EXPECT_EQ(written["MoreGames"]["Host"], address);
    EXPECT_EQ(written["Editor"]["LevelServiceHost"], address) << "the editor saves to it";
    EXPECT_FALSE(written["BaseLibrary"]["AndroidPackage"].get<std::string>().empty())
        << "the shipped settings are kept";
    EXPECT_FALSE(written["Ads"]["BannerKey"].get<std::string>().empty());

    // Even if this process listens on another port, the file must go on holding the first one's
    // address.
    ServicesProcess again{(data.Path() / "services").string(), {"--keys", keys.string()}};
    std::ifstream reread{keys};
    EXPECT_EQ(nlohmann::json::parse(reread), written) << "an existing file is left alone";
}

// The level editor's call, as it posts it.
std::string LevelOutcome(const std::string& address, std::string_view token,
                         const httplib::Params& form, nlohmann::json* reply = nullptr) {
    httplib::Client client{address};
    client.set_keep_alive(false);
    const auto answer = client.Post(fmt::format("/api?token={}", token), form);
    if (!answer) return "no reply";
    if (answer->status != 200) return std::to_string(answer->status);
    const nlohmann::json outcome = nlohmann::json::parse(answer->body)["fR"];
    // Filled only after a 200; after a refusal or no reply the caller's object is left as it was.
    if (reply) *reply = outcome;
    return outcome["m"];
}

TEST(Services, HostTheLevelServiceOnTheTokenFromTheEnvironmentAndKeepWhatItAcknowledged) {
    constexpr const char* kToken = "LevelTokenLevelTokenLevelTokenLe";
    const httplib::Params loadAll{{"_f", "level/loadAll"}};
    rig::TempFolder data;
    const std::string folder = (data.Path() / "services").string();
    ::unsetenv(server::LevelService::kTokenVariable);
    {
        // The variable is cleared before this start, because the child gets its environment when
        // it is launched and the shell running the tests may have a token set.
        ServicesProcess tokenless{folder};
        EXPECT_EQ(LevelOutcome(tokenless.Address(), "", loadAll), "403");
        EXPECT_EQ(LevelOutcome(tokenless.Address(), kToken, loadAll), "403")
            << "without a token of its own it refuses everyone";
    }
    ::setenv(server::LevelService::kTokenVariable, kToken, 1);
    ServicesProcess services{folder};
    EXPECT_EQ(LevelOutcome(services.Address(), "", loadAll), "403");
    // Also 32 characters and different only in the last, f for e, so matching the beginning is not
    // enough.
    EXPECT_EQ(LevelOutcome(services.Address(), "LevelTokenLevelTokenLevelTokenLf", loadAll), "403");
    nlohmann::json shipped;
    ASSERT_EQ(LevelOutcome(services.Address(), kToken, loadAll, &shipped), "success");
    EXPECT_GT(shipped["t"].size(), 10u) << "it starts from the shipped tiles";
    EXPECT_GT(shipped["s"].size(), 3u) << "and the shipped segments";

    const std::string tile = R"({"Name":"Kept","Type":"Run"})";
    ASSERT_EQ(LevelOutcome(services.Address(), kToken,
                           {{"_f", "level/add"}, {"n", "Kept"}, {"d", tile}, {"t", "1"}}),
              "success");
    // A record of a megabyte comes in one form post, far over what a plain form may carry.
    const std::string huge =
        nlohmann::json{{"Name", "Huge"}, {"Obstacles", std::string(1 << 20, 'o')}}.dump();
    // Kind 0 makes this a segment. It has no Tiles at all, which is accepted, and it does not
    // count among the tiles below.
    ASSERT_EQ(LevelOutcome(services.Address(), kToken,
                           {{"_f", "level/add"}, {"n", "Huge"}, {"d", huge}, {"t", "0"}}),
              "success");
    // Nothing gets a chance to be saved on the way out, so both records must have reached the
    // files before their success was answered.
    services.Kill();  // as kill -9 would, right after the acknowledgements

    ServicesProcess again{folder};
    nlohmann::json kept;
    ASSERT_EQ(LevelOutcome(again.Address(), kToken, loadAll, &kept), "success");
    EXPECT_EQ(kept["t"]["Kept"], tile);
    EXPECT_EQ(kept["s"]["Huge"], huge);
    EXPECT_EQ(kept["t"].size(), shipped["t"].size() + 1);
    // The service's records are the game's own level document, ready to be copied into assets.
    std::ifstream document{data.Path() / "services" / "levels" / "ServerData_tiles.json"};
    const nlohmann::json tiles = nlohmann::json::parse(document);
    // A new record goes to the end of the list. Comparing parsed values leaves key order and
    // spacing out of it.
    EXPECT_EQ(tiles["Tiles"].back(), nlohmann::json::parse(tile));
}

TEST(Services, SayWhyTheyCannotStart) {
    rig::TempFolder data;
    ServicesProcess first{(data.Path() / "one").string()};
    // The port is what follows the last colon, so an address ending in :8080 gives 8080.
    const std::string port = first.Address().substr(first.Address().rfind(':') + 1);
    const auto errors = data.Path() / "errors.txt";
    // Separate data folders leave the port as the thing the two processes clash over. A taken port
    // exits with 1; an unreadable port argument, below, exits with 2.
    EXPECT_EQ(rig::RunProgram({ServicesProcess::ProgramPath(), "--port", port, "--data",
                               (data.Path() / "two").string()},
                              errors),
              1);
    std::ifstream said{errors};
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>{said}, {}), HasSubstr("is in use"));
    EXPECT_EQ(rig::RunProgram({ServicesProcess::ProgramPath(), "--port", "eighty"}), 2);
}

}  // namespace
