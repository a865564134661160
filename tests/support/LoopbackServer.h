#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rig {

using Pairs = std::vector<std::pair<std::string, std::string>>;  // in order

// A real HTTP server on 127.0.0.1, on a port of its own, for tests that talk to the web. It
// listens from construction to destruction; routes can be added at any time. Handlers run on the
// server's threads, so a test reads what a handler saw only after its reply has arrived.
//
// Each connection carries one request, so the server stops at once whatever its clients do.
class LoopbackServer final {
public:
    struct Request {
        std::string Method;  // "GET", "HEAD", "POST", "PUT"
        std::string Path;
        Pairs Query;  // decoded, in order
        Pairs Headers;
        std::string Body;

        std::optional<std::string> Header(std::string_view name) const;  // any case
        // The body read as a url-encoded form: decoded, in the order sent.
        Pairs Form() const;
    };

    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/plain";
        Pairs Headers;
        // Announces the whole body but sends only this many bytes of it, then drops the
        // connection: a reply cut off on the way.
        std::optional<std::size_t> CutOffAfter;
    };

    // A HEAD request is answered by the GET route of its path, without the body.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Unrouted paths answer 404.
    void Route(std::string method, std::string path, Handler handler);

    int Port() const;
    // "http://127.0.0.1:<port><path>".
    std::string Url(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace rig
