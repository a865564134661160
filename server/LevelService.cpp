#include "server/LevelService.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/LevelDocument.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;
using Kind = LevelDocument::Kind;

constexpr int kRefused = 403;

std::string Outcome(std::string_view outcome) { return Json{{"fR", {{"m", outcome}}}}.dump(); }

const std::string kSuccess = Outcome("success");
const std::string kBadInput = Outcome("bad_input");
const std::string kNameInUse = Outcome("name_in_use");
const std::string kNotFound = Outcome("not_found");
const std::string kFailed = Outcome("failed");

const std::string* Field(const LevelService::Form& form, std::string_view key) {
    const auto found = form.find(key);
    return found == form.end() ? nullptr : &found->second;
}

bool IsKind(const std::string* kind) { return kind && (*kind == "1" || *kind == "0"); }

// The tile names of a segment record, as the game reads them.
std::vector<std::string> TileNamesOf(const Json& segment) {
    std::vector<std::string> names;
    if (!segment.is_object() || !segment.contains("Tiles") || !segment["Tiles"].is_array())
        return names;
    for (const Json& name : segment["Tiles"])
        names.push_back(name.is_string() ? name.get<std::string>() : name.dump());
    return names;
}

// Gives every segment that names the tile `from` the name `to` in its place, or, with no `to`,
// takes the tile out of it.
void ReplaceTileInSegments(LevelDocument& segments, std::string_view from, const std::string* to) {
    for (const LevelDocument::Record& record : segments.Records()) {
        Json segment = Json::parse(record.Text, nullptr, false);
        const std::vector<std::string> names = TileNamesOf(segment);
        if (std::ranges::find(names, from) == names.end()) continue;
        Json tiles = Json::array();
        for (const std::string& name : names) {
            if (name != from)
                tiles.push_back(name);
            else if (to)
                tiles.push_back(*to);
        }
        segment["Tiles"] = std::move(tiles);
        segments.Put(record.Name, segment.dump());
    }
}

// Compares every byte whatever the first difference, so the time a refusal takes tells nothing
// about how much of a guessed token was right.
bool SameToken(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size()) return false;
    unsigned difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) difference |= unsigned(given[i] ^ expected[i]);
    return difference == 0;
}

// "a=1&b=2" as the editor's form posts send it.
LevelService::Form ParseForm(std::string_view body) {
    LevelService::Form form;
    while (!body.empty()) {
        const std::string_view piece = body.substr(0, body.find('&'));
        body.remove_prefix(std::min(body.size(), piece.size() + 1));
        const std::size_t equals = std::min(piece.find('='), piece.size());
        form.emplace(httplib::detail::decode_url(std::string{piece.substr(0, equals)}, true),
                     httplib::detail::decode_url(
                         std::string{piece.substr(std::min(piece.size(), equals + 1))}, true));
    }
    return form;
}

}  // namespace

LevelService::LevelService(Folders folders, std::string token)
    : m_Folders(std::move(folders)),
      m_Token(std::move(token)),
      m_Tiles(Open(Kind::Tiles)),
      m_Segments(Open(Kind::Segments)) {}

// The service's own copy of a document; on the first start, the shipped levels' (or an empty
// one), written into the data folder at once so that from then on it is the service's alone.
LevelDocument LevelService::Open(Kind kind) const {
    const char* file = LevelDocument::FileName(kind);
    if (auto kept = LevelDocument::Read(kind, m_Folders.Data / file)) return std::move(*kept);
    LevelDocument document =
        LevelDocument::Read(kind, m_Folders.Shipped / file).value_or(LevelDocument{kind});
    Write(document);
    return document;
}

std::string LevelService::TokenFromEnvironment() {
    const char* token = std::getenv(kTokenVariable);
    return token ? token : "";
}

void LevelService::AddRoutes(httplib::Server& server) {
    // Records of a megabyte come as forms far over the 8 KB the server would otherwise take.
    server.Post(kPath, [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        const Answer answer = Call(request.get_param_value("token"), ParseForm(body));
        response.status = answer.Status;
        response.set_content(answer.Body, "application/json");
    });
}

LevelService::Answer LevelService::Call(std::string_view token, const Form& form) {
    if (m_Token.empty() || !SameToken(token, m_Token)) return {kRefused, kFailed};
    const std::scoped_lock lock{m_Mutex};
    return {.Body = Run(form)};
}

std::string LevelService::Run(const Form& form) {
    const std::string* function = Field(form, "_f");
    if (!function) return kBadInput;
    if (*function == "level/loadAll") return LoadAll();
    if (*function == "level/add") return Add(form);
    if (*function == "level/rename") return Rename(form);
    if (*function == "level/delete") return Delete(form);
    return kBadInput;
}

std::string LevelService::LoadAll() const {
    const auto records = [](const LevelDocument& document) {
        Json members = Json::object();
        for (const LevelDocument::Record& record : document.Records())
            members[record.Name] = record.Text;
        return members;
    };
    return Json{{"fR", {{"m", "success"}, {"t", records(m_Tiles)}, {"s", records(m_Segments)}}}}
        .dump();
}

LevelDocument& LevelService::DocumentOf(std::string_view kind) {
    return kind == "1" ? m_Tiles : m_Segments;
}

bool LevelService::Write(const LevelDocument& document) const {
    std::error_code ignored;
    std::filesystem::create_directories(m_Folders.Data, ignored);
    return document.Write(m_Folders.Data / LevelDocument::FileName(document.DocumentKind()));
}

std::string LevelService::Keep(LevelDocument& document, LevelDocument before) {
    if (Write(document)) return kSuccess;
    document = std::move(before);
    return kFailed;
}

// A record is a JSON object that carries its own name: the documents are read back by it.
std::string LevelService::Add(const Form& form) {
    const std::string* name = Field(form, "n");
    const std::string* data = Field(form, "d");
    const std::string* kind = Field(form, "t");
    if (!name || name->empty() || !data || !IsKind(kind)) return kBadInput;
    const Json record = Json::parse(*data, nullptr, false);
    if (!record.is_object() || !record.contains("Name") || record["Name"] != *name)
        return kBadInput;
    // A segment may only name tiles the service holds: the game will not load a level in which
    // one names a tile it does not have.
    if (*kind == "0")
        for (const std::string& tile : TileNamesOf(record))
            if (!m_Tiles.Find(tile)) return kBadInput;
    LevelDocument& document = DocumentOf(*kind);
    LevelDocument before = document;
    document.Put(*name, *data);
    return Keep(document, std::move(before));
}

std::string LevelService::Rename(const Form& form) {
    const std::string* from = Field(form, "o");
    const std::string* to = Field(form, "n");
    const std::string* kind = Field(form, "t");
    if (!from || !to || to->empty() || !IsKind(kind)) return kBadInput;
    LevelDocument& document = DocumentOf(*kind);
    LevelDocument::Record* record = document.Find(*from);
    if (!record) return kNotFound;
    if (document.Find(*to)) return kNameInUse;
    LevelDocument before = document;
    // The text carries the name too, and the document is read back by it.
    Json renamed = Json::parse(record->Text, nullptr, false);
    if (renamed.is_object()) renamed["Name"] = *to;
    record->Name = *to;
    record->Text = renamed.dump();
    if (*kind == "0") return Keep(document, std::move(before));
    // The segments that use the tile follow it to its new name.
    LevelDocument segmentsBefore = m_Segments;
    ReplaceTileInSegments(m_Segments, *from, to);
    return KeepBoth(std::move(before), std::move(segmentsBefore));
}

std::string LevelService::Delete(const Form& form) {
    const std::string* name = Field(form, "n");
    const std::string* kind = Field(form, "t");
    if (!name || !IsKind(kind)) return kBadInput;
    LevelDocument& document = DocumentOf(*kind);
    LevelDocument before = document;
    if (!document.Remove(*name)) return kNotFound;
    if (*kind == "0") return Keep(document, std::move(before));
    // A tile that goes leaves every segment that used it.
    LevelDocument segmentsBefore = m_Segments;
    ReplaceTileInSegments(m_Segments, *name, nullptr);
    return KeepBoth(std::move(before), std::move(segmentsBefore));
}

// After a change to the tiles that may have changed segments too: the segments go to the disk
// first, so that the documents there never name a tile that is gone; on any failure both are
// put back as they were.
std::string LevelService::KeepBoth(LevelDocument tilesBefore, LevelDocument segmentsBefore) {
    const bool segmentsChanged = m_Segments.Text() != segmentsBefore.Text();
    if ((!segmentsChanged || Write(m_Segments)) && Write(m_Tiles)) return kSuccess;
    m_Tiles = std::move(tilesBefore);
    m_Segments = std::move(segmentsBefore);
    if (segmentsChanged) Write(m_Segments);
    return kFailed;
}

}  // namespace server
