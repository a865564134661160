/*
 * Answers web requests on the loopback interface with handlers registered by method and path. Each
 * request goes from the HTTP server to `Serve`, which looks up the handler, hands it a plain copy
 * of the request and turns its reply into a response. Handlers run on the server's threads while
 * the test runs on its own, so the route table is guarded by a mutex.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/WebRequest.h"

namespace rig {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// "a=1&b=2", decoded the way the server decodes forms, keeping the order that it loses.
Pairs SplitForm(std::string_view text) {
    Pairs pairs;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('&'));
        // For "a=1&b=2" the first piece is "a=1" and 4 characters go, its '&' included, leaving
        // "b=2". The last piece has no '&', and the minimum keeps the removal within the text.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        // A piece without '=' becomes a name with an empty value: for "flag" both cuts fall at 4,
        // the end of the piece.
        const auto equals = std::min(piece.find('='), piece.size());
        const auto decode = [](std::string_view part) {
            return httplib::detail::decode_url(std::string{part}, true);
        };
        pairs.emplace_back(decode(piece.substr(0, equals)),
                           decode(piece.substr(std::min(piece.size(), equals + 1))));
    }
    return pairs;
}

}  // namespace

std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
    const auto it = std::ranges::find_if(Headers, [name](const auto& header) {
        return platform::SameHeaderName(header.first, name);
    });
    if (it == Headers.end()) return std::nullopt;
    return it->second;
}

Pairs LoopbackServer::Request::Form() const { return SplitForm(Body); }

struct LoopbackServer::State {
    httplib::Server Server;
    std::thread Listener;
    int Port = -1;
    std::mutex Mutex;
    std::map<std::pair<std::string, std::string>, Handler> Routes;

    Handler Find(const std::string& method, const std::string& path) {
        const std::scoped_lock lock{Mutex};
        // HEAD is answered by the GET route. The handler is copied out, so it runs after the lock
        // is released and may itself call `Route`.
        const auto it = Routes.find({method == "HEAD" ? "GET" : method, path});
        return it == Routes.end() ? Handler{} : it->second;
    }

    void Serve(const httplib::Request& from, httplib::Response& to, std::string body) {
        const Handler handler = Find(from.method, from.path);
        if (!handler) {
            to.status = 404;
            to.set_content("Not Found", "text/plain");
            return;
        }
        const auto query = from.target.find('?');
        const Request request{
            .Method = from.method,
            .Path = from.path,
            .Query =
                query == std::string::npos ? Pairs{} : SplitForm(from.target.substr(query + 1)),
            .Headers = {from.headers.begin(), from.headers.end()},
            .Body = std::move(body),
        };
        const Reply reply = handler(request);
        to.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) to.set_header(name, value);
        if (!reply.CutOffAfter) {
            to.set_content(reply.Body, reply.ContentType);
            return;
        }
        // The full size is announced but fewer bytes are sent: with a body of 10 bytes and a cut
        // after 4, the first call writes 4 bytes and the next, at offset 4, returns false, so the
        // client sees a reply that breaks off.
        to.set_content_provider(
            reply.Body.size(), reply.ContentType,
            [body = reply.Body, sent = *reply.CutOffAfter](std::size_t offset, std::size_t length,
                                                           httplib::DataSink& sink) {
                if (offset >= sent) return false;  // the connection drops here
                sink.write(body.data() + offset, std::min(length, sent - offset));
                return true;
            });
    }
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const httplib::Server::Handler plain = [&state](const auto& from, auto& to) {
        state.Serve(from, to, from.body);
    };
    // Bodies are read through a content reader: the server refuses forms over 8 KB otherwise.
    const httplib::Server::HandlerWithContentReader reading =
        [&state](const auto& from, auto& to, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
            });
            state.Serve(from, to, std::move(body));
        };
    constexpr const char* kAnyPath = ".*";
    state.Server.Get(kAnyPath, plain).Post(kAnyPath, reading).Put(kAnyPath, reading);
    // One request per connection: the game's own web client lives for the whole process, and
    // stopping would otherwise wait out its idle connection.
    state.Server.set_keep_alive_max_count(1);

    state.Port = state.Server.bind_to_any_port(kLoopback);
    // No thread has started yet, so throwing here leaves nothing to stop or join.
    if (state.Port < 0) throw std::runtime_error("no free port on the loopback interface");
    state.Listener = std::thread{[&state] { state.Server.listen_after_bind(); }};
    // Stopping a server that has not begun to listen does nothing, and would leave it running.
    while (!state.Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // The listening thread uses the state by reference, so it has to end before the state goes;
    // destroying a thread that is still joinable would also end the program.
    m_State->Server.stop();
    m_State->Listener.join();
}

// A second handler for the same method and path replaces the first. Routes may change while the
// server runs; a request already looked up keeps its own copy.
void LoopbackServer::Route(std::string method, std::string path, Handler handler) {
    const std::scoped_lock lock{m_State->Mutex};
    m_State->Routes[{std::move(method), std::move(path)}] = std::move(handler);
}

int LoopbackServer::Port() const { return m_State->Port; }

// `path` is appended as it is, so it needs its own leading '/'.
std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kLoopback, m_State->Port, path);
}

}  // namespace rig
