#include <atomic>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/Tolvane/IO/ZQFile.h"
#include "core/Tolvane/Network/ZQPHPRequest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/GameRig.h"
#include "support/LoopbackServer.h"

namespace {

using Tolvane::Network::ZQPHPRequest;
using Outcome = ZQPHPRequest::PHPResponseType;
using rig::LoopbackServer;
using testing::ElementsAre;
using testing::Pair;

struct Host final : engine::Component {};

class LevelService : public testing::Test {
protected:
    // Performs the request from a scene object, as the editor's data store does, and waits.
    void Perform(ZQPHPRequest& request, bool post) {
        const engine::RoutineHandle call = m_Host.StartRoutine(request.PerformRequest(post));
        ASSERT_TRUE(m_Game.RunUntilReplied([&] { return !call.IsRunning(); }));
    }

    void Answer(const std::string& reply) {
        m_Server.Route("POST", "/level", [this, reply](const LoopbackServer::Request& seen) {
            m_Seen = seen;
            return LoopbackServer::Reply{.Body = reply};
        });
    }

    LoopbackServer m_Server;
    rig::GameRig m_Game;
    Host& m_Host = engine::GameObject::Create("DataStore").AddComponent<Host>();
    LoopbackServer::Request m_Seen;
};

TEST_F(LevelService, OutcomeIsReadByItsExactName) {
    struct Case {
        const char* Reply;
        Outcome Expected;
    };
    for (const Case c : {
             Case{R"({"fR":{"m":"success"}})", Outcome::success},
             Case{R"({"fR":{"m":"name_in_use","t":{}}})", Outcome::name_in_use},
             Case{R"({"fR":{"m":"6"}})", Outcome::success},
             Case{R"({"fR":{"m":"Success"}})", Outcome::BadParse},
             Case{R"({"fR":{"m":"42"}})", Outcome::BadParse},
             Case{R"({"fR":{}})", Outcome::BadParse},
             Case{"plain text", Outcome::BadParse},
         }) {
        Answer(c.Reply);
        ZQPHPRequest request{m_Server.Url("/level"), "level/add"};
        request.AddKeyValue("n", "Park run");
        request.AddKeyValue("t", "1");
        Perform(request, true);
        EXPECT_FALSE(request.DidErrorOccur()) << c.Reply;
        EXPECT_EQ(request.ResponseType, c.Expected) << c.Reply;
        EXPECT_THAT(m_Seen.Form(),
                    ElementsAre(Pair("_f", "level/add"), Pair("n", "Park run"), Pair("t", "1")));
    }
    EXPECT_TRUE(m_Game.Logged("ZQPHPRequest: \"Success\" names no outcome"));
}

TEST_F(LevelService, LoadedLevelsKeepTheReplysOrder) {
    Answer(R"({"fR":{"m":"success","t":{"zebra":"{}","apple":"{\"a\":1}"},"s":{}}})");
    ZQPHPRequest request{m_Server.Url("/level"), "level/loadAll"};
    Perform(request, true);
    ASSERT_EQ(request.ResponseType, Outcome::success);
    const auto tiles = request.JSONData["fR"]["t"].Members();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].first, "zebra");
    EXPECT_EQ(tiles[1].second.Text(), R"({"a":1})");
    EXPECT_TRUE(request.JSONData["fR"]["s"].Members().empty());
}

TEST_F(LevelService, FreshRequestReportsThatNothingWasDownloaded) {
    ZQPHPRequest request{m_Server.Url("/level"), "level/loadAll"};
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_EQ(request.Error(), "Download data was null");
    EXPECT_EQ(request.ResponseType, Outcome::BadParse);
    EXPECT_THROW(request.AddKeyValue("_f", "again"), std::invalid_argument);
}

TEST_F(LevelService, StartingTwiceSendsOnce) {
    std::atomic<int> calls = 0;
    m_Server.Route("POST", "/level", [&](const LoopbackServer::Request&) {
        ++calls;
        return LoopbackServer::Reply{.Body = R"({"fR":{"m":"success"}})"};
    });
    ZQPHPRequest request{m_Server.Url("/level"), "level/loadAll"};
    const engine::RoutineHandle first = m_Host.StartRoutine(request.PerformRequest(true));
    const engine::RoutineHandle second = m_Host.StartRoutine(request.PerformRequest(true));
    EXPECT_FALSE(second.IsRunning());
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return !first.IsRunning(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request.ResponseType, Outcome::success);
}

TEST_F(LevelService, QueryFormEscapesEachKeyAndValue) {
    m_Server.Route("GET", "/level", [this](const LoopbackServer::Request& seen) {
        m_Seen = seen;
        return LoopbackServer::Reply{.Body = R"({"fR":{"m":"success"}})"};
    });
    ZQPHPRequest plain{m_Server.Url("/level"), "level/delete"};
    plain.AddKeyValue("n", "my level");
    Perform(plain, false);
    EXPECT_EQ(plain.DownloadData->Url(), m_Server.Url("/level") + "?_f=level/delete&n=my%20level");

    // Characters that would add or end a field stay inside the value.
    ZQPHPRequest tricky{m_Server.Url("/level?token=abc"), "level/delete"};
    tricky.AddKeyValue("n", "a&b=c+d#e%f");
    Perform(tricky, false);
    EXPECT_EQ(tricky.ResponseType, Outcome::success);
    EXPECT_THAT(m_Seen.Query, ElementsAre(Pair("token", "abc"), Pair("_f", "level/delete"),
                                          Pair("n", "a&b=c+d#e%f")));
}

TEST_F(LevelService, TransportFailureIsAWarningThatKeepsTheTokenOut) {
    ZQPHPRequest request{m_Server.Url("/gone?token=s3cret"), "level/rename"};
    Perform(request, true);
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_THAT(request.Error(), testing::HasSubstr("404"));
    EXPECT_EQ(request.ResponseType, Outcome::BadParse);
    EXPECT_TRUE(m_Game.Logged("[Network]ZQPHPRequest.PerformRequest Error: "));
    EXPECT_FALSE(m_Game.Logged("s3cret"));
}

TEST(ZQFile, KeepsTheLastTextWrittenUnderEachPath) {
    using Tolvane::IO::ZQFile;
    EXPECT_FALSE(ZQFile::Exists("tempeditorfile_tiles.json"));
    EXPECT_THROW(ZQFile::ReadAllText("tempeditorfile_tiles.json"), std::out_of_range);
    ZQFile::WriteAllText("tempeditorfile_tiles.json", "first");
    ZQFile::WriteAllText("tempeditorfile_tiles.json", "second");
    EXPECT_TRUE(ZQFile::Exists("tempeditorfile_tiles.json"));
    EXPECT_EQ(ZQFile::ReadAllText("tempeditorfile_tiles.json"), "second");
}

}  // namespace
