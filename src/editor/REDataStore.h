#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tolvane::Network {
class ZQPHPRequest;
}

// The editor's client of the level web service, one for the process, made on first use: it
// downloads every tile and segment record, uploads a record that changed, and asks the service
// to rename or delete one. Each call returns at once; the work is a routine on a runner object
// kept across scene loads, so a request sent just before a trial run still ends. Replies arrive
// through the four notifications, on the main thread.
//
// Uploads, renamings and deletions reach the service one at a time, in the order they were
// asked for, so that a segment's upload never overtakes the upload of a tile it uses. Whatever
// the service does not take is reported through OnRefused, in words for the designer.
class REDataStore final {
public:
    // A component only for running the store's routines on.
    class AsyncRunner final : public engine::Component {
    public:
        // Made on first use, on an object "AsyncRunner" that outlives scene loads.
        static AsyncRunner& Runner();
    };

    // Where the service listens on its host, and where the service and the game find the token
    // they share.
    static constexpr const char* kApiPath = "/api";
    static constexpr const char* kTokenVariable = "SCAMPERLY_LEVEL_TOKEN";

    // The address of the service's API, its access token in the query ("...?token=..."); set by
    // the scene. Requests to an empty address fail like any unreachable one.
    static inline std::string ServiceAddress;
    // From the start of a download until its reply has been handed out.
    static inline bool IsDownloadingNewData = false;
    // Requests asked for and not yet answered, waiting ones included.
    static inline int RequestsInProgress = 0;

    static REDataStore& Instance();

    // Downloads every record: tiles first, so segments can find their tiles. A second call while
    // a download runs does nothing.
    void Load();
    // Uploads one record under its name; the service keeps the latest. `done` hears whether the
    // service took it and, when not, why.
    void Add(std::string name, const std::string& data, bool isTile,
             std::function<void(bool stored, const std::string& why)> done = {});
    void Rename(std::string sourceName, std::string newName, bool isTile);
    void Delete(std::string name, bool isTile);

    // (record name, record text), once for every downloaded record.
    engine::Event<const std::string&, const std::string&> OnTileLoad;
    engine::Event<const std::string&, const std::string&> OnSegmentLoad;
    // (name, isTile) once the service has deleted a record.
    engine::Event<const std::string&, bool> OnDeleteResponse;
    // (old name, new name, isTile) once the service has renamed a record.
    engine::Event<const std::string&, const std::string&, bool> OnRenameSuccess;
    // Once a download has ended: whether it did, and why not.
    engine::Event<bool, const std::string&> OnDownloaded;
    // A renaming or deletion the service did not carry out, or a download that failed, as a
    // sentence for the designer.
    engine::Event<const std::string&> OnRefused;

    // Whether a renaming or deletion of this record has been asked for and not yet answered:
    // an upload of it under this name now would bring back what is going.
    bool IsRetiring(std::string_view name, bool isTile) const;
    // Whether a record is being renamed to this name and the service has not yet answered.
    bool IsRenamingTo(std::string_view name, bool isTile) const;

    // Drops every handler of the notifications.
    void ClearNotifications();

    // Why a request came to nothing, in the designer's words: "no answer from the level service
    // (...)", "the service refused it", "the name is in use" and the like.
    static std::string WhyNot(Tolvane::Network::ZQPHPRequest& reply);

private:
    REDataStore() = default;

    struct Write {
        std::shared_ptr<Tolvane::Network::ZQPHPRequest> Request;
        std::function<void(Tolvane::Network::ZQPHPRequest&)> Then;
    };
    // Sends after every earlier write has its answer.
    void Enqueue(std::shared_ptr<Tolvane::Network::ZQPHPRequest> request,
                 std::function<void(Tolvane::Network::ZQPHPRequest&)> then);
    engine::Routine SendWrites();
    static void Answered(std::vector<std::pair<std::string, bool>>& pending,
                         const std::string& name, bool isTile);
    std::deque<Write> m_Writes;
    // (name, isTile) of every renaming and deletion not yet answered, an entry for each.
    std::vector<std::pair<std::string, bool>> m_Retiring;
    // (new name, isTile) of every renaming not yet answered.
    std::vector<std::pair<std::string, bool>> m_Arriving;
    // The runner that sends them; gone with the runner's object, when the next write starts
    // another.
    engine::Handle<AsyncRunner> m_Sender;

    engine::Routine AsyncLoad();
    // Hands one downloaded record to its handlers; a record they cannot take is skipped with a
    // warning, and the others still arrive.
    void Deliver(engine::Event<const std::string&, const std::string&>& notification,
                 const char* kind, const std::string& name, const std::string& text);
};
