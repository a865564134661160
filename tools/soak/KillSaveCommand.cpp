// scamperly-dev killsave [--kills N] [--seed N]: starts the game (the soak's restless player on a
// rich save, so it plays and shops), kills it with SIGKILL at a random moment, and opens the save
// again, N times over on one data folder. Before each flush the game says what the flush will
// leave on the disk; the save must then open, and hold either the last state flushed or the one
// being flushed when the kill came.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Arguments.h"
#include "Commands.h"
#include "Report.h"
#include "TemporaryFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "soak/SoakDigest.h"

namespace tools {
namespace {

// From the first frames of the boot scene to deep in the menus and runs.
constexpr int kEarliestKillMs = 150;
constexpr int kLatestKillMs = 3000;
constexpr const char* kFlushing = "flushing=";

struct Settings {
    int Kills = 200;
    std::uint64_t Seed = 1;
};

std::optional<Settings> Parse(std::span<const std::string> arguments) {
    Settings settings;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::string& value = arguments[i + 1];
        if (!((arguments[i] == "--kills" && ReadNumber(value, settings.Kills) &&
               settings.Kills > 0) ||
              (arguments[i] == "--seed" && ReadNumber(value, settings.Seed))))
            return std::nullopt;
    }
    if (arguments.size() % 2 != 0) return std::nullopt;
    return settings;
}

// The game on the folder, with its standard output on a pipe, in a process group of its own so
// that one kill takes the game and its services together.
struct Game {
    pid_t Group = -1;
    int Output = -1;
};

Game Start(const std::filesystem::path& data, std::uint64_t seed) {
    int output[2] = {-1, -1};
    if (pipe(output) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        dup2(output[1], STDOUT_FILENO);
        // What the game says of its own troubles is the soak's business, not this check's.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        const std::string seedText = std::to_string(seed);
        const std::string folder = data.string();
        execl("/proc/self/exe", "scamperly-dev", "soak", "--seed", seedText.c_str(), "--frames",
              "1000000000", "--profile", "rich", "--data", folder.c_str(), "--flushes", nullptr);
        _exit(127);
    }
    close(output[1]);
    setpgid(child, child);
    return {child, output[0]};
}

// Reads the game's lines until the deadline (or its end), keeping the flushes it announced.
void ReadUntil(const Game& game, std::chrono::steady_clock::time_point deadline,
               std::string& pending, std::vector<std::string>& flushes) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return;
        pollfd ready{game.Output, POLLIN, 0};
        if (poll(&ready, 1, int(left.count())) <= 0) return;
        const ssize_t got = read(game.Output, buffer, sizeof buffer);
        if (got <= 0) return;
        pending.append(buffer, std::size_t(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.starts_with(kFlushing)) flushes.push_back(line.substr(std::strlen(kFlushing)));
        }
    }
}

// The save as a fresh start of the game opens it, and what that start complained of.
std::string Reopen(const std::filesystem::path& data, std::vector<std::string>& complaints) {
    const Log::Listener listener{[&](Log::Level level, std::string_view text) {
        if (level != Log::Level::Info) complaints.emplace_back(text);
    }};
    const platform::PreferenceStore store{data / "preferences.db"};
    return soak::DigestText(soak::Digest(store.Describe()));
}

}  // namespace

int KillSave(std::span<const std::string> arguments) {
    const std::optional<Settings> settings = Parse(arguments);
    if (!settings) {
        fmt::print(stderr, "usage: scamperly-dev killsave [--kills N] [--seed N]\n");
        return 2;
    }
    const std::filesystem::path data = MakeTemporaryFolder("killsave");
    Log::SetTerminalLevel(Log::Level::Error);
    std::mt19937_64 random{settings->Seed};

    std::string onDisk = soak::DigestText(soak::Digest(""));
    int faults = 0;
    int flushes = 0;
    int killedMidGame = 0;
    for (int round = 0; round < settings->Kills; ++round) {
        const Game game = Start(data, settings->Seed * 1000 + std::uint64_t(round));
        if (game.Group < 0) {
            fmt::print(stderr, "scamperly-dev killsave: cannot start the game\n");
            return 1;
        }
        const int wait = std::uniform_int_distribution<int>{kEarliestKillMs, kLatestKillMs}(random);
        std::string pending;
        std::vector<std::string> announced;
        ReadUntil(game, std::chrono::steady_clock::now() + std::chrono::milliseconds{wait}, pending,
                  announced);
        kill(-game.Group, SIGKILL);
        int status = 0;
        waitpid(game.Group, &status, 0);
        // What it said before it died is still in the pipe.
        ReadUntil(game, std::chrono::steady_clock::now() + std::chrono::seconds{1}, pending,
                  announced);
        close(game.Output);
        killedMidGame += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 1 : 0;
        flushes += int(announced.size());

        // Either the last flush announced reached the disk, or the kill came during it and the
        // one before it is what the disk holds.
        const std::string before = announced.size() >= 2 ? announced[announced.size() - 2] : onDisk;
        const std::string last = announced.empty() ? onDisk : announced.back();
        std::vector<std::string> complaints;
        const std::string found = Reopen(data, complaints);
        for (const std::string& complaint : complaints) {
            Report("fault", fmt::format("kill {}: opening the save said: {}", round, complaint));
            ++faults;
        }
        if (found != last && found != before) {
            Report("fault", fmt::format("kill {}: the save holds {}, not the flush {} or {}", round,
                                        found, last, before));
            ++faults;
        }
        onDisk = found;
    }
    // Kills that never caught the game playing, or a game that never flushed, checked nothing.
    if (killedMidGame == 0 || flushes == 0) {
        Report("fault", fmt::format("{} kills came mid-game and {} flushes were announced: nothing "
                                    "was checked",
                                    killedMidGame, flushes));
        ++faults;
    }
    Report("kills", settings->Kills);
    Report("killed_mid_game", killedMidGame);
    Report("flushes_announced", flushes);
    Report("faults", faults);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return faults == 0 ? 0 : 1;
}

}  // namespace tools
