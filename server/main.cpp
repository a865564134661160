// scamperly-services --port N --data DIR [--country XX] [--eea] [--keys FILE]
//
// The game's services on this machine, on 127.0.0.1 only: the house-advert feed under /ads (with
// the player's country in its IP_COUNTRY header), the more-games feed /ad/71.json, the pictures
// of a few invented games, the consent region /getconfig/pubvendors, and the publisher's terms,
// privacy, store and social pages, and the level service under /api for the level editor, which
// takes its token from SCAMPERLY_LEVEL_TOKEN. DIR keeps what the services store. With --keys, the
// game's settings for these services are written to FILE when it is absent, so the game finds them.
// Port 0 takes any free port. The first line out is the address served.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "Catalogue.h"
#include "LevelService.h"
#include "Services.h"
#include "platform/DataFolder.h"

namespace {

constexpr const char* kUsage =
    "usage: scamperly-services --port N --data DIR [--country XX] [--eea] [--keys FILE]\n";
constexpr int kMaxPort = 65535;

struct Options {
    server::Settings Settings;
    std::filesystem::path Keys;
};

bool Parse(int argc, char** argv, Options& options) {
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--eea") {
            options.Settings.InArea = true;
        } else if (argument == "--port" && hasValue) {
            const std::string value = argv[++i];
            try {
                std::size_t used = 0;
                options.Settings.Port = std::stoi(value, &used);
                if (used != value.size()) return false;
            } catch (const std::exception&) {
                return false;
            }
            if (options.Settings.Port < 0 || options.Settings.Port > kMaxPort) return false;
            havePort = true;
        } else if (argument == "--data" && hasValue) {
            options.Settings.Data = argv[++i];
        } else if (argument == "--country" && hasValue) {
            options.Settings.Country = argv[++i];
            if (options.Settings.Country.size() != 2) return false;
        } else if (argument == "--keys" && hasValue) {
            options.Keys = argv[++i];
        } else {
            return false;
        }
    }
    return havePort && !options.Settings.Data.empty();
}

bool WriteKeysIfAbsent(const std::filesystem::path& file, const std::string& base) {
    if (file.empty() || std::filesystem::exists(file)) return true;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!platform::WriteFileAtomically(file, server::GameSettingsFor(base))) {
        fmt::print(stderr, "scamperly-services: cannot write the game's settings to {}\n",
                   file.string());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options.Settings.Data, error);
    if (error) {
        fmt::print(stderr, "scamperly-services: cannot make {}: {}\n",
                   options.Settings.Data.string(), error.message());
        return 1;
    }
    options.Settings.LevelToken = server::LevelService::TokenFromEnvironment();
    if (options.Settings.LevelToken.empty())
        fmt::print(stderr,
                   "scamperly-services: {} is not set, so the level service refuses every "
                   "request\n",
                   server::LevelService::kTokenVariable);
    server::Services services{options.Settings};
    if (!services.Bind()) {
        fmt::print(stderr, "scamperly-services: port {} on 127.0.0.1 is in use\n",
                   options.Settings.Port);
        return 1;
    }
    if (!WriteKeysIfAbsent(options.Keys, services.BaseAddress())) return 1;

    // SIGTERM and SIGINT end the serving, from a thread of their own.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::atomic<bool> signalled = false;
    std::thread stopper{[&] {
        int received = 0;
        sigwait(&signals, &received);
        signalled = true;
        services.Stop();
    }};
    fmt::print("{}\n", services.BaseAddress());
    std::fflush(stdout);
    services.Listen();
    // Serving ended without a signal: wake the thread that waits for one.
    if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
