/*
 * Loads level records from the service and sends it changes. Add, Rename and Delete each build a
 * request and queue it with a reply handler; a single SendWrites routine sends them in order, each
 * after the answer to the one before. Load runs in its own routine beside that queue. Results
 * reach listeners through the events, or the callback given to Add, and m_Retiring and m_Arriving
 * hold the names whose rename or delete is still unanswered.
 */
#include "editor/REDataStore.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/Tolvane/Network/ZQPHPRequest.h"
#include "core/ZQDebug.h"
#include "engine/core/GameObject.h"
#include "platform/Log.h"

using Tolvane::Network::ZQPHPRequest;
using Outcome = ZQPHPRequest::PHPResponseType;

namespace {

// The record kind as the service takes it.
const char* KindOf(bool isTile) { return isTile ? "1" : "0"; }

bool Succeeded(ZQPHPRequest& reply) {
    return !reply.DidErrorOccur() && reply.ResponseType == Outcome::success;
}

const char* KindName(bool isTile) { return isTile ? "tile" : "segment"; }

}  // namespace

// The transport error is tested first, because ResponseType counts only when an answer came. The
// phrases have no capital or full stop, as callers set them into sentences of their own.
std::string REDataStore::WhyNot(ZQPHPRequest& reply) {
    if (reply.DidErrorOccur())
        return reply.Error().empty()
                   ? "no answer from the level service"
                   : fmt::format("no answer from the level service ({})", reply.Error());
    switch (reply.ResponseType) {
        case Outcome::success:
            return "it went through";
        case Outcome::bad_input:
            return "the level service refused it";
        case Outcome::name_in_use:
            return "that name is already in use";
        case Outcome::not_found:
            return "the level service has no record of that name";
        case Outcome::failed:
            return "the level service could not store it";
        default:
            return "the level service's answer made no sense";
    }
}

namespace {

// Name and kind must both match, so a pending tile does not count as a segment of the same name.
bool Holds(const std::vector<std::pair<std::string, bool>>& pending, std::string_view name,
           bool isTile) {
    return std::ranges::any_of(
        pending, [&](const auto& entry) { return entry.first == name && entry.second == isTile; });
}

}  // namespace

bool REDataStore::IsRetiring(std::string_view name, bool isTile) const {
    return Holds(m_Retiring, name, isTile);
}

bool REDataStore::IsRenamingTo(std::string_view name, bool isTile) const {
    return Holds(m_Arriving, name, isTile);
}

void REDataStore::Answered(std::vector<std::pair<std::string, bool>>& pending,
                           const std::string& name, bool isTile) {
    // Removes a single entry: a name put in twice by two requests stays pending until both are
    // answered.
    const auto found = std::ranges::find(pending, std::pair{name, isTile});
    if (found != pending.end()) pending.erase(found);
}

void REDataStore::Enqueue(std::shared_ptr<ZQPHPRequest> request,
                          std::function<void(ZQPHPRequest&)> then) {
    ++RequestsInProgress;
    m_Writes.push_back({std::move(request), std::move(then)});
    // A set m_Sender means SendWrites is still looping and will reach the new write. It is set
    // before the routine starts, so the clearing at the end of SendWrites is not overwritten.
    if (m_Sender) return;
    m_Sender = &AsyncRunner::Runner();
    m_Sender->StartRoutine([this] { return SendWrites(); });
}

engine::Routine REDataStore::SendWrites() {
    while (!m_Writes.empty()) {
        // The write leaves the queue before the wait, so requests added meanwhile line up behind
        // it. The count drops before the handler runs, and a handler that queues another write is
        // served by this same loop.
        const Write write = m_Writes.front();
        m_Writes.pop_front();
        AWAIT(write.Request->PerformRequest(true));
        --RequestsInProgress;
        write.Then(*write.Request);
    }
    m_Sender = nullptr;
}

REDataStore::AsyncRunner& REDataStore::AsyncRunner::Runner() {
    static engine::Handle<AsyncRunner> runner;
    // The handle reads as empty once the runner is gone, and a new one is then made.
    // DontDestroyOnLoad keeps the routines' owner across scene loads.
    if (!runner) {
        engine::GameObject& object = engine::GameObject::Create("AsyncRunner");
        engine::GameObject::DontDestroyOnLoad(object);
        runner = &object.AddComponent<AsyncRunner>();
    }
    return *runner;
}

REDataStore& REDataStore::Instance() {
    static REDataStore store;
    return store;
}

// Queued writes still go out, and callbacks given to Add still run, since they are kept with the
// writes and not in the events.
void REDataStore::ClearNotifications() {
    OnTileLoad.Clear();
    OnSegmentLoad.Clear();
    OnDeleteResponse.Clear();
    OnRenameSuccess.Clear();
    OnDownloaded.Clear();
    OnRefused.Clear();
}

void REDataStore::Load() {
    ZQDebug::Log("Load");
    // A second call during a download is dropped, not queued.
    if (IsDownloadingNewData) return;
    AsyncRunner::Runner().StartRoutine([this] { return AsyncLoad(); });
}

engine::Routine REDataStore::AsyncLoad() {
    ZQDebug::Log("_Async_Load");
    IsDownloadingNewData = true;
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/loadAll");
    ++RequestsInProgress;
    AWAIT(request->PerformRequest(true));
    --RequestsInProgress;
    const bool downloaded = Succeeded(*request);
    if (downloaded) {
        const JsonNode reply = request->JSONData["fR"];
        for (const auto& [name, text] : reply["t"].Members())
            Deliver(OnTileLoad, "tile", name, text.Text());
        for (const auto& [name, text] : reply["s"].Members())
            Deliver(OnSegmentLoad, "segment", name, text.Text());
        Log::Info("SAVING");
    }
    // Cleared before the events, so a listener of OnDownloaded may call Load again.
    IsDownloadingNewData = false;
    const std::string why = downloaded ? std::string{} : WhyNot(*request);
    OnDownloaded.Invoke(downloaded, why);
    if (!downloaded) OnRefused.Invoke("The level did not download: " + why + ".");
}

void REDataStore::Deliver(engine::Event<const std::string&, const std::string&>& notification,
                          const char* kind, const std::string& name, const std::string& text) {
    // Caught for each record, so one that a listener cannot read does not stop the rest of the
    // download.
    try {
        notification.Invoke(name, text);
    } catch (const std::exception& error) {
        Log::Warning("REDataStore: the {} record \"{}\" was skipped: {}", kind, name, error.what());
    }
}

void REDataStore::Add(std::string name, const std::string& data, bool isTile,
                      std::function<void(bool stored, const std::string& why)> done) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/add");
    request->AddKeyValue("n", name);
    request->AddKeyValue("d", data);
    request->AddKeyValue("t", KindOf(isTile));
    Enqueue(std::move(request),
            [name = std::move(name), isTile, done = std::move(done)](ZQPHPRequest& reply) {
                const bool stored = Succeeded(reply);
                if (stored)
                    ZQDebug::Log(fmt::format("Successfully updated {}{}",
                                             isTile ? "tile: " : "segment: ", name));
                // A refusal goes to the callback alone; unlike Rename and Delete, Add does not
                // raise OnRefused.
                if (done) done(stored, stored ? std::string{} : WhyNot(reply));
            });
}

void REDataStore::Rename(std::string sourceName, std::string newName, bool isTile) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/rename");
    request->AddKeyValue("o", sourceName);
    request->AddKeyValue("n", newName);
    request->AddKeyValue("t", KindOf(isTile));
    // Recorded before Enqueue, while the names are not yet moved from, so IsRetiring and
    // IsRenamingTo hold from the moment of asking.
    m_Retiring.emplace_back(sourceName, isTile);
    m_Arriving.emplace_back(newName, isTile);
    Enqueue(std::move(request), [this, sourceName = std::move(sourceName),
                                 newName = std::move(newName), isTile](ZQPHPRequest& reply) {
        // Both names are freed before the events, so listeners asking about them no longer find
        // this rename pending.
        Answered(m_Retiring, sourceName, isTile);
        Answered(m_Arriving, newName, isTile);
        if (Succeeded(reply))
            OnRenameSuccess.Invoke(sourceName, newName, isTile);
        else
            OnRefused.Invoke(fmt::format("The {} \"{}\" was not renamed to \"{}\": {}.",
                                         KindName(isTile), sourceName, newName, WhyNot(reply)));
    });
}

void REDataStore::Delete(std::string name, bool isTile) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/delete");
    request->AddKeyValue("n", name);
    request->AddKeyValue("t", KindOf(isTile));
    m_Retiring.emplace_back(name, isTile);
    Enqueue(std::move(request), [this, name = std::move(name), isTile](ZQPHPRequest& reply) {
        // As in Rename, the mark goes whether or not the service agreed.
        Answered(m_Retiring, name, isTile);
        if (Succeeded(reply))
            OnDeleteResponse.Invoke(name, isTile);
        else
            OnRefused.Invoke(fmt::format("The {} \"{}\" was not deleted: {}.", KindName(isTile),
                                         name, WhyNot(reply)));
    });
}
