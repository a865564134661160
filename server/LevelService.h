#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/LevelDocument.h"

namespace httplib {
class Server;
}

namespace server {

// The level web service: the tiles and segments that the game's level editor works on, one record
// per tile and per segment, each kept as the record's JSON text. The editor speaks to it in form
// posts to /api?token=..., the function in "_f":
//
//   level/loadAll                  every record, tiles in "t" and segments in "s"
//   level/add     n, d, t          stores record d under name n (t: "1" tile, "0" segment)
//   level/rename  o, n, t          renames record o to n
//   level/delete  n, t             deletes record n
//
// and the reply says how it went in {"fR":{"m":...}}: success, bad_input, name_in_use,
// not_found or failed (the disk would not take it). A call that does not succeed changes
// nothing.
//
// The two documents always load in the game together: a segment naming a tile the service does
// not hold is refused (bad_input), and renaming or deleting a tile renames it in, or takes it
// out of, every segment that uses it. Every change is on the disk before the reply, as the two
// level documents in the data folder; the first start fills them from the shipped levels.
//
// A request without the service's token, or with another, is refused, and so is every request
// while the service has no token at all.
class LevelService final {
public:
    static constexpr const char* kTokenVariable = "SCAMPERLY_LEVEL_TOKEN";
    static constexpr const char* kPath = "/api";

    struct Folders {
        std::filesystem::path Data;     // where the service keeps its two documents
        std::filesystem::path Shipped;  // the game's level documents, read on the first start
    };

    using Form = std::multimap<std::string, std::string, std::less<>>;
    struct Answer {
        int Status = 200;
        std::string Body;
    };

    LevelService(Folders folders, std::string token);
    LevelService(const LevelService&) = delete;
    LevelService& operator=(const LevelService&) = delete;

    // Serves kPath on the server; the service must outlive it.
    void AddRoutes(httplib::Server& server);
    // One call, as the route makes it: the token of the query and the fields of the form.
    Answer Call(std::string_view token, const Form& form);

    // The token in SCAMPERLY_LEVEL_TOKEN, or empty.
    static std::string TokenFromEnvironment();

private:
    std::string Run(const Form& form);
    std::string LoadAll() const;
    std::string Add(const Form& form);
    std::string Rename(const Form& form);
    std::string Delete(const Form& form);
    LevelDocument Open(LevelDocument::Kind kind) const;
    LevelDocument& DocumentOf(std::string_view kind);
    bool Write(const LevelDocument& document) const;
    // Writes the document; on failure puts back what it held and answers failed.
    std::string Keep(LevelDocument& document, LevelDocument before);
    std::string KeepBoth(LevelDocument tilesBefore, LevelDocument segmentsBefore);

    Folders m_Folders;
    std::string m_Token;
    std::mutex m_Mutex;  // the server answers on several threads
    LevelDocument m_Tiles;
    LevelDocument m_Segments;
};

}  // namespace server
