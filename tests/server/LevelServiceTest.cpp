/*
 * Posts forms to a LevelServer over HTTP and checks both the outcome in the reply and the JSON
 * documents in the server's data folder. Editor is the client, built on a server's address. A
 * reply holds its result under fR: the outcome's name in m, the tiles in t, the segments in s. In
 * a request, t is instead the kind of record, 1 for a tile and 0 for a segment. Records travel as
 * JSON text inside strings, and ordered_json keeps their keys in the order written.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/LevelServer.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::ordered_json;
using rig::LevelServer;

// Binary mode keeps the bytes as they are on disk, since the tests compare whole documents
// character for character. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << text;
}

std::string Tile(std::string_view name, std::string_view type = "Run") {
    return ordered_json{{"Name", name}, {"Type", type}}.dump();
}

// The editor's side of the line: form posts over real HTTP.
class Editor {
public:
    explicit Editor(const LevelServer& server) : m_Address(server.Address()) {}

    httplib::Result Post(const httplib::Params& form) const {
        // Splits the address at /api: the part before it names the host for the client, and the
        // rest is posted to as it stands, so a query in the address goes along.
        const auto path = m_Address.find("/api");
        httplib::Client client{m_Address.substr(0, path)};
        return client.Post(m_Address.substr(path), form);
    }
    // The outcome's name, or the status when the service refused the request.
    std::string Outcome(const httplib::Params& form) const {
        // Folds three kinds of result into one string a test can compare: no connection gives "no
        // reply", a refusal gives its status such as "403", and a 200 gives the name in the body.
        const auto reply = Post(form);
        if (!reply) return "no reply";
        if (reply->status != 200) return std::to_string(reply->status);
        return ordered_json::parse(reply->body)["fR"]["m"];
    }
    std::string Add(std::string_view name, std::string_view text, std::string_view kind) const {
        return Outcome({{"_f", "level/add"},
                        {"n", std::string{name}},
                        {"d", std::string{text}},
                        {"t", std::string{kind}}});
    }
    ordered_json LoadAll() const {
        return ordered_json::parse(Post({{"_f", "level/loadAll"}})->body)["fR"];
    }

private:
    std::string m_Address;
};

TEST(LevelWebService, RefusesRequestsWithoutItsToken) {
    LevelServer server;
    for (const std::string token : {"", "wrong", "TestTokenTestTokenTestTokenTestX"}) {
        httplib::Client client{server.Address().substr(0, server.Address().find("/api"))};
        const auto reply = client.Post(fmt::format("/api?token={}", token),
                                       httplib::Params{{"_f", "level/loadAll"}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 403) << token;
    }
    httplib::Client client{server.Address().substr(0, server.Address().find("/api"))};
    EXPECT_EQ(client.Post("/api", httplib::Params{{"_f", "level/loadAll"}})->status, 403);

    // A service set up with an empty token must not take an empty token as a match. It refuses its
    // own address and a request with an empty token spelled out.
    LevelServer tokenless{{.Token = ""}};
    EXPECT_EQ(Editor{tokenless}.Outcome({{"_f", "level/loadAll"}}), "403");
    httplib::Client open{tokenless.Address().substr(0, tokenless.Address().find("/api"))};
    EXPECT_EQ(open.Post("/api?token=", httplib::Params{{"_f", "level/loadAll"}})->status, 403);
}

TEST(LevelWebService, AnswersEachFunctionWithItsOutcome) {
    LevelServer server;
    const Editor editor{server};
    struct Case {
        httplib::Params Form;
        const char* Outcome;
    };
    // The cases run in order on one server and build on each other. Bench is added twice, and the
    // second add replaces the first. Pond cannot become Bench while Bench exists, but as a segment
    // (t of 0) Pond is not found, since the two kinds are looked up apart. Once Pond is Lake,
    // deleting Pond finds nothing. An add is refused when its text is not a JSON object, when the
    // Name in the text differs from n, or when the kind is 2.
    for (const Case& c : {
             Case{{{"_f", "level/add"}, {"n", "Bench"}, {"d", Tile("Bench")}, {"t", "1"}},
                  "success"},
             Case{{{"_f", "level/add"}, {"n", "Pond"}, {"d", Tile("Pond")}, {"t", "1"}}, "success"},
             Case{{{"_f", "level/add"}, {"n", "Park"}, {"d", Tile("Park")}, {"t", "0"}}, "success"},
             Case{{{"_f", "level/add"},
                   {"n", "Bench"},
                   {"d", Tile("Bench", "CrossRoad")},
                   {"t", "1"}},
                  "success"},
             Case{{{"_f", "level/add"}, {"n", "X"}, {"d", Tile("X")}, {"t", "2"}}, "bad_input"},
             Case{{{"_f", "level/add"}, {"n", "X"}, {"d", "{not json"}, {"t", "1"}}, "bad_input"},
             Case{{{"_f", "level/add"}, {"n", "X"}, {"d", "[1,2]"}, {"t", "1"}}, "bad_input"},
             Case{{{"_f", "level/add"}, {"n", "X"}, {"d", Tile("Y")}, {"t", "1"}}, "bad_input"},
             Case{{{"_f", "level/add"}, {"d", Tile("")}, {"t", "1"}}, "bad_input"},
             Case{{{"_f", "level/rename"}, {"o", "Nope"}, {"n", "Z"}, {"t", "1"}}, "not_found"},
             Case{{{"_f", "level/rename"}, {"o", "Pond"}, {"n", "Bench"}, {"t", "1"}},
                  "name_in_use"},
             Case{{{"_f", "level/rename"}, {"o", "Pond"}, {"n", "Bench"}, {"t", "0"}}, "not_found"},
             Case{{{"_f", "level/rename"}, {"o", "Pond"}, {"n", ""}, {"t", "1"}}, "bad_input"},
             Case{{{"_f", "level/rename"}, {"o", "Pond"}, {"n", "Lake"}, {"t", "1"}}, "success"},
             Case{{{"_f", "level/delete"}, {"n", "Pond"}, {"t", "1"}}, "not_found"},
             Case{{{"_f", "level/delete"}, {"n", "Park"}, {"t", "0"}}, "success"},
             Case{{{"_f", "level/teleport"}}, "bad_input"},
             Case{{}, "bad_input"},
         })
        EXPECT_EQ(editor.Outcome(c.Form), c.Outcome) << c.Form.begin()->second;

    const ordered_json all = editor.LoadAll();
    EXPECT_EQ(all["m"], "success");
    // Comparing the dumped text checks the order as well: Bench keeps first place although its
    // text was replaced, and Lake stands where Pond stood. Park was deleted, so no segment
    // remains.
    EXPECT_EQ(all["t"].dump(),
              ordered_json({{"Bench", Tile("Bench", "CrossRoad")}, {"Lake", Tile("Lake")}}).dump());
    EXPECT_EQ(all["s"], ordered_json::object());
}

TEST(LevelWebService, KeepsItsRecordsAsTheLevelDocumentsTheGameReads) {
    LevelServer server;
    const Editor editor{server};
    const std::string bench = R"({"Name":"Bench","Type":"Run","Powerups":[],"CameraEffect":""})";
    ASSERT_EQ(editor.Add("Bench", bench, "1"), "success");
    // The tile has to be there before this add, because a segment may name only tiles the service
    // holds. The quotes in the name must reach the document escaped once.
    ASSERT_EQ(
        editor.Add("A \"quoted\" run", R"({"Name":"A \"quoted\" run","Tiles":["Bench"]})", "0"),
        "success");
    EXPECT_EQ(ReadFile(server.DataFolder() / "ServerData_tiles.json"),
              R"({"Version":1,"Tiles":[)" + bench + "]}");
    EXPECT_EQ(
        ReadFile(server.DataFolder() / "ServerData_segments.json"),
        R"({"Version":1,"Level":"default","Segments":[{"Name":"A \"quoted\" run","Tiles":["Bench"]}]})");
}

TEST(LevelWebService, StartsFromTheShippedLevelsAndThenKeepsItsOwn) {
    const rig::TempFolder shipped;
    // Version is a string here and a number in the segments document below, and the service loads
    // both.
    WriteFile(
        shipped / "ServerData_tiles.json",
        R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run"}, {"Name": "Bend", "Type": "CrossRoad"}]})");
    WriteFile(shipped / "ServerData_segments.json",
              R"({"Version": 1, "Segments": [{"Name": "Road Run", "Tiles": ["Road", "Road"]}]})");
    const rig::TempFolder data;
    {
        LevelServer server{{.Data = data.Path(), .Shipped = shipped.Path()}};
        const ordered_json all = Editor{server}.LoadAll();
        EXPECT_EQ(all["t"].size(), 2u);
        EXPECT_EQ(all["t"]["Bend"], R"({"Name":"Bend","Type":"CrossRoad"})");
        EXPECT_EQ(all["s"]["Road Run"], R"({"Name":"Road Run","Tiles":["Road","Road"]})");
        EXPECT_EQ(Editor{server}.Outcome({{"_f", "level/delete"}, {"n", "Bend"}, {"t", "1"}}),
                  "success");
    }
    // With the shipped tiles now empty, Road can come only from the data folder, and the absence
    // of Bend shows that the deletion was saved.
    WriteFile(shipped / "ServerData_tiles.json", R"({"Version":1,"Tiles":[]})");
    LevelServer again{{.Data = data.Path(), .Shipped = shipped.Path()}};
    const ordered_json all = Editor{again}.LoadAll();
    EXPECT_EQ(all["t"].dump(), ordered_json({{"Road", R"({"Name":"Road","Type":"Run"})"}}).dump());
    EXPECT_EQ(all["s"].size(), 1u);
}

TEST(LevelWebService, RenamingATileRenamesItInItsOwnText) {
    LevelServer server;
    const Editor editor{server};
    ASSERT_EQ(editor.Add("Old", R"({"Name":"Old","Type":"Run","speed":2.5})", "1"), "success");
    ASSERT_EQ(editor.Outcome({{"_f", "level/rename"}, {"o", "Old"}, {"n", "New"}, {"t", "1"}}),
              "success");
    // Only the value of Name changes; Type and speed keep their places, and 2.5 stays 2.5.
    EXPECT_EQ(editor.LoadAll()["t"]["New"], R"({"Name":"New","Type":"Run","speed":2.5})");
}

// The location key stands between Name and Tiles, so a service that dropped or moved it would fail
// the text comparisons.
std::string Segment(std::string_view name, const std::vector<std::string>& tiles) {
    return ordered_json{{"Name", name}, {"location", "Anywhere"}, {"Tiles", tiles}}.dump();
}

std::string Function(const Editor& editor, std::string_view function, std::string_view kind,
                     httplib::Params fields) {
    fields.emplace("_f", std::string{function});
    fields.emplace("t", std::string{kind});
    return editor.Outcome(fields);
}

// Whatever the designer does, the segments the service holds name only tiles it holds.
TEST(LevelWebService, ItsSegmentsNeverNameATileItDoesNotHold) {
    LevelServer server;
    const Editor editor{server};
    for (const char* tile : {"Road", "Bend", "Pond"})
        ASSERT_EQ(editor.Add(tile, Tile(tile), "1"), "success");
    // Road stands twice in Loop, so a rename has to reach each occurrence, and Lane has nothing
    // but Pond, so deleting Pond empties it.
    ASSERT_EQ(editor.Add("Loop", Segment("Loop", {"Road", "Bend", "Road", "Pond"}), "0"),
              "success");
    ASSERT_EQ(editor.Add("Lane", Segment("Lane", {"Pond"}), "0"), "success");
    EXPECT_EQ(editor.Add("Lost", Segment("Lost", {"Road", "Cliff"}), "0"), "bad_input");
    EXPECT_EQ(editor.Add("Loop", Segment("Loop", {"Cliff"}), "0"), "bad_input");

    EXPECT_EQ(Function(editor, "level/rename", "1", {{"o", "Road"}, {"n", "Street"}}), "success");
    EXPECT_EQ(Function(editor, "level/delete", "1", {{"n", "Pond"}}), "success");
    const ordered_json all = editor.LoadAll();
    // Road, Bend, Road, Pond becomes Street, Bend, Street: the rename replaces in place and the
    // deletion drops the entry.
    EXPECT_EQ(all["s"]["Loop"], Segment("Loop", {"Street", "Bend", "Street"}));
    EXPECT_EQ(all["s"]["Lane"], Segment("Lane", {}));
    EXPECT_FALSE(all["s"].contains("Lost"));
    EXPECT_EQ(ReadFile(server.DataFolder() / "ServerData_segments.json"),
              R"({"Version":1,"Level":"default","Segments":[)" +
                  Segment("Loop", {"Street", "Bend", "Street"}) + "," + Segment("Lane", {}) + "]}");

    // A deletion the disk will not take leaves both documents as they were.
    const std::string tiles = ReadFile(server.DataFolder() / "ServerData_tiles.json");
    const std::string segments = ReadFile(server.DataFolder() / "ServerData_segments.json");
    // Without Bend the tiles document would be 54 characters and fit under the limit of 64, while
    // the segments document would not. One file could therefore be written and the other not, and
    // still both must stay as they were. With Bend renamed to Curve, neither fits.
    rig::LimitFileSize(64);
    // The calls under the limit use EXPECT, because a failed ASSERT would return from the test
    // with the limit still on for the process.
    EXPECT_EQ(Function(editor, "level/delete", "1", {{"n", "Bend"}}), "failed");
    EXPECT_EQ(Function(editor, "level/rename", "1", {{"o", "Bend"}, {"n", "Curve"}}), "failed");
    rig::LiftFileSizeLimit();
    EXPECT_EQ(ReadFile(server.DataFolder() / "ServerData_tiles.json"), tiles);
    EXPECT_EQ(ReadFile(server.DataFolder() / "ServerData_segments.json"), segments);
    EXPECT_EQ(editor.LoadAll()["s"]["Loop"], Segment("Loop", {"Street", "Bend", "Street"}));
}

TEST(LevelWebService, AChangeTheDiskWillNotTakeChangesNothing) {
    LevelServer server;
    const Editor editor{server};
    ASSERT_EQ(editor.Add("Small", Tile("Small"), "1"), "success");
    const std::string before = ReadFile(server.DataFolder() / "ServerData_tiles.json");
    const std::string big = ordered_json{{"Name", "Big"}, {"Pad", std::string(20000, 'x')}}.dump();
    {
        // The whole test process gets the limit; the server's threads write in it too.
        rig::LimitFileSize(4096);
        EXPECT_EQ(editor.Add("Big", big, "1"), "failed");
        rig::LiftFileSizeLimit();
    }
    EXPECT_EQ(ReadFile(server.DataFolder() / "ServerData_tiles.json"), before);
    EXPECT_EQ(editor.LoadAll()["t"].size(), 1u);
}

TEST(LevelWebService, TakesRecordsOfAMegabyte) {
    LevelServer server;
    const Editor editor{server};
    // The padding alone is 1 << 20 = 1,048,576 characters, sent within one form field, and has to
    // come back unchanged.
    const std::string huge =
        ordered_json{{"Name", "Huge"}, {"Obstacles", std::string(1 << 20, 'o')}}.dump();
    ASSERT_EQ(editor.Add("Huge", huge, "1"), "success");
    EXPECT_EQ(editor.LoadAll()["t"]["Huge"], huge);
}

}  // namespace
