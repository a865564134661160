/*
 * Drives a WebClient against an HTTP server on loopback and checks what each request reports when
 * it ends. A typical test installs a route on the fixture's server, sends through the fixture's
 * client and calls Poll until the request is done, because outcomes are delivered there. It then
 * reads the request for the client's side and, where a handler stored one, the received request
 * for the server's side. Handlers hold references to test locals, so what they stored is read only
 * after the reply is in. The two escaping tests at the end need neither server nor client.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Image.h"
#include "platform/WebClient.h"
#include "support/LoopbackServer.h"

using platform::WebClient;
using platform::WebRequest;
using platform::WebRequestParams;
using rig::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::Pair;

namespace {

using Reply = LoopbackServer::Reply;
using Seen = LoopbackServer::Request;
using Requests = std::vector<std::shared_ptr<WebRequest>>;
using namespace std::chrono_literals;

// Far beyond any loopback reply: only a transfer that hangs gets here.
constexpr auto kGiveUp = 20s;
// Longer than the short time-outs below, short enough not to hold up the server's shutdown.
constexpr auto kSlowReply = 600ms;

class WebClientTest : public testing::Test {
protected:
    // The time-out, cancel and destroy tests need a reply that is still outstanding when they act,
    // so the fixture offers one to all of them.
    WebClientTest() {
        m_Server.Route("GET", "/slow", [](const Seen&) {
            std::this_thread::sleep_for(kSlowReply);
            return Reply{.Body = "late"};
        });
    }

    // Polls as the engine's frames do, until every request is done.
    bool PollUntilDone(const Requests& requests) {
        // A steady clock keeps the limit true even if the system time is changed during a run.
        const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
        const auto allDone = [&] {
            return std::ranges::all_of(requests, [](const auto& r) { return r->IsDone(); });
        };
        while (!allDone() && std::chrono::steady_clock::now() < deadline) {
            m_Client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // Asked again rather than assumed, so running into the deadline returns false. An empty
        // list counts as done at once.
        return allDone();
    }

    // Keeps polling for the whole span whatever happens, for tests that must show that nothing
    // more arrives.
    void PollFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            m_Client.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Records what one route was sent.
    void Record(const std::string& method, const std::string& path, Seen& seen) {
        // The handler writes through a reference, so `seen` must outlive every request to this
        // route. Each request overwrites the one before.
        m_Server.Route(method, path, [&seen](const Seen& request) {
            seen = request;
            return Reply{.Body = "{}"};
        });
    }

    LoopbackServer m_Server;
    WebClient m_Client;  // declared after the server, so it closes its connections first
};

TEST_F(WebClientTest, GetBringsBackTextStatusAndHeaders) {
    m_Server.Route("GET", "/feed", [](const Seen&) {
        return Reply{
            .Body = "<ads/>", .ContentType = "text/xml", .Headers = {{"IP_COUNTRY", "DE"}}};
    });
    const auto request = m_Client.Get(m_Server.Url("/feed"));
    // Even a reply that is ready at once must not show before the first Poll.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(PollUntilDone({request}));

    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "<ads/>");
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_THAT(request->Headers(), testing::Contains(Pair("IP_COUNTRY", "DE")));
    // The route sent IP_COUNTRY and the lookup asks in lower case: names match whatever their
    // case, while Headers() above keeps the name as sent.
    EXPECT_THAT(request->Header("ip_country"), Optional(std::string_view{"DE"}));
    EXPECT_THAT(request->Header("CONTENT-TYPE"), Optional(std::string_view{"text/xml"}));
    // An absent header is nullopt, which callers can tell from one that is present but empty.
    EXPECT_EQ(request->Header("X-Missing"), std::nullopt);
}

TEST_F(WebClientTest, RequestHeadersArriveAsGiven) {
    // This reply gives the client a cookie to hold. Without it the empty Cookie header further
    // down would have nothing to suppress, and the check would prove nothing.
    m_Server.Route("GET", "/hello", [](const Seen&) {
        return Reply{.Headers = {{"Set-Cookie", "session=abc; Path=/"}}};
    });
    Seen seen;
    Record("GET", "/geo", seen);
    const auto hello = m_Client.Get(m_Server.Url("/hello"));
    ASSERT_TRUE(PollUntilDone({hello}));
    // An empty Cookie header is how a request goes out without the cookies the client holds.
    const auto request = m_Client.Send({
        .Url = m_Server.Url("/geo?api-key=k%201"),
        .Headers = {{"Cookie", ""}, {"X-Client", "pony"}},
    });
    ASSERT_TRUE(PollUntilDone({request}));

    // A Cookie header that is missing and one that is empty both pass; only a held cookie getting
    // through fails.
    EXPECT_EQ(seen.Header("cookie").value_or(""), "");
    EXPECT_THAT(seen.Header("x-client"), Optional(std::string{"pony"}));
    // The address was already escaped and must go out unchanged. Escaping it again would send
    // k%25201, which the server would read as "k%201" instead of "k 1".
    EXPECT_THAT(seen.Query, ElementsAre(Pair("api-key", "k 1")));
}

TEST_F(WebClientTest, FormFieldsArriveIntactAndInOrder) {
    // The values hold what form encoding can damage: its own separators & and =, a plus that could
    // turn into a space, multi-byte UTF-8, an empty value and a name that is only a space. "zz"
    // stands before "aa" so that sorting by name would show, and the long text ends in separators
    // so that a cut-off tail would too.
    const std::vector<platform::WebFields> forms{
        {{"_f", "level/rename"}, {"o", "old & new = 1+1"}, {"n", "Pöny lévél €🐴"}, {"t", "1"}},
        {{"zz", "sent first"}, {"aa", ""}, {"%", "100%"}, {" ", "\n\"'<>?/#"}},
        // a level's JSON text: well past the server's limit for forms read in one go
        {{"_f", "level/add"}, {"d", std::string(20'000, 'x') + "&=+ é"}, {"t", "0"}},
    };
    Seen seen;
    Record("POST", "/level", seen);
    for (const auto& fields : forms) {
        const auto request = m_Client.PostForm(m_Server.Url("/level"), fields);
        // All forms go to one route and share `seen`, so each must finish before the next is sent.
        ASSERT_TRUE(PollUntilDone({request}));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(seen.Form(), fields);
        EXPECT_THAT(seen.Header("Content-Type"),
                    Optional(std::string{"application/x-www-form-urlencoded"}));
    }
}

TEST_F(WebClientTest, PutDeliversEveryByte) {
    std::string body;
    // Runs through all 256 byte values, starting with zero, so code that took the body for a C
    // string would send nothing, and any line-end conversion would show.
    for (int i = 0; i < 100'000; ++i) body += char(i % 256);
    Seen seen;
    Record("PUT", "/upload", seen);
    const auto request = m_Client.Put(m_Server.Url("/upload"), body);
    ASSERT_TRUE(PollUntilDone({request}));

    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(seen.Method, "PUT");
    EXPECT_TRUE(seen.Body == body);  // not EXPECT_EQ: a mismatch would print 100 KB
    EXPECT_THAT(seen.Header("Content-Type"), Optional(std::string{"application/octet-stream"}));
}

TEST_F(WebClientTest, HeadTellsTheSizeWithoutTheBody) {
    Seen seen;
    // Registered for GET, yet it also answers HEAD; the stored method proves which one the client
    // really sent.
    m_Server.Route("GET", "/asset", [&seen](const Seen& request) {
        seen = request;
        return Reply{.Body = std::string(1536, 'x')};
    });
    const auto request = m_Client.Head(m_Server.Url("/asset"));
    ASSERT_TRUE(PollUntilDone({request}));

    EXPECT_EQ(seen.Method, "HEAD");
    EXPECT_EQ(request->Status(), 200);
    // The length is that of the body a GET would bring, 1536 bytes, although none of it is
    // delivered.
    EXPECT_THAT(request->Header("Content-Length"), Optional(std::string_view{"1536"}));
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebClientTest, FailuresSayWhatWentWrong) {
    m_Server.Route("GET", "/broken",
                   [](const Seen&) { return Reply{.Status = 500, .Body = "database down"}; });
    // The server lives only inside the lambda, so by the time its address is used nothing listens
    // there and connecting fails.
    const std::string closedPort = [] {
        const LoopbackServer gone;
        return gone.Url("/");
    }();
    // Status 0 means that no HTTP answer came at all. Error need only be contained in the message,
    // which leaves room for the rest of its wording, but Body must match exactly.
    struct Case {
        WebRequestParams Params;
        int Status;
        std::string Error;
        std::string Body;
    };
    const std::vector<Case> cases{
        {{.Url = m_Server.Url("/missing")}, 404, "Server answered 404 Not Found", "Not Found"},
        {{.Url = m_Server.Url("/broken")},
         500,
         "Server answered 500 Internal Server Error",
         "database down"},
        {{.Url = closedPort}, 0, "connect", ""},
        {{.Url = m_Server.Url("/slow"), .Timeout = 100ms}, 0, "timed out", ""},
    };
    // All cases are in flight together, and requests[i] belongs to cases[i], so both lists must
    // keep the same order.
    Requests requests;
    for (const Case& c : cases) requests.push_back(m_Client.Send(c.Params));
    ASSERT_TRUE(PollUntilDone(requests));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Params.Url);
        EXPECT_FALSE(requests[i]->Succeeded());
        EXPECT_EQ(requests[i]->Status(), cases[i].Status);
        EXPECT_THAT(requests[i]->Error(), HasSubstr(cases[i].Error));
        EXPECT_EQ(requests[i]->Text(), cases[i].Body);
    }
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreFetched) {
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/", "FILE:///etc/passwd",
                                  "gopher://127.0.0.1/", "127.0.0.1/no-scheme", "", "http://"}) {
        SCOPED_TRACE(url);
        int callbacks = 0;
        const auto request = m_Client.Get(url, [&](const WebRequest&) { ++callbacks; });
        EXPECT_FALSE(request->IsDone());  // like every outcome, it arrives in Poll
        // One Poll is enough, as a refused address has no transfer to wait for.
        m_Client.Poll();
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(request->IsDone());
        EXPECT_THAT(request->Error(), HasSubstr("Not an http or https address"));
    }
}

TEST_F(WebClientTest, CancelledRequestNeverCallsBack) {
    bool calledBack = false;
    const auto request =
        m_Client.Get(m_Server.Url("/slow"), [&](const WebRequest&) { calledBack = true; });
    // Gives the client a turn with the request, so that Cancel meets one already under way rather
    // than one just queued.
    m_Client.Poll();
    request->Cancel();
    // Cancel takes effect at once: the request is done and no longer pending without another Poll.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Cancelled");
    EXPECT_EQ(m_Client.PendingCount(), 0u);

    // 800 ms in all, well past the 600 ms reply, so a late answer has every chance to call back or
    // replace the error.
    PollFor(kSlowReply + 200ms);
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(request->Error(), "Cancelled");
}

TEST_F(WebClientTest, DestroyingTheClientCancelsWithoutCallingBack) {
    bool calledBack = false;
    // Declared outside the block because the request must stay readable after its client is gone.
    std::shared_ptr<WebRequest> request;
    {
        WebClient client;
        request = client.Get(m_Server.Url("/slow"), [&](const WebRequest&) { calledBack = true; });
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Cancelled");
    EXPECT_FALSE(calledBack);
}

TEST_F(WebClientTest, LargeBodyArrivesWholeWithProgress) {
    std::string body(16 << 20, '\0');
    // The pattern repeats every 251 bytes, which fits no power-of-two buffer size: byte 0 is 0 but
    // byte 4096 is 58. A block lost, doubled or swapped therefore shows in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = char(i * 7 % 251);
    m_Server.Route("GET", "/big", [&body](const Seen&) {
        return Reply{.Body = body, .ContentType = "application/octet-stream"};
    });
    const auto request = m_Client.Get(m_Server.Url("/big"));
    std::vector<float> progress;
    const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
    // Polls without sleeping and samples after each turn, to catch the values between start and
    // end that PollUntilDone would pass over.
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        m_Client.Poll();
        progress.push_back(request->Progress());
    }
    ASSERT_TRUE(request->Succeeded()) << request->Error();

    EXPECT_EQ(request->BytesReceived(), std::int64_t(body.size()));
    EXPECT_TRUE(request->Text() == body);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress that jumped straight from 0 to 1 would be sorted too, so at least one value
    // strictly between is required.
    EXPECT_TRUE(std::ranges::any_of(progress, [](float p) { return p > 0 && p < 1; }));
}

TEST_F(WebClientTest, ManyConcurrentRequestsFinishThroughPollAlone) {
    constexpr int kCount = 100;
    m_Server.Route("GET", "/echo",
                   [](const Seen& request) { return Reply{.Body = request.Query.at(0).second}; });
    int wrong = 0;
    int offThread = 0;
    Requests requests;
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(
            m_Client.Get(m_Server.Url("/echo?n=" + std::to_string(i)),
                         [&, i, thread = std::this_thread::get_id()](const WebRequest& done) {
                             wrong += done.Text() != std::to_string(i);
                             offThread += std::this_thread::get_id() != thread;
                         }));
    }
    // Nothing has been polled yet, so all 100 must still be pending.
    EXPECT_EQ(m_Client.PendingCount(), std::size_t(kCount));
    ASSERT_TRUE(PollUntilDone(requests));

    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(offThread, 0);
    EXPECT_EQ(m_Client.PendingCount(), 0u);
}

TEST_F(WebClientTest, CallbackCanSendTheNextRequest) {
    m_Server.Route("GET", "/echo",
                   [](const Seen& request) { return Reply{.Body = request.Query.at(0).second}; });
    std::vector<std::string> answers;
    // The lambda calls itself through `fetch`, captured by reference, so `fetch` and `answers`
    // must outlive the whole chain. `n` is copied, since the parameter is gone when the reply
    // comes.
    std::function<void(int)> fetch = [&](int n) {
        // The returned request is dropped here, so the client itself has to keep it alive until
        // its callback has run.
        m_Client.Get(m_Server.Url("/echo?n=" + std::to_string(n)), [&, n](const WebRequest& done) {
            answers.emplace_back(done.Text());
            if (n < 3) fetch(n + 1);
        });
    };
    fetch(1);
    // PollUntilDone cannot serve, as the second and third requests do not exist yet; the answers
    // are counted instead.
    const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
    while (answers.size() < 3 && std::chrono::steady_clock::now() < deadline) m_Client.Poll();

    EXPECT_THAT(answers, ElementsAre("1", "2", "3"));
}

TEST_F(WebClientTest, CookiesReturnUntilCleared) {
    m_Server.Route("GET", "/hello", [](const Seen&) {
        return Reply{.Headers = {{"Set-Cookie", "session=abc; Path=/"}}};
    });
    m_Server.Route("GET", "/who", [](const Seen& request) {
        return Reply{.Body = request.Header("Cookie").value_or("nobody")};
    });
    const auto ask = [&](const std::string& path) {
        const auto request = m_Client.Get(m_Server.Url(path));
        EXPECT_TRUE(PollUntilDone({request}));
        // Copied into a string because the request, and the text it holds, may go when this lambda
        // returns.
        return std::string{request->Text()};
    };
    ask("/hello");
    // Only the name and value come back; the Path attribute is for the client and is not sent.
    EXPECT_EQ(ask("/who"), "session=abc");
    m_Client.ClearCookies();
    EXPECT_EQ(ask("/who"), "nobody");
}

TEST_F(WebClientTest, DownloadedPictureDecodes) {
    platform::Image picture{32, 24};
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) picture.Pixels()[i] = i % 256;
    const std::vector<std::byte> png = picture.EncodePng();
    // The body is built from pointer and length because PNG data contains zero bytes.
    m_Server.Route("GET", "/ad.png", [&png](const Seen&) {
        return Reply{.Body = {reinterpret_cast<const char*>(png.data()), png.size()},
                     .ContentType = "image/png"};
    });
    const auto request = m_Client.Get(m_Server.Url("/ad.png"));
    ASSERT_TRUE(PollUntilDone({request}));

    const auto decoded = platform::Image::Decode(request->Bytes());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 32);
    // PNG is lossless, so the pixels must match exactly, not nearly.
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST(FormEscape, KeepsLettersAndDigitsAndEscapesTheRest) {
    // Only ASCII letters and digits stay. A space becomes +, so a real plus has to become %2B, and
    // each UTF-8 byte is escaped by itself: é gives two escapes and € three.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Level07", "Level07"},       {"my level", "my+level"},  {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"-._~%", "%2D%2E%5F%7E%25"}, {"é€", "%C3%A9%E2%82%AC"}, {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(platform::FormEscape(text), escaped);
}

TEST(QueryEscape, KeepsTheUnreservedCharactersAndEscapesEverythingThatCouldEndTheValue) {
    // Unlike FormEscape, this keeps - . _ and ~ and writes a space as %20, not +.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"com.example.pony", "com.example.pony"},
        {"a&b=c#d?e", "a%26b%3Dc%23d%3Fe"},
        {"-._~ /%", "-._~%20%2F%25"},
        {"é", "%C3%A9"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(platform::QueryEscape(text), escaped);
}

}  // namespace
