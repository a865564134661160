/*
 * Runs the More Games screen against a loopback feed and checks which adverts become tiles, which
 * pictures are fetched and what lands in the data folder. A test first serves a feed, then lets
 * the game run until the screen reports its list or pictures, and finally compares tiles, request
 * counters, files and log lines. Loading the "main" scene again within a test plays the part of
 * the next start: the screen is made anew, while the data folder and the server's counters carry
 * over. Negative results need extra running time after the wait, since a request being counted
 * does not mean its reply has been handled.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuStage.h"
#include "menus/UIPanel.h"
#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/Reachability.h"
#include "services/BrackwellMoreGamesManager.h"
#include "support/LoopbackServer.h"

namespace {

namespace ui = engine::ui;
using rig::LoopbackServer;
using stage::MenuStage;
using testing::ElementsAre;
using testing::IsEmpty;

// Goes into the keys as the game's own package, so a feed entry carrying it should get no tile.
constexpr const char* kOurs = "com.example.ours";

// Encodes a real image so that the game's decoder accepts it. The length is passed explicitly
// because PNG data contains zero bytes, at which a plain C string would end.
std::string Png(int side) {
    const std::vector<std::byte> png = platform::Image{side, side}.EncodePng();
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

// The fixed updatetime of 7 shows up in cached file names, appended to the slot: MG_1 is stored as
// MG_17.png.
std::string Entry(std::string_view slot, std::string_view package, std::string_view picture,
                  bool active = true) {
    return fmt::format(R"({{"hd": false, "active": {}, "defaultad": false, "updatetime": 7, )"
                       R"("x": 0, "y": 0, "slotid": "{}", "adurl": "{}", "imgurl": "{}"}})",
                       active, slot, package, picture);
}

// Puts a comma before each entry but the first, so no trailing comma breaks the JSON. Entries go
// in unchecked, which lets a test slip in a malformed one.
std::string Feed(const std::vector<std::string>& entries) {
    std::string slots;
    for (const auto& entry : entries) slots += (slots.empty() ? "" : ",") + entry;
    return R"({"slots": [)" + slots + "]}";
}

// The publisher's feed server, counting what it is asked for.
class FeedServer {
public:
    FeedServer() {
        m_Server.Route("GET", "/pictures/game.png", [this](const auto&) {
            ++pictures;
            return LoopbackServer::Reply{.Body = Png(48), .ContentType = "image/png"};
        });
        // Claims to be image/png but sends text, so a picture can fail at decoding although the
        // request itself succeeds.
        m_Server.Route("GET", "/pictures/text.png", [this](const auto&) {
            ++texts;
            return LoopbackServer::Reply{.Body = "no picture at all", .ContentType = "image/png"};
        });
    }
    // Body and status are captured by value, as the handler runs after this call has returned.
    // Calling it again swaps the reply for later requests, while the feeds counter keeps adding
    // up.
    void Serve(const std::string& body, int status = 200) {
        m_Server.Route("GET", "/ad/71.json", [this, body, status](const auto&) {
            ++feeds;
            return LoopbackServer::Reply{
                .Status = status, .Body = body, .ContentType = "application/json"};
        });
    }
    std::string Picture() const { return m_Server.Url("/pictures/game.png"); }
    // A picture's address that answers with text.
    std::string Text() const { return m_Server.Url("/pictures/text.png"); }
    std::string Keys() const {
        return fmt::format(
            R"({{"MoreGames": {{"Host": "{}"}}, "BaseLibrary": {{"AndroidPackage": "{}"}}}})",
            m_Server.Url(""), kOurs);
    }

    // Raised in the handlers before the reply is built, so a count of 1 means "asked", not
    // "answered". They are declared before m_Server so that they are still there while it shuts
    // down.
    std::atomic<int> feeds = 0;
    std::atomic<int> pictures = 0;
    std::atomic<int> texts = 0;

private:
    LoopbackServer m_Server;
};

// A tile as a scene would make it: a picture that can be tapped.
engine::Template Tile(const std::string& name) {
    // The builder runs whenever a tile is made, long after the argument is gone, so it keeps its
    // own copy of the name.
    return engine::Template{name, [name](engine::Transform* parent) -> engine::GameObject& {
                                ui::Sprite& tile = ui::Image(*parent, name, "", {5, 5});
                                tile.Owner().AddComponent<ui::Button>();
                                tile.Owner().AddComponent<BrackwellMoreGamesRenderer>();
                                return tile.Owner();
                            }};
}

class MoreGames : public testing::Test {
protected:
    // Keys() is called on m_Server here, which is why that member is declared ahead of m_Game.
    MoreGames() : m_Game{{.extra = [this] { Build(); }, .keys = m_Server.Keys()}} {}

    // Has to set m_Screen anew each time the scene is built, because the tests go on using that
    // pointer after a reload.
    void Build() {
        auto& holder = engine::GameObject::Create("MoreGames", &m_Game.canvas->GetTransform());
        m_Screen = &holder.AddComponent<BrackwellMoreGamesManager>();
        m_Screen->Panel = &ui::Image(holder, "Panel", "", {12, 20}).Owner();
        m_Screen->Panel->AddComponent<UIPanel>();
        m_Screen->adParent = &ui::Element(*m_Screen->Panel, "Content", {12, 10}).Owner();
        // The two templates differ in name alone, so a test can tell that the first tile came from
        // this one and the rest from the other.
        m_Screen->houseAdTemplateNew = Tile("FirstTile");
        m_Screen->houseAdTemplate = Tile("Tile");
        m_Screen->Back = &ui::Image(*m_Screen->Panel, "Back", "", {2, 2}, ui::Anchor::BottomLeft)
                              .Owner()
                              .AddComponent<ui::Button>();
    }

    // Follows the child order under adParent, which the tests match against the order of the
    // adverts. The pointers hold just until the scene is loaded again.
    std::vector<engine::GameObject*> Tiles() const {
        std::vector<engine::GameObject*> tiles;
        for (engine::Transform* child : m_Screen->adParent->GetTransform().Children())
            tiles.push_back(&child->Owner());
        return tiles;
    }

    FeedServer m_Server;
    BrackwellMoreGamesManager* m_Screen = nullptr;  // set while the stage builds
    MenuStage m_Game;
};

TEST_F(MoreGames, FiveGamesOneOfThemOursMakeFourTilesInTwoRows) {
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture()),
                         Entry("MG_2", kOurs, m_Server.Picture()),
                         Entry("MG_3", "com.example.b", m_Server.Picture()),
                         Entry("MG_4", "com.example.c", m_Server.Picture()),
                         Entry("MG_5", "com.example.d", m_Server.Picture())}));
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Screen->gotImages; }));
    ASSERT_EQ(Tiles().size(), 4u);
    std::vector<engine::Vec3> places;
    for (auto* tile : Tiles()) places.push_back(tile->GetTransform().LocalPosition());
    // Columns lie at x -3 and 3 and rows 6 apart, at y -1 and -7. Our own MG_2 leaves no gap: MG_3
    // moves up into the second place.
    EXPECT_THAT(places, ElementsAre(engine::Vec3{-3, -1, 0}, engine::Vec3{3, -1, 0},
                                    engine::Vec3{-3, -7, 0}, engine::Vec3{3, -7, 0}));
    EXPECT_EQ(Tiles()[0]->Name(), "FirstTile");
    EXPECT_EQ(Tiles()[1]->Name(), "Tile");
    // Counts the entries of the feed, including our own, so it is 5 although four tiles exist.
    EXPECT_EQ(m_Screen->numberOfGames, 5);
    EXPECT_TRUE(platform::DataFolder::Exists(BrackwellMoreGamesManager::kCacheFile));
    EXPECT_TRUE(platform::DataFolder::Exists("HouseAds/MG_17.png"));
    EXPECT_EQ(m_Server.feeds, 1);

    // The screen shows each tile's picture; a tap opens that game's page.
    m_Game.menus->DisplayMoreGames();
    auto* sprite = Tiles()[2]->GetComponent<ui::Sprite>();
    // Index 2 means MG_4 in both lists, as MG_2 has been dropped from the adverts too. The link
    // and the analytics event below name the same game.
    EXPECT_EQ(sprite->Frame().Picture, m_Screen->adverts[2]->image);
    EXPECT_TRUE(m_Game.game.Reported(platform::Analytics::kScreenShown));
    Tiles()[2]->GetComponent<BrackwellMoreGamesRenderer>()->Click();
    EXPECT_THAT(m_Game.game.OpenedLinks(), ElementsAre("market://details?id=com.example.c"));
    EXPECT_THAT(m_Game.game.Analytics(),
                testing::Contains(platform::AnalyticsEvent{"More_Games", {{"Clicked", "MG_4"}}}));
}

TEST_F(MoreGames, AnEmptyListOrAnInactiveAdvertNeverCompletes) {
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture(), false),
                         Entry("MG_2", "com.example.b", m_Server.Picture())}));
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Screen->adverts.size() == 2; }));
    // Waiting for the second picture proves that downloads work, so the missing first one is due
    // to its inactive entry. That one advert without an image keeps gotImages false for the whole
    // list.
    ASSERT_TRUE(
        m_Game.game.RunUntilReplied([&] { return m_Screen->adverts[1]->image != nullptr; }));
    m_Game.game.Run(10);
    EXPECT_FALSE(m_Screen->adverts[0]->image);
    EXPECT_FALSE(m_Screen->gotImages);
}

TEST_F(MoreGames, ABadReplyIsNeitherKeptNorCountedAndTheNextStartAsksAgain) {
    m_Server.Serve("<html>Service Unavailable</html>");
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Server.feeds == 1; }));
    // The counter rises before the reply is sent, so the game needs this time to read the bad
    // body, and to ask again if it were going to.
    m_Game.game.Run(10);
    EXPECT_FALSE(m_Screen->downloadedJson);
    EXPECT_THAT(m_Screen->adverts, IsEmpty());
    EXPECT_FALSE(platform::DataFolder::Exists(BrackwellMoreGamesManager::kCacheFile));
    EXPECT_EQ(m_Server.feeds, 1) << "asked once while this screen lives";

    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture())}));
    // The reload gives a new screen that may ask once more. The wait below reads m_Screen at each
    // check, so it watches the new one.
    engine::World::Instance().LoadNow("main");  // the game scene again
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Screen->gotImages; }));
    EXPECT_EQ(m_Server.feeds, 2);
}

TEST_F(MoreGames, AnUnreadableCacheCountsAsMissingAndOneBadEntryIsLeftOut) {
    platform::DataFolder::CreateFolder("HouseAds");
    // Cut off in the middle of the array, so the cache file exists but cannot be parsed. The
    // single feed request checked at the end shows that it was passed over.
    platform::DataFolder::WriteFile(BrackwellMoreGamesManager::kCacheFile, "{\"slots\": [");
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture()),
                         R"({"slotid": "MG_BAD", "updatetime": "soon"})",
                         Entry("MG_3", "com.example.c", m_Server.Picture())}));
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Screen->gotImages; }));
    ASSERT_EQ(m_Screen->adverts.size(), 2u);
    // The bad entry has text for its updatetime and no address. Dropping it alone moves MG_3 to
    // index 1, and the rest of the list survives.
    EXPECT_EQ(m_Screen->adverts[1]->adURL, "com.example.c");
    EXPECT_EQ(m_Server.feeds, 1);
}

TEST_F(MoreGames, PicturesComeOnlyOverTheWebAsPicturesAndAreKeptInTheirOwnFolder) {
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", "file:///etc/hostname"),
                         Entry("MG_2", "com.example.b", m_Server.Text()),
                         Entry("../../MG_3", "com.example.c", m_Server.Picture())}));
    // The third picture arriving shows that the two failures before it do not block the queue. The
    // texts counter only proves that the text was requested, hence the extra frames below.
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] {
        return m_Screen->adverts.size() == 3 && m_Screen->adverts[2]->image && m_Server.texts > 0;
    }));
    // Sleeping gives the reply real time to arrive, at least 60 ms over the 30 rounds, which
    // running frames alone might not.
    for (int frame = 0; frame < 30; ++frame) {  // for the text's answer to be read, too
        m_Game.game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    EXPECT_FALSE(m_Screen->adverts[0]->image);
    EXPECT_FALSE(m_Screen->adverts[1]->image);
    EXPECT_FALSE(m_Screen->gotImages);
    EXPECT_FALSE(platform::DataFolder::Exists("HouseAds/MG_27.png"));
    // The slashes of the slot are escaped to %2F, so the name stays a single file within HouseAds.
    // Taken literally, ../../MG_3 would lead out to the data folder's parent, which is checked
    // next, along with the data folder itself.
    EXPECT_TRUE(platform::DataFolder::Exists("HouseAds/..%2F..%2FMG_37.png"));
    const auto root = m_Game.game.DataFolder();
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "MG_37.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "MG_37.png"));
}

TEST_F(MoreGames, WithACacheTheListComesFromItOnceOnlineWithoutAnyDownload) {
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture())}));
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return m_Screen->gotImages; }));
    // The next start, offline at first.
    platform::ForceReachability(platform::Reachability::NotReachable);
    engine::World::Instance().LoadNow("main");
    m_Game.game.Run(5);
    // The cache is already on disk from the first start, yet the list stays empty while there is
    // no connection.
    EXPECT_THAT(m_Screen->adverts, IsEmpty());
    platform::ForceReachability(std::nullopt);
    m_Game.game.Run(1.1);
    ASSERT_EQ(m_Screen->adverts.size(), 1u);
    EXPECT_TRUE(m_Screen->cacheExists);
    // Either is accepted, because the picture may already be set on the advert before the screen
    // has marked the list as complete.
    EXPECT_TRUE(m_Screen->gotImages || m_Screen->adverts[0]->image);
    m_Game.game.Run(5);
    // Both counters still stand at 1 from the first start, so the second one fetched neither the
    // list nor the picture.
    EXPECT_EQ(m_Server.feeds, 1);
    EXPECT_EQ(m_Server.pictures, 1) << "the picture came from the cache folder";
}

TEST_F(MoreGames, PictureFailuresAreReportedOnceInEleven) {
    // The added "x" gives an address with no route, so each attempt at this picture fails.
    m_Server.Serve(Feed({Entry("MG_1", "com.example.a", m_Server.Picture() + "x")}));
    ASSERT_TRUE(m_Game.game.RunUntilReplied([&] { return !m_Screen->adverts.empty(); }));
    ASSERT_TRUE(m_Game.game.RunUntilReplied(
        [&] { return m_Game.game.Logged("KXMGManager: imgDownloadAttempts = 10"); }));
    // Runs a little past the tenth counted attempt, so that an error line written just after it is
    // included in the count.
    m_Game.game.Run(1.5);
    const auto errors = std::ranges::count_if(m_Game.game.LogLines(), [](const rig::LogLine& line) {
        return line.Text.starts_with("KXMGManager: Image Download Error: ");
    });
    EXPECT_EQ(errors, 1);
}

TEST_F(MoreGames, TheArrowsMoveTheContentOnlyBetweenTheirHeights) {
    struct Case {
        float y;
        bool up;
        float after;
    };
    // Both limits are inclusive and a step is 2: up takes 17 to 15 but leaves 16.9, and down takes
    // 2 to 4 but leaves 2.1. Up lowers y and down raises it.
    for (const Case& c : {Case{16.9f, true, 16.9f}, Case{17, true, 15}, Case{2, false, 4},
                          Case{2.1f, false, 2.1f}}) {
        engine::Transform& content = m_Screen->adParent->GetTransform();
        content.SetLocalPosition({0, c.y, 0});
        c.up ? m_Screen->ScrollUp() : m_Screen->ScrollDown();
        EXPECT_NEAR(content.LocalPosition().y, c.after, 1e-4) << c.y;
    }
}

}  // namespace
