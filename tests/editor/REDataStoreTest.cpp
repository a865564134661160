/*
 * Tests the store that carries level records between the editor and the service, against a real
 * server run by the fixture. Each test starts with an empty service and fresh handlers that
 * collect the downloaded tiles and segments, then uploads, renames, deletes or downloads and runs
 * frames until the replies are in. Requests are answered only while the rig runs, so each step has
 * to wait before its result is checked.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "editor/REDataStore.h"
#include "engine/Systems.h"
#include "support/GameRig.h"
#include "support/LevelServer.h"

namespace {

using rig::LevelServer;
using testing::ElementsAre;
using testing::Pair;

class DataStore : public testing::Test {
protected:
    // The members are built before this body runs, so the server already has its address. Old
    // handlers are cleared first because the store is one instance for the whole process.
    DataStore() {
        REDataStore::ServiceAddress = m_Server.Address();
        m_Store.ClearNotifications();
        m_Store.OnTileLoad.Subscribe([this](const std::string& name, const std::string& text) {
            m_Tiles.emplace_back(name, text);
        });
        m_Store.OnSegmentLoad.Subscribe([this](const std::string& name, const std::string& text) {
            m_Segments.emplace_back(name, text);
        });
    }

    // The handlers hold a pointer to this fixture and must not outlive it.
    ~DataStore() override { m_Store.ClearNotifications(); }

    // Sends an upload and waits for the service's answer.
    bool Upload(const std::string& name, const std::string& text, bool isTile) {
        // Empty means no answer yet, which keeps a refusal, stored as false, apart from silence.
        std::optional<bool> stored;
        m_Store.Add(name, text, isTile,
                    [&stored](bool took, const std::string&) { stored = took; });
        EXPECT_TRUE(m_Game.RunUntilReplied([&] { return stored.has_value(); }));
        return stored.value_or(false);
    }
    void Download() {
        m_Store.Load();
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(m_Game.RunUntilReplied([] { return !REDataStore::IsDownloadingNewData; }));
    }

    LevelServer m_Server;
    rig::GameRig m_Game;
    REDataStore& m_Store = REDataStore::Instance();
    std::vector<std::pair<std::string, std::string>> m_Tiles;
    std::vector<std::pair<std::string, std::string>> m_Segments;
};

TEST_F(DataStore, DownloadsTilesBeforeSegmentsOnceForTwoAsks) {
    // A tile that came after the segment still arrives before it.
    ASSERT_TRUE(Upload("Road", R"({"Name":"Road"})", true));
    ASSERT_TRUE(Upload("Park", R"({"Name":"Park","Tiles":["Road"]})", false));
    ASSERT_TRUE(Upload("Bend", R"({"Name":"Bend"})", true));
    // Taken after the uploads, so that only the downloads count. The second Load finds one under
    // way and sends nothing, which leaves one call more.
    const int before = m_Server.Calls();
    m_Store.Load();
    m_Store.Load();
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return !REDataStore::IsDownloadingNewData; }));
    EXPECT_EQ(m_Server.Calls(), before + 1);
    // Tiles keep the order of their upload among themselves, although Park was stored between
    // them.
    EXPECT_THAT(m_Tiles, ElementsAre(Pair("Road", R"({"Name":"Road"})"),
                                     Pair("Bend", R"({"Name":"Bend"})")));
    EXPECT_THAT(m_Segments, ElementsAre(Pair("Park", R"({"Name":"Park","Tiles":["Road"]})")));
    EXPECT_EQ(REDataStore::RequestsInProgress, 0);
}

TEST_F(DataStore, AnEmptyServiceRaisesNothingAndEndsTheDownload) {
    Download();
    EXPECT_TRUE(m_Tiles.empty());
    EXPECT_TRUE(m_Segments.empty());
    EXPECT_TRUE(m_Game.Logged("SAVING"));
}

TEST_F(DataStore, ABadRecordIsSkippedAndTheOthersArrive) {
    ASSERT_TRUE(Upload("A", R"({"Name":"A"})", true));
    ASSERT_TRUE(Upload("B", R"({"Name":"B"})", true));
    ASSERT_TRUE(Upload("C", R"({"Name":"C"})", true));
    // The fixture's handler was added first and has already noted B when this one throws, so all
    // three names are collected even though B is reported as skipped.
    m_Store.OnTileLoad.Subscribe([](const std::string& name, const std::string&) {
        if (name == "B") throw std::runtime_error("not a tile");
    });
    Download();
    EXPECT_EQ(m_Tiles.size(), 3u);
    EXPECT_TRUE(m_Game.Logged("the tile record \"B\" was skipped: not a tile"));
    EXPECT_FALSE(REDataStore::IsDownloadingNewData);
}

TEST_F(DataStore, FailuresRaiseNoNotification) {
    ASSERT_TRUE(Upload("Road", R"({"Name":"Road"})", true));
    ASSERT_TRUE(Upload("Bend", R"({"Name":"Bend"})", true));
    std::vector<std::string> heard;
    m_Store.OnRenameSuccess.Subscribe(
        [&heard](const std::string& from, const std::string& to, bool isTile) {
            heard.push_back(fmt::format("rename {} {} {}", from, to, isTile));
        });
    m_Store.OnDeleteResponse.Subscribe([&heard](const std::string& name, bool isTile) {
        heard.push_back(fmt::format("delete {} {}", name, isTile));
    });
    // Road and Bend both exist, so the service refuses the new name. The delete below fails
    // because Road is a tile and the call asks for a segment.
    m_Store.Rename("Road", "Bend", true);  // name_in_use
    m_Store.Delete("Road", false);         // no segment of that name
    // The service answers in any order; the failures must be answered before Bend goes.
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return engine::Systems::Web().PendingCount() == 0; }));
    m_Store.Rename("Road", "Street", true);
    m_Store.Delete("Bend", true);
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return heard.size() == 2; }));
    // The wait above ends at the second notification; these frames give a wrong third one time to
    // arrive.
    m_Game.Frames(5);
    // The rename and the delete are sent together and may be answered in either order.
    EXPECT_THAT(heard,
                testing::UnorderedElementsAre("rename Road Street true", "delete Bend true"));
    // The name sent with the upload and the name inside the record differ, so the service refuses
    // it.
    EXPECT_FALSE(Upload("Broken", R"({"Name":"Other"})", true));

    // The address is static, but the fixture's constructor sets it anew for each test. The
    // download must still end here, or the editor would wait on the flag for ever.
    REDataStore::ServiceAddress = "http://127.0.0.1:1/api";  // nobody listens there
    Download();
    EXPECT_TRUE(m_Tiles.empty());
    EXPECT_TRUE(m_Game.Logged("ZQPHPRequest.PerformRequest Error"));
}

TEST_F(DataStore, UploadsSayWhatTheyAre) {
    // A tile and a segment may share a name: each is stored under its own kind, and neither
    // replaces the other.
    ASSERT_TRUE(Upload("Same", R"({"Name":"Same","kind":"tile"})", true));
    ASSERT_TRUE(Upload("Same", R"({"Name":"Same","kind":"segment"})", false));
    Download();
    EXPECT_THAT(m_Tiles, ElementsAre(Pair("Same", R"({"Name":"Same","kind":"tile"})")));
    EXPECT_THAT(m_Segments, ElementsAre(Pair("Same", R"({"Name":"Same","kind":"segment"})")));
}

}  // namespace
