#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/LevelService.h"
#include "support/TempFolder.h"

namespace rig {

// The real level service on a real HTTP server on 127.0.0.1, on a port of its own, keeping its
// records in a temporary folder (or one the test names, to restart it on the same records).
class LevelServer final {
public:
    static constexpr const char* kToken = "TestTokenTestTokenTestTokenTestT";

    struct Options {
        std::filesystem::path Data;     // empty: a temporary folder of its own
        std::filesystem::path Shipped;  // empty: no shipped levels
        std::string Token = kToken;
    };

    LevelServer() : LevelServer(Options{}) {}
    explicit LevelServer(const Options& options);
    ~LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    // "http://127.0.0.1:<port>", as the game's settings name the service's host.
    std::string Host() const;
    // The API's address with the token, as the game is given it.
    std::string Address() const;
    std::string AddressWithToken(std::string_view token) const;
    const std::filesystem::path& DataFolder() const { return m_Data; }
    // Requests that reached the API so far.
    int Calls() const;
    server::LevelService& Service();

private:
    struct State;
    TempFolder m_Temp;
    std::filesystem::path m_Data;
    std::string m_Token;
    std::unique_ptr<State> m_State;
};

}  // namespace rig
