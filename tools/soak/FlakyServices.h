#pragma once

#include <cstdint>
#include <string>

#include <sys/types.h>

namespace tools::soak {

// The game's feeds, their pictures and the consent region on a real HTTP server on 127.0.0.1, in
// a process of their own (so the soak's own process never has threads when it forks the game),
// failing a share of the requests the ways a poor connection does: errors, nothing, cut-off
// replies, garbage and slow answers. It ends with this object, or when the soak goes.
class FlakyServices final {
public:
    struct Settings {
        std::uint64_t Seed = 1;
        std::string Country = "GB";  // told in the house-advert feed's IP_COUNTRY header
        bool InConsentRegion = false;
    };

    explicit FlakyServices(const Settings& settings);
    ~FlakyServices();
    FlakyServices(const FlakyServices&) = delete;
    FlakyServices& operator=(const FlakyServices&) = delete;

    // "http://127.0.0.1:<port>", or empty when the server did not start.
    const std::string& Base() const { return m_Base; }

private:
    pid_t m_Id = -1;
    int m_KeepAlive = -1;  // the server ends when this pipe closes
    std::string m_Base;
};

}  // namespace tools::soak
