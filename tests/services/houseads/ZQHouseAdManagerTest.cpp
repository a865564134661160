/*
 * Runs the house-advert manager against a feed server on the loopback, from download and parsing
 * through the disk cache and pictures to slot rotation and store links. Fetch starts an attempt
 * and runs the game until OnAdsFetched reports its end, whether it succeeded or not; pictures
 * follow later and need their own wait. The manager is one shared instance that reads its settings
 * once, so Keys.json must be final before its first use, and cases that need an untouched manager
 * run in a fresh process. The feed, the pictures and the time of the last download persist in the
 * data folder and the preferences.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/NativePlatform.h"
#include "platform/PreferenceStore.h"
#include "save/CalendarText.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/LoopbackServer.h"

namespace {

using Manager = PluginInterface::ZQHouseAdManager;
using rig::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

// The string is built with an explicit length, because PNG data contains zero bytes that would cut
// a plain C string short.
std::string Png(int side) {
    const std::vector<std::byte> png = platform::Image{side, side}.EncodePng();
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

// The version goes out as updatetime. The fixed x of 1.5 and the empty y let the first test check
// that a number is read and that an empty one becomes 0.
std::string Ad(std::string_view slot, int version, std::string_view package,
               std::string_view picture, std::string_view active = "1") {
    return fmt::format(R"(<ad slotid="{}" updatetime="{}" adurl="{}" imgurl="{}" hd="true" )"
                       R"(x="1.5" y="" active="{}"/>)",
                       slot, version, package, picture, active);
}

std::string Feed(const std::vector<std::string>& ads) {
    std::string xml = R"(<?xml version="1.0"?><feed><container name="menu">)";
    for (const auto& ad : ads) xml += ad;
    return xml + "</container></feed>";
}

Manager& HouseAds() { return PluginInterface::HouseAdInstance(); }

// Keeps the slot's own order, which is the order in which the adverts take their turns.
std::vector<std::string> Packages(const ZQHouseAdSlot& slot) {
    std::vector<std::string> packages;
    for (const auto& ad : slot.Adverts()) packages.push_back(ad->adURL);
    return packages;
}

// The publisher's feed server on the loopback, and the game pointed at it.
class Feeds : public testing::Test {
protected:
    Feeds() {
        // Written before any test touches the manager. A test may still replace the file, as long
        // as it does so ahead of its first HouseAds() call.
        m_Game.WriteResource("Keys.json", fmt::format(R"({{"HouseAds": {{"AndroidLink": "{}"}}}})",
                                                      m_Server.Url("/ads")));
        m_Server.Route("GET", "/img/good.png", [](const auto&) {
            return LoopbackServer::Reply{.Body = Png(64), .ContentType = "image/png"};
        });
    }

    void Serve(const std::string& xml, const rig::Pairs& headers = {{"IP_COUNTRY", "DE"}}) {
        m_Server.Route("GET", "/ads/true", [xml, headers](const auto&) {
            return LoopbackServer::Reply{
                .Body = xml, .ContentType = "text/xml", .Headers = headers};
        });
    }
    void Serve(LoopbackServer::Reply reply) {
        m_Server.Route("GET", "/ads/true", [reply](const auto&) { return reply; });
    }

    std::string Picture() const { return m_Server.Url("/img/good.png"); }

    // Asks for the feed as the boot scene does and runs the game until the attempt has ended.
    void Fetch() {
        int fetched = 0;
        // The handler refers to a local counter, so it has to be unsubscribed before this function
        // returns; a later attempt would otherwise write to a dead variable.
        const auto id = HouseAds().OnAdsFetched.Subscribe([&] { ++fetched; });
        HouseAds().GetXMLFromServer(true);
        EXPECT_TRUE(m_Game.RunUntilReplied([&] { return fetched > 0; }));
        HouseAds().OnAdsFetched.Unsubscribe(id);
    }

    bool AllPictures() const {
        // Adverts() is null until a feed or a cache has been read, so this may only be called
        // after that. Inactive adverts are passed over, since their pictures are not fetched and
        // waiting for them would never end.
        for (const auto& ad : *HouseAds().Adverts())
            if (ad->active && !ad->image) return false;
        return true;
    }

    rig::GameRig m_Game;
    LoopbackServer m_Server;
};

TEST_F(Feeds, TheFeedArrivesWithTheCountryAndIsKeptWithItsPictures) {
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture()),
                Ad("ENDOFLEVEL", 5, "com.example.kite", Picture()),
                Ad("INTERSTITIAL", 1, "com.example.mole", Picture(), "0")}));
    // The code stands at XX until a reply names a country in its IP_COUNTRY header.
    EXPECT_EQ(HouseAds().m_CountryCode, "XX");
    Fetch();
    EXPECT_TRUE(HouseAds().downloaded);
    EXPECT_EQ(HouseAds().m_CountryCode, "DE");
    ASSERT_EQ(HouseAds().Adverts()->size(), 3u);
    const ZQHouseAd& first = *HouseAds().Adverts()->front();
    EXPECT_EQ(first.slotId, "MENU");
    EXPECT_EQ(first.updateTime, 3);
    EXPECT_TRUE(first.HD);
    EXPECT_EQ(first.x, 1.5f);
    EXPECT_EQ(first.y, 0);
    EXPECT_TRUE(platform::DataFolder::Exists(Manager::kCacheFile));
    EXPECT_TRUE(CalendarText::Parse(
        platform::PreferenceStore::Shared().GetString(Manager::kTimeOfLastUpdate)));

    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return AllPictures(); }));
    EXPECT_EQ(HouseAds().Adverts()->front()->image->Width(), 64);
    // A picture is filed under slot and version: MENU at version 3 becomes MENU3.png, so a new
    // version gets a file of its own.
    EXPECT_TRUE(platform::DataFolder::Exists("HouseAds/MENU3.png"));
    EXPECT_TRUE(platform::DataFolder::Exists("HouseAds/ENDOFLEVEL5.png"));
    EXPECT_FALSE(HouseAds().Adverts()->back()->image) << "inactive adverts fetch no picture";
}

TEST_F(Feeds, AReplyWithoutTheCountryKeepsTheCodeItHad) {
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture())}), {});
    Fetch();
    EXPECT_TRUE(HouseAds().downloaded);
    EXPECT_EQ(HouseAds().m_CountryCode, "XX");
}

TEST_F(Feeds, NoAddressSetMeansNoDownload) {
    // Replaces the fixture's settings, which works because nothing has been looked up yet. The
    // attempt must still end and raise OnAdsFetched, or Fetch would report a failure.
    m_Game.WriteResource("Keys.json", "{}");
    Fetch();
    EXPECT_FALSE(HouseAds().downloaded);
    EXPECT_TRUE(
        m_Game.Logged("ZQHouseAdManager: no house-advert address is set: no house adverts"));
    EXPECT_TRUE(m_Game.Logged("ZQHouseAdManager: XML Cache Not Found"));
}

TEST_F(Feeds, ABadReplyReplacesNothingAndIsNoDownload) {
    const std::string good = Feed({Ad("MENU", 3, "com.example.puddle", "http://127.0.0.1:9/x")});
    // Version 4 would replace the cached version 3 if it were accepted. The server error and the
    // cut-off reply are made from this feed, so taking either at its word would show up as the
    // kite.
    const std::string xml = Feed({Ad("MENU", 4, "com.example.kite", Picture())});
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
    };
    const std::vector<Case> cases{
        {"garbage", {.Body = "<feed><ad slotid=", .ContentType = "text/xml"}},
        {"a server error", {.Status = 500, .Body = xml}},
        {"a cut-off reply", {.Body = xml, .CutOffAfter = xml.size() / 2}},
        {"an empty reply", {.Body = ""}},
    };
    for (const Case& c : cases) {
        // Each case starts with a manager that holds no adverts, so what it lists afterwards can
        // only come from the cache file written here or from the bad reply.
        EXPECT_TRUE(rig::InFreshProcess([&] {
            platform::DataFolder::CreateFolder("HouseAds");
            platform::DataFolder::WriteFile(Manager::kCacheFile, good);
            Serve(c.reply);
            Fetch();
            EXPECT_FALSE(HouseAds().downloaded) << c.what;
            EXPECT_EQ(platform::DataFolder::ReadFile(Manager::kCacheFile), good) << c.what;
            ASSERT_EQ(HouseAds().Adverts()->size(), 1u) << c.what;
            EXPECT_EQ(HouseAds().Adverts()->front()->adURL, "com.example.puddle") << c.what;
            EXPECT_TRUE(m_Game.Logged("Xml Download Error(")) << c.what;
            // Without a stored time the failed attempt does not count as an update, and the feed
            // stays due.
            EXPECT_FALSE(platform::PreferenceStore::Shared().HasKey(Manager::kTimeOfLastUpdate));
        })) << c.what;
    }
}

TEST_F(Feeds, AnUnreadableCacheCountsAsMissing) {
    platform::DataFolder::CreateFolder("HouseAds");
    platform::DataFolder::WriteFile(Manager::kCacheFile, "<feed><ad slotid=");
    m_Game.WriteResource("Keys.json", "{}");
    // The cache is read within this call: the expectations below follow without a single frame
    // being run.
    HouseAds().GetXMLFromServer(false);
    EXPECT_TRUE(m_Game.Logged("ZQHouseAdManager: XML Cache Not Found"));
    EXPECT_EQ(HouseAds().Adverts(), nullptr);
    EXPECT_TRUE(HouseAds().FeedText().empty());
}

TEST_F(Feeds, AHangingServerLeavesTheGameRunning) {
    std::atomic<bool> release = false;
    m_Server.Route("GET", "/ads/true", [&](const auto&) {
        // The wait has an end of its own, so the handler still returns if the test fails before it
        // sets release. The flag is atomic because the server's handler and the test use it at the
        // same time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
        while (!release && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        return LoopbackServer::Reply{.Body = "<feed/>"};
    });
    HouseAds().GetXMLFromServer(true);
    const auto frames = engine::Time::FrameCount();
    for (int i = 0; i < 240; ++i) {
        m_Game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_EQ(engine::Time::FrameCount(), frames + 240);
    // Still not downloaded after 240 frames, so the frames ran while the request was pending and
    // did not wait for it.
    EXPECT_FALSE(HouseAds().downloaded);
    release = true;
    // Waiting for the reply also keeps release alive until the handler, which holds a reference to
    // it, has finished with it. An empty feed counts as a download.
    EXPECT_TRUE(m_Game.RunUntilReplied([] { return HouseAds().downloaded; }));
}

TEST_F(Feeds, TheGameStartsFromTheCacheWithTheServerDown) {
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture()),
                Ad("MENU_2", 2, "com.example.kite", Picture())}));
    // The first start runs in a process of its own, so this one knows nothing of the adverts in
    // memory and has to find them on disk.
    ASSERT_TRUE(rig::InFreshProcess([&] {
        Fetch();
        ASSERT_TRUE(m_Game.RunUntilReplied([&] { return AllPictures(); }));
    }));
    // The next start finds no server at the address.
    const std::string gone = [] {
        // The server takes a port and is gone when the lambda returns, which leaves a well-formed
        // address with nobody listening.
        LoopbackServer closed;
        return closed.Url("/ads");
    }();
    m_Game.WriteResource("Keys.json",
                         fmt::format(R"({{"HouseAds": {{"AndroidLink": "{}"}}}})", gone));
    HouseAds().GetXMLFromServer(true);
    ASSERT_EQ(HouseAds().Adverts()->size(), 2u) << "read from the cache at once";
    EXPECT_TRUE(AllPictures()) << "pictures from the cache folder";
    Fetch();
    EXPECT_FALSE(HouseAds().downloaded);
    EXPECT_TRUE(m_Game.Logged("Xml Download Error(" + gone + "/true)"));
    // MENU also collects MENU_2 and the last entry goes first, so the kite comes before the
    // puddle.
    EXPECT_EQ(HouseAds().GetAdFromSlot("MENU", AdvertType::Small)->adURL, "com.example.kite");
}

TEST_F(Feeds, ANewVersionReplacesAnAdvertAndIncompleteEntriesAreLeftOut) {
    // Of the three MENU entries, the second has the same version and changes nothing, while
    // version 4 takes the place of version 3 at the front. NOX lacks its x attribute and BADTIME
    // has a time that is no number, so both are dropped, leaving two adverts. An empty y is
    // accepted; a missing attribute is not.
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture()),
                Ad("MENU", 3, "com.example.same", Picture()),
                Ad("MENU", 4, "com.example.newer", Picture()),
                R"(<ad slotid="NOX" updatetime="1" y="0" adurl="a" imgurl="b" active="1"/>)",
                R"(<ad slotid="BADTIME" updatetime="soon" x="0" y="0" adurl="a"/>)",
                Ad("ENDOFLEVEL", 1, "com.example.kite", Picture())}));
    Fetch();
    ASSERT_EQ(HouseAds().Adverts()->size(), 2u);
    EXPECT_EQ(HouseAds().Adverts()->at(0)->adURL, "com.example.newer");
    EXPECT_EQ(HouseAds().Adverts()->at(1)->adURL, "com.example.kite");
}

TEST_F(Feeds, PicturesComeOnlyOverTheWebAndOnlyAsPictures) {
    m_Server.Route("GET", "/img/text.png",
                   [](const auto&) { return LoopbackServer::Reply{.Body = "not a picture"}; });
    // The list keeps the feed's order, so indexes 0 to 3 below are LOCAL, TEXT, the slot with
    // slashes and GOOD.
    Serve(Feed({Ad("LOCAL", 1, "com.example.a", "file:///etc/hostname"),
                Ad("TEXT", 1, "com.example.b", m_Server.Url("/img/text.png")),
                Ad("../../../Escape", 1, "com.example.c", Picture()),
                Ad("GOOD", 1, "com.example.d", Picture())}));
    Fetch();
    ASSERT_TRUE(m_Game.RunUntilReplied([] {
        return HouseAds().Adverts()->at(3)->image != nullptr;
    })) << "a picture that cannot come does not hold up the others";
    ASSERT_TRUE(
        m_Game.RunUntilReplied([] { return HouseAds().Adverts()->at(2)->image != nullptr; }));
    EXPECT_FALSE(HouseAds().Adverts()->at(0)->image);
    EXPECT_FALSE(HouseAds().Adverts()->at(1)->image);
    EXPECT_TRUE(m_Game.Logged("is no picture"));
    EXPECT_FALSE(platform::DataFolder::Exists("HouseAds/TEXT1.png"));
    // The slot name becomes part of a file name, so its slashes are written as %2F: the picture
    // lands as one file inside HouseAds and the dots lead to no other folder.
    EXPECT_TRUE(platform::DataFolder::Exists("HouseAds/..%2F..%2F..%2FEscape1.png"));
    const auto root = m_Game.DataFolder();
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "Escape1.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "Escape1.png"));
}

TEST_F(Feeds, ATooSmallCachedPictureIsFetchedAgain) {
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture())}));
    platform::DataFolder::CreateFolder("HouseAds");
    // Stored under the very name that the manager looks for, so the 20-pixel picture is found,
    // refused for its size and replaced by the 64-pixel one from the server.
    platform::DataFolder::WriteFile("HouseAds/MENU3.png", Png(20));
    Fetch();
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return AllPictures(); }));
    EXPECT_TRUE(
        m_Game.Logged("ZQHouseAdManager.GetLocalImage() - Error loading image: "
                      "HouseAds/MENU3.png"));
    EXPECT_EQ(HouseAds().Adverts()->front()->image->Width(), 64);
}

TEST_F(Feeds, AnHourAfterTheLastDownloadTheFeedIsDueAgain) {
    Serve(Feed({Ad("MENU", 3, "com.example.puddle", Picture())}));
    Fetch();
    EXPECT_FALSE(HouseAds().RequiresXmlUpdate());
    m_Game.Clock().SetNow(m_Game.Clock().Now() + std::chrono::minutes{59});
    EXPECT_FALSE(HouseAds().RequiresXmlUpdate());
    int fetched = 0;
    HouseAds().OnAdsFetched.Subscribe([&] { ++fetched; });
    // With false the manager asks only when an update is due. At 59 minutes it is not, so three
    // seconds of running end no attempt.
    HouseAds().GetXMLFromServer(false);
    m_Game.Run(3);
    EXPECT_EQ(fetched, 0);
    // The step completes the hour, and the feed is due from that point on.
    m_Game.Clock().SetNow(m_Game.Clock().Now() + std::chrono::minutes{1});
    EXPECT_TRUE(HouseAds().RequiresXmlUpdate());
    // A stored time that cannot be parsed counts as no time at all, which makes the feed due.
    platform::PreferenceStore::Shared().SetString(Manager::kTimeOfLastUpdate, "yesterday");
    EXPECT_TRUE(HouseAds().RequiresXmlUpdate());
}

TEST_F(Feeds, SlotsCollectBySubstringGamesNotInstalledFirstLastEntryFirst) {
    Serve(Feed(
        {Ad("MENU", 1, "com.example.a", Picture()), Ad("MENU_2", 1, "com.example.b", Picture()),
         Ad("MENU_3", 1, "com.example.c", Picture()), Ad("END", 1, "com.example.d", Picture())}));
    EXPECT_THAT(HouseAds().GetAdsWithSlotID("MENU")->Adverts(), IsEmpty())
        << "before any attempt has ended";
    struct Case {
        std::set<std::string, std::less<>> installed;
        bool queryFails;
        std::vector<std::string> menu;
    };
    // With b installed, MENU gives c and a. With all three installed nothing would remain, so the
    // whole list is kept, and a failed query also leaves it whole. END does not contain MENU and
    // stays out of each answer.
    const std::vector<Case> cases{
        {{"com.example.b"}, false, {"com.example.c", "com.example.a"}},
        {{"com.example.a", "com.example.b", "com.example.c"},
         false,
         {"com.example.c", "com.example.b", "com.example.a"}},
        {{"com.example.b"}, true, {"com.example.c", "com.example.b", "com.example.a"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(rig::InFreshProcess([&] {
            platform::LocalPlatform device;
            device.SetInstalled(c.installed);
            device.SetQueryFails(c.queryFails);
            platform::NativePlatform::Install(&device);
            Fetch();
            EXPECT_EQ(Packages(*HouseAds().GetAdsWithSlotID("MENU")), c.menu);
            // The platform holds a pointer to the local device, so it is taken out again before
            // device goes out of scope.
            platform::NativePlatform::Install(nullptr);
        }));
    }
}

TEST_F(Feeds, SlotsOfOneTypeShareOnePositionAndInactiveGetsNothing) {
    Serve(Feed({Ad("A", 1, "a0", Picture()), Ad("A", 2, "a-new", Picture()),
                Ad("A1", 1, "a1", Picture()), Ad("A2", 1, "a2", Picture()),
                Ad("B", 1, "b0", Picture()), Ad("B1", 1, "b1", Picture())}));
    Fetch();
    std::vector<std::string> answers;
    // Both slots advance the one position for small adverts. Positions 0, 1 and 2 give a2, b0 and
    // a-new; 3 lies past the two entries of B and starts over at 0, which gives b1, and 1 then
    // gives a1.
    for (const char* slot : {"A", "B", "A", "B", "A"})
        answers.push_back(HouseAds().GetAdFromSlot(slot, AdvertType::Small)->adURL);
    // Version 2 of slot A replaced its first entry. Slot A rotates a2, a1, a-new; B b1, b0.
    EXPECT_THAT(answers, ElementsAre("a2", "b0", "a-new", "b1", "a1"));
    // The full-screen position has not moved yet, so slot A begins at its first entry again.
    EXPECT_EQ(HouseAds().GetAdFromSlot("A", AdvertType::FullScreen)->adURL, "a2");
    EXPECT_EQ(HouseAds().GetAdFromSlot("A", AdvertType::Inactive), nullptr);
    EXPECT_EQ(HouseAds().GetAdFromSlot("NONE", AdvertType::Small), nullptr);
    EXPECT_TRUE(m_Game.Logged("ZQHouseAdSlot: Advert list was empty"));
}

TEST(HouseAdLinks, APressedAdvertOpensItsStorePageWithThePackageEscaped) {
    rig::GameRig game;
    ZQHouseAd ad;
    ad.adURL = "com.example.kite";
    ad.AdvertPressed();
    // In the link, &, = and # are written as %26, %3D and %23, so the whole text stays the value
    // of id and adds no further parameter or fragment.
    ad.adURL = "com.x&id=evil#top";
    ad.AdvertPressed();
    EXPECT_THAT(game.OpenedLinks(), ElementsAre("market://details?id=com.example.kite",
                                                "market://details?id=com.x%26id%3Devil%23top"));
}

}  // namespace
