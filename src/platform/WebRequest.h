#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Name and value pairs in the order given: form fields, request headers, reply headers.
using WebFields = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { Get, Head, Post, Put };

// Header names are the same whatever their case.
bool SameHeaderName(std::string_view a, std::string_view b);

// A dead host is given up on quickly; a picture on a slow mobile line still has time to arrive.
constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

// Everything a request sends. The client's shorthands fill it in; fill it by hand for extra
// headers or other time-outs.
struct WebRequestParams {
    WebMethod Method = WebMethod::Get;
    std::string Url;
    std::string Body;         // sent by Post and Put only
    std::string ContentType;  // of the body; empty: a url-encoded form for Post, raw bytes for Put
    // An empty value sends the header with nothing after the colon. A request that sets its own
    // "Cookie" leaves the client's cookies out, both ways.
    WebFields Headers;
    std::chrono::milliseconds ConnectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds Timeout = kDefaultTimeout;  // the whole transfer, redirects included
};

// One transfer of the web client, shared between the client and whoever asked for it. The caller
// either polls IsDone() or gives the client a completion callback; either way a request changes
// only inside WebClient::Poll, on the thread that polls. Dropping every handle does not stop the
// transfer (its callback still runs); Cancel() does.
class WebRequest final {
    struct Key {
        explicit Key() = default;
    };

public:
    using Completion = std::function<void(const WebRequest&)>;

    // Only the client makes requests (the key is its own).
    WebRequest(Key, WebRequestParams params) : m_Params(std::move(params)) {}

    const WebRequestParams& Params() const { return m_Params; }
    const std::string& Url() const { return m_Params.Url; }

    // A reply or a failure has arrived, or the request was cancelled.
    bool IsDone() const { return m_Done; }
    bool Succeeded() const { return m_Done && m_Error.empty(); }
    // Why it failed: the transport's words, the server's status ("Server answered 404 Not Found")
    // or "Cancelled". Empty while in flight and after success.
    const std::string& Error() const { return m_Error; }

    // The reply's status code: 0 until a reply arrives, and when none did.
    int Status() const { return m_Status; }
    // The reply's headers as sent (after a redirect, those of the last reply).
    const WebFields& Headers() const { return m_Headers; }
    // The first reply header of that name, whatever its case; empty when there is none.
    std::optional<std::string_view> Header(std::string_view name) const;
    // The body, also after an error status (servers say there what went wrong).
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span{m_Body}); }
    std::string_view Text() const { return m_Body; }

    std::int64_t BytesReceived() const { return m_Received; }
    // Share of the body that has arrived, 0 to 1: 0 while its size is unknown, 1 after success.
    float Progress() const;

    // Stops the transfer; the request is done at once with the error "Cancelled", and its
    // callback never runs. Does nothing to a request that is already done.
    void Cancel();

private:
    friend class WebClient;

    WebRequestParams m_Params;
    bool m_Done = false;
    std::string m_Error;
    int m_Status = 0;
    WebFields m_Headers;
    std::string m_Body;
    std::int64_t m_Received = 0;
    std::int64_t m_Expected = -1;  // the announced length, -1 when the server gave none
};

}  // namespace platform
