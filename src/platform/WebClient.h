#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/WebRequest.h"

namespace platform {

// The game's way onto the web. Transfers move only when Poll() runs, which the engine calls once a
// frame: nothing here blocks and no thread of ours is started. Completion callbacks run inside
// Poll, one after another, in the order the transfers finished.
//
// Only http and https addresses are fetched (anything else fails with a clear error), certificates
// are always verified, and loopback hosts never go through a proxy. Cookies that servers set are
// kept in memory for the client's life and sent back.
//
// Destroying the client cancels what is still in flight, without calling back.
class WebClient final {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Send(WebRequestParams params, WebRequest::Completion done = {});

    std::shared_ptr<WebRequest> Get(std::string url, WebRequest::Completion done = {});
    // Only the status and headers come back (the size of a download, say).
    std::shared_ptr<WebRequest> Head(std::string url, WebRequest::Completion done = {});
    // A url-encoded form, its fields in the order given.
    std::shared_ptr<WebRequest> PostForm(std::string url, const WebFields& fields,
                                         WebRequest::Completion done = {});
    std::shared_ptr<WebRequest> Put(std::string url, std::string body,
                                    WebRequest::Completion done = {});

    // Moves every transfer on as far as it can without waiting, then calls back the finished ones.
    // A callback may send new requests; they start at the next Poll.
    void Poll();
    // Requests sent and not yet done.
    std::size_t PendingCount() const;

    void ClearCookies();

private:
    struct Transfer;
    struct State;

    void Start(std::unique_ptr<Transfer> transfer);
    void Finish(Transfer& transfer, int result);
    void DropCancelled();
    void CallBackFinished();

    std::unique_ptr<State> m_State;
};

// Form escaping: ASCII letters and digits stay, a space becomes '+', every other byte %XX.
std::string FormEscape(std::string_view text);
// A value that can stand in any part of an address: the unreserved characters (ASCII letters,
// digits, '-', '.', '_' and '~') stay, every other byte becomes %XX. Nothing in it can end the
// value, start another query member or leave the address.
std::string QueryEscape(std::string_view text);
// "key=value&key=value", both sides escaped, in the order given.
std::string FormEncode(const WebFields& fields);
// The host of an absolute http or https address; empty for anything else.
std::string WebHost(std::string_view url);

}  // namespace platform
