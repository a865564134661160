#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {

struct Settings {
    int Port = 0;  // 0: any free port
    std::filesystem::path Data;
    std::string Country = "GB";  // sent with the house-advert feed
    bool InArea = false;         // the consent region's answer
    // The level service's token; without one it refuses every request.
    std::string LevelToken;
};

// The game's services on the loopback: the house-advert feed and its pictures, the more-games
// feed, the consent region, the publisher's plain pages, and the level service that the level
// editor saves to, under /api, keeping its records in the data folder's "levels" folder. Only
// 127.0.0.1 is listened on.
class Services final {
public:
    explicit Services(Settings settings);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Binds the port; false when it is in use or cannot be had.
    bool Bind();
    int Port() const;
    std::string BaseAddress() const;
    // Serves until Stop, from another thread or a signal.
    void Listen();
    // Ends the serving. A stop that comes before the serving has begun waits for it to begin,
    // so a signal right after the start is never lost.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace server
