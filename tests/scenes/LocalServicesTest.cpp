#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/Program.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenes.h"
#include "scenes/screens/Interface.h"
#include "services/BrackwellAdManager.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/AdvertNetwork.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/LoopbackServer.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"

namespace scenes {
namespace {

using rig::LoopbackServer;

constexpr int kFrames = 600;  // ten seconds of the menus

enum class Fault { Hang, CutOff, Garbage, ServerError };

struct Case {
    const char* name;
    Fault fault;
};

// The publisher's feeds and the consent region, every one of them misbehaving in the same way.
// A hanging service holds each request until it is released, and then answers well.
class FaultyServices {
public:
    explicit FaultyServices(Fault fault) : m_Fault(fault) {
        m_Server.Route("GET", "/ads/true", [this](const auto&) {
            ++m_Asked[kHouseAdFeed];
            return Answer(fmt::format(R"(<?xml version="1.0"?><feed><container name="menu">)"
                                      R"(<ad slotid="MENU" updatetime="1" adurl="com.example.a" )"
                                      R"(imgurl="{}" x="0" y="0" active="1"/></container></feed>)",
                                      Picture()),
                          "<feed><ad slotid=", "text/xml");
        });
        m_Server.Route("GET", "/ad/71.json", [this](const auto&) {
            ++m_Asked[kMoreGamesFeed];
            return Answer(fmt::format(R"({{"slots": [{{"hd": false, "active": true, )"
                                      R"("defaultad": false, "updatetime": 7, "x": 0, "y": 0, )"
                                      R"("slotid": "MG_1", "adurl": "com.example.b", )"
                                      R"("imgurl": "{}"}}]}})",
                                      Picture()),
                          R"({"slots": [)", "application/json");
        });
        m_Server.Route("GET", "/getconfig/pubvendors", [this](const auto&) {
            ++m_Asked[kRegion];
            return Answer(R"({"is_request_in_eea_or_unknown": false})", R"({"is_request_in_eea)",
                          "application/json");
        });
        m_Server.Route("GET", "/pictures/game.png", [](const auto&) {
            const std::vector<std::byte> png = platform::Image{48, 48}.EncodePng();
            return LoopbackServer::Reply{
                .Body = {reinterpret_cast<const char*>(png.data()), png.size()},
                .ContentType = "image/png"};
        });
    }
    ~FaultyServices() { Release(); }
    FaultyServices(const FaultyServices&) = delete;
    FaultyServices& operator=(const FaultyServices&) = delete;

    void Release() { m_Released = true; }
    // Whether the two feeds and the region have each been asked for.
    bool EachAsked() const {
        return std::ranges::all_of(m_Asked, [](const auto& asked) { return asked > 0; });
    }
    std::string Keys() const {
        const std::string host = m_Server.Url("");
        return fmt::format(
            R"({{"HouseAds": {{"AndroidLink": "{0}/ads"}}, )"
            R"("MoreGames": {{"Host": "{0}"}}, "Consent": {{"RegionHost": "{0}"}}}})",
            host);
    }

private:
    // Far beyond the test, so a forgotten release cannot keep the server for good.
    static constexpr auto kLongestHang = std::chrono::seconds{30};

    std::string Picture() const { return m_Server.Url("/pictures/game.png"); }

    LoopbackServer::Reply Answer(std::string good, std::string garbage, std::string type) {
        switch (m_Fault) {
            case Fault::Hang: {
                const auto deadline = std::chrono::steady_clock::now() + kLongestHang;
                while (!m_Released && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds{5});
                return {.Body = std::move(good), .ContentType = std::move(type)};
            }
            case Fault::CutOff: {
                const std::size_t half = good.size() / 2;
                return {
                    .Body = std::move(good), .ContentType = std::move(type), .CutOffAfter = half};
            }
            case Fault::Garbage:
                return {.Body = std::move(garbage), .ContentType = std::move(type)};
            case Fault::ServerError:
                return {.Status = 500, .Body = std::move(good), .ContentType = std::move(type)};
        }
        return {};
    }

    Fault m_Fault;
    static constexpr std::size_t kHouseAdFeed = 0, kMoreGamesFeed = 1, kRegion = 2;
    std::array<std::atomic<int>, 3> m_Asked{};
    std::atomic<bool> m_Released = false;  // before the server, so it outlives the server's threads
    LoopbackServer m_Server;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class ServicesFault : public testing::TestWithParam<Case> {};

TEST_P(ServicesFault, TheMenusPlayOnWhileEveryServiceMisbehaves) {
    rig::GameRig game;
    rig::AdvertNetwork network;
    FaultyServices services{GetParam().fault};
    game.WriteResource("Keys.json", services.Keys());
    // The front end, with the services started as the boot scene starts them.
    engine::SceneManager::Register("Interface", {.Build = [] { BuildInterface(); }});
    engine::World::Instance().LoadNow("Interface");
    PluginInterface::AdsInstance().Create();
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);

    // Frames go on with the requests out, a little real time between them for the replies.
    const auto firstFrame = engine::Time::FrameCount();
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_EQ(engine::Time::FrameCount(), firstFrame + kFrames);
    EXPECT_TRUE(services.EachAsked());
    auto* moreGames = engine::FindObjectOfType<BrackwellMoreGamesManager>(true);
    ASSERT_NE(moreGames, nullptr);

    // Nothing that came back broken counts, and nothing of it is kept.
    PluginInterface::ZQHouseAdManager& houseAds = PluginInterface::HouseAdInstance();
    EXPECT_FALSE(houseAds.downloaded);
    EXPECT_FALSE(platform::DataFolder::Exists(PluginInterface::ZQHouseAdManager::kCacheFile));
    EXPECT_TRUE(moreGames->adverts.empty());
    EXPECT_FALSE(platform::DataFolder::Exists(BrackwellMoreGamesManager::kCacheFile));
    EXPECT_FALSE(ZQConsentForm::downloadedEEALocation);
    // The adverts themselves come from the network, which needs none of these services.
    ASSERT_TRUE(network.Settle(game));
    EXPECT_TRUE(PluginInterface::AdsInstance().Rewarded.IsReady());

    if (GetParam().fault != Fault::Hang) return;
    // The hanging requests were out all along, and their answers still arrive.
    services.Release();
    EXPECT_TRUE(game.RunUntilReplied([&] {
        return houseAds.downloaded && moreGames->gotImages && ZQConsentForm::downloadedEEALocation;
    }));
}

INSTANTIATE_TEST_SUITE_P(Services, ServicesFault,
                         testing::Values(Case{"Hang", Fault::Hang}, Case{"CutOff", Fault::CutOff},
                                         Case{"Garbage", Fault::Garbage},
                                         Case{"ServerError", Fault::ServerError}),
                         [](const auto& test) { return std::string{test.param.name}; });

// The front end, with the feed asked for as the boot scene asks.
BrackwellMoreGamesManager* OpenTheMenus() {
    engine::SceneManager::Register("Interface", {.Build = [] { BuildInterface(); }});
    engine::World::Instance().LoadNow("Interface");
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);
    return engine::FindObjectOfType<BrackwellMoreGamesManager>(true);
}

bool EveryHouseAdvertHasItsPicture() {
    const auto* adverts = PluginInterface::HouseAdInstance().Adverts();
    return adverts && !adverts->empty() &&
           std::ranges::all_of(*adverts, [](const auto& ad) { return !ad->active || ad->image; });
}

// Everything both feeds gave, pictures and all, is there at the next start without the services.
TEST(ServicesDown, TheNextStartShowsTheHouseAdvertsAndGamesKeptFromBefore) {
    const rig::TempFolder data;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        const rig::ServicesProcess services{
            (data / "services").string(), {"--keys", (data / "resources" / "Keys.json").string()}};
        rig::GameRig game{{.DataRoot = data.Path()}};
        BrackwellMoreGamesManager* moreGames = OpenTheMenus();
        ASSERT_NE(moreGames, nullptr);
        ASSERT_TRUE(game.RunUntilReplied(
            [&] { return EveryHouseAdvertHasItsPicture() && moreGames->gotImages; }));
    }));
    // The settings still name the services, which are no longer there.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        rig::GameRig game{{.DataRoot = data.Path()}};
        BrackwellMoreGamesManager* moreGames = OpenTheMenus();
        ASSERT_NE(moreGames, nullptr);
        EXPECT_TRUE(EveryHouseAdvertHasItsPicture()) << "at once, from the cache";
        ASSERT_TRUE(game.RunUntilReplied(
            [&] { return moreGames->gotImages && game.Logged("Xml Download Error("); }));
        EXPECT_FALSE(PluginInterface::HouseAdInstance().downloaded);
        EXPECT_EQ(moreGames->adverts.size(), 4u) << "the invented games, without this one";
    }));
}

// The number of records in one of the game's shipped level documents.
std::size_t ShippedRecords(const char* file, const char* member) {
    for (const auto& folder : platform::Program::ShippedDataFolders()) {
        std::ifstream document{folder / "JSON" / "LevelData" / file};
        if (document) return nlohmann::json::parse(document)[member].size();
    }
    return 0;
}

// As ./play starts them: the services write the settings, and the editor opened in the game finds
// the level service by them, with the token both programs were given.
TEST(LocalServices, TheEditorDownloadsTheShippedLevelsFromTheServicesThatWroteTheSettings) {
    const rig::TempFolder data;
    ::setenv(REDataStore::kTokenVariable, "PlayTokenPlayTokenPlayTokenPlayT", 1);
    const rig::ServicesProcess services{(data / "services").string(),
                                        {"--keys", (data / "resources" / "Keys.json").string()}};
    rig::GameRig game{{.DataRoot = data.Path()}};
    RegisterAll();
    engine::World::Instance().LoadNow(kEditorScene);
    ASSERT_TRUE(game.RunUntilReplied([&] { return game.Logged("SAVING"); }))
        << "the download ends with every record";
    ASSERT_TRUE(REMain::Instance);
    EXPECT_EQ(REMain::Instance->GetMasterTileList().size(),
              ShippedRecords("ServerData_tiles.json", "Tiles"));
    EXPECT_EQ(REMain::Instance->GetMasterSegmentList().size(),
              ShippedRecords("ServerData_segments.json", "Segments"));
    EXPECT_FALSE(REDataStore::IsDownloadingNewData);
}

}  // namespace
}  // namespace scenes
