/*
 * Runs the level service over HTTP on a thread of its own for as long as the object lives. The
 * constructor builds the state, adds the routes, binds a port and returns only once the server is
 * running, so the address can be used at once. The destructor stops the server and waits for its
 * thread.
 */
#include "support/LevelServer.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace rig {

struct LevelServer::State {
    server::LevelService Service;
    httplib::Server Server;
    std::thread Listener;
    int Port = -1;
    std::atomic<int> Calls = 0;

    State(server::LevelService::Folders folders, std::string token)
        : Service(std::move(folders), std::move(token)) {}
};

LevelServer::LevelServer(const Options& options)
    : m_Data(options.Data.empty() ? m_Temp.Path() : options.Data),
      m_Token(options.Token),
      m_State(std::make_unique<State>(
          server::LevelService::Folders{.Data = m_Data, .Shipped = options.Shipped},
          options.Token)) {
    State& state = *m_State;
    state.Service.AddRoutes(state.Server);
    // The logger runs on the server's threads while a test reads the count, which is why `Calls`
    // is atomic.
    state.Server.set_logger([&state](const auto&, const auto&) { ++state.Calls; });
    // One request per connection, so the server stops at once whatever the game's client does.
    state.Server.set_keep_alive_max_count(1);
    state.Port = state.Server.bind_to_any_port("127.0.0.1");
    if (state.Port < 0) throw std::runtime_error("no free port on the loopback interface");
    // Started only after the port check: throwing with the thread already running would destroy it
    // unjoined and end the program.
    state.Listener = std::thread{[&state] { state.Server.listen_after_bind(); }};
    while (!state.Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LevelServer::~LevelServer() {
    m_State->Server.stop();
    m_State->Listener.join();
}

std::string LevelServer::Address() const { return AddressWithToken(m_Token); }

std::string LevelServer::Host() const { return fmt::format("http://127.0.0.1:{}", m_State->Port); }

std::string LevelServer::AddressWithToken(std::string_view token) const {
    return fmt::format("{}{}?token={}", Host(), server::LevelService::kPath, token);
}

int LevelServer::Calls() const { return m_State->Calls; }

server::LevelService& LevelServer::Service() { return m_State->Service; }

}  // namespace rig
