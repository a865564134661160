/*
 * Forks a child process that answers the game's ad, configuration and picture requests over
 * loopback HTTP and spoils some of the replies on purpose. The child registers its routes, then
 * sends its port through one pipe, and the parent builds the base URL from it. A second pipe
 * carries no data: the child serves until the parent's end closes, which the destructor does
 * before it reaps the child. Replies are built once at start-up, and each request passes a copy
 * through one shared, seeded random generator.
 */
#include "soak/FlakyServices.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Program.h"
#include "server/Catalogue.h"
#include "support/LoopbackServer.h"

namespace tools::soak {
namespace {

using rig::LoopbackServer;

// A poor connection: about one request in four goes wrong.
constexpr double kTroubleShare = 0.25;
// The longest a slow answer keeps the game waiting, in real time.
constexpr int kSlowestMilliseconds = 400;
constexpr std::array kPictureKinds{"small", "full", "tile"};

// The ways a reply goes wrong, each as likely as the others.
enum class Trouble { ServerError, NotFound, Empty, Garbage, CutOff, Half, Slow, Count };

class Weather final {
public:
    explicit Weather(std::uint64_t seed) : m_Random(seed) {}

    LoopbackServer::Reply Spoil(LoopbackServer::Reply reply) {
        const std::scoped_lock lock{m_Mutex};
        if (!std::bernoulli_distribution{kTroubleShare}(m_Random)) return reply;
        // Count is one past the last kind, so the draw runs from 0 to 6; a new kind must go before
        // it.
        const auto trouble =
            Trouble(std::uniform_int_distribution<int>{0, int(Trouble::Count) - 1}(m_Random));
        switch (trouble) {
            case Trouble::ServerError:
                return {.Status = 503, .Body = "busy"};
            case Trouble::NotFound:
                return {.Status = 404, .Body = "Not Found"};
            case Trouble::Empty:
                reply.Body.clear();
                return reply;
            case Trouble::Garbage:
                for (char& c : reply.Body) c = char(m_Random() & 0xff);
                return reply;
            case Trouble::CutOff:
                // The body stays whole here and only the cut-off point is set, 50 for 100 bytes,
                // while Half really shortens the body to 50.
                reply.CutOffAfter = reply.Body.size() / 2;
                return reply;
            case Trouble::Half:
                reply.Body.resize(reply.Body.size() / 2);
                return reply;
            case Trouble::Slow:
            case Trouble::Count:
                break;
        }
        const int wait = std::uniform_int_distribution<int>{0, kSlowestMilliseconds}(m_Random);
        std::this_thread::sleep_for(std::chrono::milliseconds{wait});
        return reply;
    }

private:
    std::mutex m_Mutex;  // the server answers on several threads
    // A seed fixes the sequence of draws, but which request gets which draw depends on the order
    // of arrival.
    std::mt19937_64 m_Random;
};

// The first folder that has the file wins; with none the result is empty, and the route still
// answers, with an empty body.
std::string ReadPicture(const std::string& name) {
    for (const auto& folder : platform::Program::ShippedDataFolders()) {
        std::ifstream file{folder / "Services" / "Pictures" / name, std::ios::binary};
        if (file) return {std::istreambuf_iterator<char>{file}, {}};
    }
    return {};
}

void Route(LoopbackServer& server, Weather& weather, const std::string& path,
           const LoopbackServer::Reply& reply) {
    // The reply is copied because callers pass temporaries; the weather is only referenced, so it
    // must outlive the handlers.
    server.Route("GET", path, [&weather, reply](const LoopbackServer::Request&) {
        return weather.Spoil(reply);
    });
}

// The server's process: serves until the soak closes the pipe, or goes.
[[noreturn]] void Serve(const FlakyServices::Settings& settings, int portOut, int keepAlive) {
    Weather weather{settings.Seed};
    LoopbackServer server;
    const std::string base = server.Url("");
    Route(server, weather, "/ads/true",
          {.Body = server::HouseAdFeed(base),
           .ContentType = "text/xml",
           .Headers = {{"IP_COUNTRY", settings.Country}}});
    Route(server, weather, "/ad/71.json",
          {.Body = server::MoreGamesFeed(base, "com.scamperly.runner"),
           .ContentType = "application/json"});
    Route(server, weather, "/getconfig/pubvendors",
          {.Body = server::RegionAnswer(settings.InConsentRegion),
           .ContentType = "application/json"});
    for (const server::Game& game : server::kGames)
        for (const char* kind : kPictureKinds) {
            const std::string name = fmt::format("{}_{}.png", game.Slug, kind);
            Route(server, weather, "/pictures/" + name,
                  {.Body = ReadPicture(name), .ContentType = "image/png"});
        }
    const int port = server.Port();
    // Sent after the last route is registered, so the parent can't ask for a path too early.
    if (write(portOut, &port, sizeof port) != sizeof port) std::_Exit(1);
    char ignored = 0;
    while (read(keepAlive, &ignored, 1) > 0) {
    }
    std::_Exit(0);
}

}  // namespace

FlakyServices::FlakyServices(const Settings& settings) {
    int port[2] = {-1, -1};
    int keepAlive[2] = {-1, -1};
    if (pipe(port) != 0 || pipe(keepAlive) != 0) return;
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    m_Id = fork();
    if (m_Id == 0) {
        close(port[0]);
        // The child's own copy of the write end would keep its read from ever seeing the pipe
        // close.
        close(keepAlive[1]);
        Serve(settings, port[1], keepAlive[0]);
    }
    // With this end closed, the read below returns if the child dies before sending its port.
    close(port[1]);
    close(keepAlive[0]);
    m_KeepAlive = keepAlive[1];
    int served = -1;
    if (m_Id > 0 && read(port[0], &served, sizeof served) == sizeof served)
        m_Base = fmt::format("http://127.0.0.1:{}", served);
    close(port[0]);
}

FlakyServices::~FlakyServices() {
    if (m_KeepAlive >= 0) close(m_KeepAlive);
    // Without a child there is nothing to reap, and waitpid with -1 would wait for any child of
    // this process.
    if (m_Id <= 0) return;
    int status = 0;
    waitpid(m_Id, &status, 0);
}

}  // namespace tools::soak
