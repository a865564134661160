#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "core/ZQUtils/WebRequest.h"
#include "engine/render/Texture.h"
#include "platform/Image.h"
#include "support/GameRig.h"
#include "support/LoopbackServer.h"

namespace {

using rig::LoopbackServer;
using testing::ElementsAre;
using testing::Field;
using ZQUtils::WebRequest;
using Reply = LoopbackServer::Reply;
using Seen = LoopbackServer::Request;

struct Heard {
    std::string Address, Result;
    bool Failed;
};

class DownloadQueue : public testing::Test {
protected:
    DownloadQueue() {
        for (const char* path : {"/a", "/b", "/c"}) {
            m_Server.Route("GET", path, [this, path](const Seen& seen) {
                if (seen.Method == "GET") Transfer();
                return Reply{.Body = std::string{"reply "} + path};
            });
        }
    }

    // Counts transfers that overlap: the queue promises one at a time.
    void Transfer() {
        if (++m_InFlight > 1) m_Overlapped = true;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        --m_InFlight;
    }

    WebRequest::GeneralAction Record() {
        return [this](const std::string& address, const std::string& result, bool failed) {
            m_Heard.push_back({address, result, failed});
        };
    }

    bool RunUntilHeard(std::size_t count) {
        return m_Game.RunUntilReplied([&] { return m_Heard.size() >= count; });
    }

    LoopbackServer m_Server;
    rig::GameRig m_Game;
    std::vector<Heard> m_Heard;
    std::atomic<int> m_InFlight = 0;
    std::atomic<bool> m_Overlapped = false;
};

TEST_F(DownloadQueue, CallsBackInTheOrderQueuedOneTransferAtATime) {
    for (const char* path : {"/a", "/b", "/c"})
        WebRequest::DownloadData(m_Server.Url(path), Record());
    ASSERT_TRUE(RunUntilHeard(3));
    EXPECT_THAT(m_Heard,
                ElementsAre(Field(&Heard::Result, "reply /a"), Field(&Heard::Result, "reply /b"),
                            Field(&Heard::Result, "reply /c")));
    EXPECT_EQ(m_Heard[1].Address, m_Server.Url("/b"));
    EXPECT_FALSE(m_Heard[2].Failed);
    EXPECT_FALSE(m_Overlapped);
    EXPECT_TRUE(m_Game.Logged(
        fmt::format("Downloaded string from @\"{}\" Time passed: ", m_Server.Url("/c"))));
}

TEST_F(DownloadQueue, FailedTransferCallsBackFailedAndTheQueueGoesOn) {
    WebRequest::DownloadData(m_Server.Url("/missing"), Record());
    WebRequest::DownloadData(m_Server.Url("/a"), Record());
    ASSERT_TRUE(RunUntilHeard(2));
    EXPECT_TRUE(m_Heard[0].Failed);
    EXPECT_EQ(m_Heard[0].Result, "");
    EXPECT_FALSE(m_Heard[1].Failed);
    EXPECT_TRUE(m_Game.Logged(fmt::format("Web request failed @\"{}\"", m_Server.Url("/missing"))));
    EXPECT_TRUE(m_Game.Logged(
        fmt::format("Error retrieving size of data @\"{}\"", m_Server.Url("/missing"))));
}

TEST_F(DownloadQueue, SizeProbeLogsUnitsAndReadsALengthThatIsNoNumberAsZero) {
    m_Server.Route("GET", "/sized", [](const Seen& seen) {
        return Reply{.Body = std::string(seen.Query.at(0).second == "kb" ? 1536 : 1024, 'x')};
    });
    m_Server.Route("GET", "/odd", [](const Seen& seen) {
        if (seen.Method != "HEAD") return Reply{.Body = "x"};
        return Reply{.Body = "x", .Headers = {{"Content-Length", "12abc"}}};
    });
    for (const char* path : {"/sized?u=kb", "/sized?u=b", "/odd", "/a"})
        WebRequest::DownloadData(m_Server.Url(path), Record());
    ASSERT_TRUE(RunUntilHeard(4));
    EXPECT_TRUE(
        m_Game.Logged(fmt::format("data @\"{}\" size: 1.50KB", m_Server.Url("/sized?u=kb"))));
    EXPECT_TRUE(
        m_Game.Logged(fmt::format("data @\"{}\" size: 1,024.00B", m_Server.Url("/sized?u=b"))));
    EXPECT_TRUE(m_Game.Logged(fmt::format("data @\"{}\" size: 0", m_Server.Url("/odd"))));
    EXPECT_FALSE(m_Heard[3].Failed);
}

TEST_F(DownloadQueue, StoppedTransferNeverCallsBackAndTheRestFollowInOrder) {
    WebRequest::DownloadData(m_Server.Url("/a"), Record());
    WebRequest::DownloadData(m_Server.Url("/b"), Record());
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return m_InFlight > 0; }));
    WebRequest::Instance()->StopDownloader();
    WebRequest::DownloadData(m_Server.Url("/c"), Record());
    ASSERT_TRUE(RunUntilHeard(2));
    m_Game.Run(0.5);
    EXPECT_THAT(m_Heard,
                ElementsAre(Field(&Heard::Result, "reply /b"), Field(&Heard::Result, "reply /c")));
}

TEST_F(DownloadQueue, ImageNeedsAWebAddress) {
    EXPECT_EQ(WebRequest::DownloadImage("pictures/advert.png", {}), std::nullopt);
    EXPECT_TRUE(m_Game.Logged("Url not valid!"));
    EXPECT_FALSE(WebRequest::InstanceExists());
}

TEST_F(DownloadQueue, SavesWhatArrivesAndNothingForAnEmptyReply) {
    platform::Image picture{3, 2};
    picture.Pixels()[0] = 200;
    const std::vector<std::byte> png = picture.EncodePng();
    m_Server.Route("GET", "/picture", [&](const Seen&) {
        return Reply{.Body = std::string{reinterpret_cast<const char*>(png.data()), png.size()},
                     .ContentType = "image/png"};
    });
    m_Server.Route("GET", "/empty", [](const Seen&) { return Reply{}; });
    const auto folder = m_Game.DataFolder() / "cache";
    WebRequest::DownloadDataAndSaveToLocation(m_Server.Url("/a"), folder / "feeds" / "a.txt");
    WebRequest::DownloadDataAndSaveToLocation(m_Server.Url("/empty"), folder / "empty.txt");
    WebRequest::DownloadImageAndSaveToLocation(m_Server.Url("/picture"), folder / "advert.png");
    WebRequest::DownloadDataAndSaveToLocation("no address", folder / "nothing.txt");
    // The saving callbacks are the last in the queue; one more transfer shows they have run.
    WebRequest::DownloadData(m_Server.Url("/b"), Record());
    ASSERT_TRUE(RunUntilHeard(1));

    EXPECT_EQ(std::filesystem::file_size(folder / "feeds" / "a.txt"),
              std::string{"reply /a"}.size());
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nothing.txt"));
    const auto saved = platform::Image::Load(folder / "advert.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 3);
    EXPECT_EQ(saved->Pixels()[0], 200);
}

TEST_F(DownloadQueue, GeoDataSendsItsKeyButNoCookieAndNeverLogsTheKey) {
    m_Server.Route("GET", "/login", [](const Seen&) {
        return Reply{.Body = "hello", .Headers = {{"Set-Cookie", "player=42"}}};
    });
    Seen geo;
    m_Server.Route("GET", "/geo", [&](const Seen& seen) {
        if (seen.Method == "GET") geo = seen;
        return Reply{.Body = R"({"country":"NZ"})"};
    });
    WebRequest::GeoDataEndpoint = m_Server.Url("/geo");
    WebRequest::GeoDataApiKey = "k3y&more";
    WebRequest::DownloadData(m_Server.Url("/login"), Record());
    WebRequest::GetGeoData(Record());
    ASSERT_TRUE(RunUntilHeard(2));
    EXPECT_EQ(m_Heard[1].Result, R"({"country":"NZ"})");
    EXPECT_THAT(geo.Query, ElementsAre(std::pair<std::string, std::string>{"api-key", "k3y&more"}));
    EXPECT_EQ(geo.Header("Cookie").value_or(""), "");
    EXPECT_FALSE(m_Game.Logged("k3y"));
    EXPECT_TRUE(m_Game.Logged("/geo?api-key=***"));
}

}  // namespace
