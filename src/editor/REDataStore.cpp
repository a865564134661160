#include "editor/REDataStore.h"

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

// Sends the request from the runner and calls `then` with it once the reply has been read.
void Perform(std::shared_ptr<ZQPHPRequest> request, std::function<void(ZQPHPRequest&)> then) {
    REDataStore::AsyncRunner::Runner().StartRoutine(
        [request = std::move(request), then = std::move(then)]() -> engine::Routine {
            ++REDataStore::RequestsInProgress;
            AWAIT(request->PerformRequest(true));
            --REDataStore::RequestsInProgress;
            then(*request);
        });
}

}  // namespace

REDataStore::AsyncRunner& REDataStore::AsyncRunner::Runner() {
    static engine::Handle<AsyncRunner> runner;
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

void REDataStore::ClearNotifications() {
    OnTileLoad.Clear();
    OnSegmentLoad.Clear();
    OnDeleteResponse.Clear();
    OnRenameSuccess.Clear();
}

void REDataStore::Load() {
    ZQDebug::Log("Load");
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
    if (!request->DidErrorOccur() && request->ResponseType == Outcome::success) {
        const JsonNode reply = request->JSONData["fR"];
        for (const auto& [name, text] : reply["t"].Members())
            Deliver(OnTileLoad, "tile", name, text.Text());
        for (const auto& [name, text] : reply["s"].Members())
            Deliver(OnSegmentLoad, "segment", name, text.Text());
        Log::Info("SAVING");
    }
    IsDownloadingNewData = false;
}

void REDataStore::Deliver(engine::Event<const std::string&, const std::string&>& notification,
                          const char* kind, const std::string& name, const std::string& text) {
    try {
        notification.Invoke(name, text);
    } catch (const std::exception& error) {
        Log::Warning("REDataStore: the {} record \"{}\" was skipped: {}", kind, name, error.what());
    }
}

void REDataStore::Add(std::string name, const std::string& data, bool isTile,
                      std::function<void(bool stored)> done) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/add");
    request->AddKeyValue("n", name);
    request->AddKeyValue("d", data);
    request->AddKeyValue("t", KindOf(isTile));
    Perform(std::move(request), [name = std::move(name), isTile,
                                 done = std::move(done)](ZQPHPRequest& reply) {
        const bool stored = !reply.DidErrorOccur() && reply.ResponseType == Outcome::success;
        if (stored)
            ZQDebug::Log(
                fmt::format("Successfully updated {}{}", isTile ? "tile: " : "segment: ", name));
        if (done) done(stored);
    });
}

void REDataStore::Rename(std::string sourceName, std::string newName, bool isTile) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/rename");
    request->AddKeyValue("o", sourceName);
    request->AddKeyValue("n", newName);
    request->AddKeyValue("t", KindOf(isTile));
    Perform(std::move(request), [this, sourceName = std::move(sourceName),
                                 newName = std::move(newName), isTile](ZQPHPRequest& reply) {
        if (!reply.DidErrorOccur() && reply.ResponseType == Outcome::success)
            OnRenameSuccess.Invoke(sourceName, newName, isTile);
    });
}

void REDataStore::Delete(std::string name, bool isTile) {
    auto request = std::make_shared<ZQPHPRequest>(ServiceAddress, "level/delete");
    request->AddKeyValue("n", name);
    request->AddKeyValue("t", KindOf(isTile));
    Perform(std::move(request), [this, name = std::move(name), isTile](ZQPHPRequest& reply) {
        if (!reply.DidErrorOccur() && reply.ResponseType == Outcome::success)
            OnDeleteResponse.Invoke(name, isTile);
    });
}
