/*
 * Runs web transfers on one curl multi handle that moves only while Poll runs. Send wraps a
 * request in a Transfer, and Start either gives it a curl handle and a place in Running or, for an
 * address it refuses, puts it straight into Finished. curl's callbacks gather the reply in the
 * transfer's Incoming; Finish moves that into the request, and CallBackFinished marks it done and
 * calls its owner. So a WebRequest shows a status and body only once its transfer has ended.
 * Cookies live in one share handle, which ClearCookies empties.
 */
#include "platform/WebClient.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Log.h"

namespace platform {
namespace {

// As browsers do: further connections to one host would only queue at its door, and a small
// server gives each open connection a thread of its own.
constexpr long kMaxConnectionsPerHost = 6;
// A feed or a picture may move once or twice; more than this is a loop.
constexpr long kMaxRedirects = 5;
// 4xx and 5xx: the server refused the request or failed at it.
constexpr long kFirstErrorStatus = 400;
// Applied to the first address and to each redirect, so a reply cannot send a transfer on to
// another scheme such as file or ftp.
constexpr const char* kWebSchemes = "http,https";
constexpr const char* kUserAgent = "Scamperly/1.0";
// The game's own services run on this machine during development, where no proxy reaches them.
constexpr std::string_view kLoopbackHosts = "localhost,127.0.0.1,::1";

// Turns a clean-up function into a deleter type, so the handles below need no function pointer
// stored beside them. The call operator is a template because curl's handles differ in type.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

using EasyHandle = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>>;
using ShareHandle = std::unique_ptr<CURLSH, FreeWith<curl_share_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;
using UrlHandle = std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>>;

// What the callbacks gather while a transfer runs; handed to the request when it ends.
struct Incoming {
    std::string Body;
    WebFields Headers;
    std::string Reason;  // the words after the status code
    std::array<char, CURL_ERROR_SIZE> ErrorText{};
};

// The static local runs curl_global_init on the first call only, however many clients are made. It
// must precede other curl calls, which is why the constructor creates State after it and not in an
// initialiser list.
void InitialiseCurlOnce() {
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The player's own exceptions are kept; loopback is added to them.
std::string NoProxyList() {
    std::string list{kLoopbackHosts};
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* users = std::getenv(name);
        if (users == nullptr || *users == '\0') continue;
        if (std::string_view{users} == "*") return "*";  // curl takes "*" only on its own
        list = fmt::format("{},{}", list, users);
    }
    return list;
}

// curl may call this many times for one body. Returning less than was given would make it end the
// transfer with a write error.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<Incoming*>(target)->Body.append(data, size * count);
    return size * count;
}

// A status line starts a new reply (after a redirect, or a "100 Continue"), whose headers replace
// the earlier ones.
std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& incoming = *static_cast<Incoming*>(target);
    const std::string_view line = Trim({data, size * count});
    if (line.starts_with("HTTP/")) {
        incoming.Headers.clear();
        // Here code is 8 and reason 12, which leaves "Not Found". HTTP/2 has no reason words:
        // "HTTP/2 404" holds no second blank, so Reason becomes empty.
        const auto code = line.find(' ');  // "HTTP/1.1 404 Not Found"
        const auto reason = code == line.npos ? line.npos : line.find(' ', code + 1);
        incoming.Reason = reason == line.npos ? "" : Trim(line.substr(reason));
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        incoming.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

bool HasBody(WebMethod method) { return method == WebMethod::Post || method == WebMethod::Put; }

std::string_view ContentTypeOf(const WebRequestParams& params) {
    if (!params.ContentType.empty()) return params.ContentType;
    return params.Method == WebMethod::Post ? "application/x-www-form-urlencoded"
                                            : "application/octet-stream";
}

HeaderList RequestHeaders(const WebRequestParams& params) {
    HeaderList list;
    const auto add = [&list](const std::string& line) {
        if (curl_slist* head = curl_slist_append(list.get(), line.c_str())) {
            (void)list.release();  // the same list, or its first entry
            list.reset(head);
        }
    };
    if (HasBody(params.Method)) add(fmt::format("Content-Type: {}", ContentTypeOf(params)));
    // Unasked, curl first seeks leave to send a large body, and waits a second on servers that
    // never answer that.
    add("Expect:");
    for (const auto& [name, value] : params.Headers) {
        // A header "X-Test" without a value is passed as "X-Test;", since curl takes "X-Test:" as
        // an order to leave that header out.
        add(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));  // curl's forms
    }
    return list;
}

void SetSafety(CURL* easy, const std::string& noProxy) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    // Time-outs must not raise signals in a program that has its own handlers.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

void SetMethod(CURL* easy, const WebRequestParams& params) {
    switch (params.Method) {
        case WebMethod::Get:
            break;
        case WebMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case WebMethod::Put:
            // A PUT is a POST under another method name, so it falls through to send its body the
            // same way.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            [[fallthrough]];
        case WebMethod::Post:
            // With the size given, a body may contain zero bytes. curl keeps the pointer without
            // copying, so the body must stay put until the transfer ends; it does, in the request
            // that the Transfer holds.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(params.Body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, params.Body.data());
            break;
    }
}

// Gives curl pointers into incoming, which must not move while the handle is in use. It is part of
// a Transfer on the heap, whose address stays the same while its unique_ptr passes from Start to
// Running.
void SetReceivers(CURL* easy, Incoming& incoming) {
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &incoming);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &incoming);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, incoming.ErrorText.data());
}

// curl would send the cookies it holds beside the caller's own.
bool SetsOwnCookies(const WebRequestParams& params) {
    return std::ranges::any_of(
        params.Headers, [](const auto& header) { return SameHeaderName(header.first, "Cookie"); });
}

// A transport failure comes first, in curl's detailed words if it left any, else in its general
// ones for the code. A status below 400 gives an empty text, which WebRequest::Succeeded reads as
// success: a 304 succeeds and a 404 fails, though curl returns CURLE_OK for both.
std::string FailureText(CURLcode result, long status, const Incoming& incoming) {
    if (result != CURLE_OK) {
        return incoming.ErrorText[0] != '\0' ? incoming.ErrorText.data()
                                             : curl_easy_strerror(result);
    }
    if (status < kFirstErrorStatus) return {};
    return std::string{Trim(fmt::format("Server answered {} {}", status, incoming.Reason))};
}

// Empty when the address has no such part. curl allocates the text, so curl_free must release it;
// the returned string is a copy made before that.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, FreeWith<curl_free>> owner{text};
    return text;
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// One request on its way, owned by Running and then by Finished. Its share of the request keeps
// that alive after the caller drops its own, so the callback still has something to receive.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> Request;
    WebRequest::Completion Done;
    EasyHandle Easy;  // none once finished, and for a request refused before it started
    HeaderList RequestHeaders;
    Incoming In;
    std::string Error;  // given to the request together with its completion
};

// Members are destroyed from the last up: the transfers with their easy handles, then Multi, then
// Share. That order matters because curl will not free a share that a handle still uses.
struct WebClient::State {
    ShareHandle Share{curl_share_init()};  // the cookies, kept across transfers
    MultiHandle Multi{curl_multi_init()};
    std::string NoProxy = NoProxyList();
    std::vector<std::unique_ptr<Transfer>> Running;
    std::vector<std::unique_ptr<Transfer>> Finished;  // waiting to be called back
};

WebClient::WebClient() {
    InitialiseCurlOnce();
    m_State = std::make_unique<State>();
    curl_share_setopt(m_State->Share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_multi_setopt(m_State->Multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
}

WebClient::~WebClient() {
    // Handles leave the multi before State frees either. Cancel shows callers who still hold a
    // request that it is over, and changes nothing on one they cancelled themselves.
    for (const auto& transfer : m_State->Running) {
        curl_multi_remove_handle(m_State->Multi.get(), transfer->Easy.get());
        transfer->Request->Cancel();
    }
    for (const auto& transfer : m_State->Finished) transfer->Request->Cancel();
}

std::shared_ptr<WebRequest> WebClient::Send(WebRequestParams params, WebRequest::Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Request = std::make_shared<WebRequest>(WebRequest::Key{}, std::move(params));
    transfer->Done = std::move(done);
    // Taken before Start, which consumes the transfer. Even for a refused address the caller gets
    // a request that is not done yet; its error arrives with the next Poll.
    std::shared_ptr<WebRequest> request = transfer->Request;
    Start(std::move(transfer));
    return request;
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebRequest::Completion done) {
    return Send({.Method = WebMethod::Get, .Url = std::move(url)}, std::move(done));
}

std::shared_ptr<WebRequest> WebClient::Head(std::string url, WebRequest::Completion done) {
    return Send({.Method = WebMethod::Head, .Url = std::move(url)}, std::move(done));
}

std::shared_ptr<WebRequest> WebClient::PostForm(std::string url, const WebFields& fields,
                                                WebRequest::Completion done) {
    return Send({.Method = WebMethod::Post, .Url = std::move(url), .Body = FormEncode(fields)},
                std::move(done));
}

std::shared_ptr<WebRequest> WebClient::Put(std::string url, std::string body,
                                           WebRequest::Completion done) {
    return Send({.Method = WebMethod::Put, .Url = std::move(url), .Body = std::move(body)},
                std::move(done));
}

void WebClient::Start(std::unique_ptr<Transfer> transfer) {
    const WebRequestParams& params = transfer->Request->Params();
    // Also empty for an address that curl cannot parse. Such a transfer has no Easy handle, so it
    // must stay out of Running, where Poll and DropCancelled use one.
    if (WebHost(params.Url).empty()) {
        transfer->Error = fmt::format("Not an http or https address: \"{}\"", params.Url);
        m_State->Finished.push_back(std::move(transfer));
        return;
    }
    transfer->Easy.reset(curl_easy_init());
    transfer->RequestHeaders = RequestHeaders(params);
    CURL* easy = transfer->Easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, params.Url.c_str());
    SetSafety(easy, m_State->NoProxy);
    SetMethod(easy, params);
    SetReceivers(easy, transfer->In);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->RequestHeaders.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(params.ConnectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(params.Timeout.count()));
    if (!SetsOwnCookies(params)) {
        curl_easy_setopt(easy, CURLOPT_SHARE, m_State->Share.get());
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");  // switches cookies on, reading no file
    }
    curl_multi_add_handle(m_State->Multi.get(), easy);
    m_State->Running.push_back(std::move(transfer));
}

void WebClient::Poll() {
    DropCancelled();
    CURLM* multi = m_State->Multi.get();
    int running = 0;
    curl_multi_perform(multi, &running);
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto& transfers = m_State->Running;
        const auto it =
            std::ranges::find(transfers, message->easy_handle,
                              [](const auto& transfer) { return transfer->Easy.get(); });
        // The result goes by value, because Finish takes the handle off the multi and message is
        // not valid after that. The lookup has to come first, as Finish also clears Easy.
        Finish(**it, message->data.result);
        m_State->Finished.push_back(std::move(*it));
        transfers.erase(it);
    }
    for (const auto& transfer : m_State->Running) {
        curl_off_t length = -1;
        curl_easy_getinfo(transfer->Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer->Request->m_Expected = length;
        transfer->Request->m_Received = std::int64_t(transfer->In.Body.size());
    }
    CallBackFinished();
}

// Fills in the reply but does not mark the request done: the error waits in the transfer for
// CallBackFinished. The status has to be read before Easy is reset, and is 0 when no reply came.
void WebClient::Finish(Transfer& transfer, int result) {
    long status = 0;
    curl_easy_getinfo(transfer.Easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.Error = FailureText(CURLcode(result), status, transfer.In);
    WebRequest& request = *transfer.Request;
    request.m_Status = int(status);
    request.m_Headers = std::move(transfer.In.Headers);
    request.m_Body = std::move(transfer.In.Body);
    request.m_Received = std::int64_t(request.m_Body.size());
    curl_multi_remove_handle(m_State->Multi.get(), transfer.Easy.get());
    transfer.Easy.reset();  // its connection stays open in the client for the next transfer
}

void WebClient::DropCancelled() {
    // A request still in Running can be done only by being cancelled, since CallBackFinished marks
    // those that have already left it.
    std::erase_if(m_State->Running, [this](const auto& transfer) {
        if (!transfer->Request->IsDone()) return false;
        curl_multi_remove_handle(m_State->Multi.get(), transfer->Easy.get());
        return true;
    });
}

void WebClient::CallBackFinished() {
    // A callback may send requests of its own; a refused one is called back at the next Poll.
    const auto finished = std::exchange(m_State->Finished, {});
    for (const auto& transfer : finished) {
        WebRequest& request = *transfer->Request;
        if (request.IsDone()) continue;  // cancelled by an earlier callback
        request.m_Error = std::move(transfer->Error);
        // Set one request at a time, so that a callback can still cancel one later in the batch,
        // which the check above then skips.
        request.m_Done = true;
        if (!transfer->Done) continue;
        try {
            transfer->Done(request);
        } catch (const std::exception& error) {
            Log::Error("The callback of a web request to {} failed: {}", request.Url(),
                       error.what());
        }
    }
}

// A cancelled transfer stays in Running until the next Poll, so the sizes of the two lists would
// count too many.
std::size_t WebClient::PendingCount() const {
    const auto pending = [](const auto& transfer) { return !transfer->Request->IsDone(); };
    return std::size_t(std::ranges::count_if(m_State->Running, pending) +
                       std::ranges::count_if(m_State->Finished, pending));
}

void WebClient::ClearCookies() {
    // The cookies belong to the share, so a short-lived handle attached to it can clear them for
    // the whole client.
    const EasyHandle easy{curl_easy_init()};
    curl_easy_setopt(easy.get(), CURLOPT_SHARE, m_State->Share.get());
    curl_easy_setopt(easy.get(), CURLOPT_COOKIELIST, "ALL");
}

std::string QueryEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Where char is signed, a byte above 127 would print with a minus sign without the
            // cast. The UTF-8 bytes C3 A9 become "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

// Escapes more than QueryEscape: "a-b c" gives "a%2Db+c" here and "a-b%20c" there.
std::string FormEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string FormEncode(const WebFields& fields) {
    std::string form;
    for (const auto& [key, value] : fields) {
        // Each field adds at least '=', so form is empty only before the first one, even if its
        // key is empty. The pairs q, "a b" and n, "1" give "q=a+b&n=1".
        if (!form.empty()) form += '&';
        form += FormEscape(key) + '=' + FormEscape(value);
    }
    return form;
}

std::string WebHost(std::string_view url) {
    const UrlHandle parts{curl_url()};
    // Without flags curl refuses an address that lacks a scheme instead of guessing one, so a bare
    // host name gives nothing.
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string{url}.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    const std::string scheme = UrlPart(parts.get(), CURLUPART_SCHEME);  // curl gives lower case
    if (scheme != "http" && scheme != "https") return {};
    return UrlPart(parts.get(), CURLUPART_HOST);
}

}  // namespace platform
