// scamperly-dev soak: the whole game played by a restless, seeded player, headless, from the boot
// scene, over flaky services and a breaking advert network. Each start of the game is a process
// of its own, forked from this one (which has no threads), so a quit or a crash ends one life
// and the next begins on the same save, as a player's next start would.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "Report.h"
#include "TemporaryFolder.h"
#include "soak/FlakyServices.h"
#include "soak/SoakLife.h"
#include "soak/SoakOptions.h"

namespace tools {
namespace {

using soak::LifeSetup;
using soak::Options;

// Noon on a Monday in June, as the tests start; the lives then carry the calendar on.
constexpr std::int64_t kFirstCalendar = 1'780'315'200;  // 2026-06-01 12:00 UTC
// A life ends after this many frames even when the player never quits, so each process's
// memory is measured over a span a real session could have.
constexpr std::int64_t kFramesPerLife = 250'000;
// The player comes back a while after quitting.
constexpr std::int64_t kSecondsBetweenLives = 600;

struct Tally {
    std::int64_t Frames = 0;
    int Lives = 0;
    int Quits = 0;
    std::set<std::string> Screens;
    std::vector<std::string> Failures;
    std::size_t FewestObjects = 0;
    std::size_t MostObjects = 0;
    double MostMegabytes = 0;
    std::int64_t Calendar = kFirstCalendar;
    std::int64_t ServiceErrors = 0;
    int WalksHome = 0;
    int GrowthChecks = 0;
};

struct LifeOutcome {
    std::int64_t Frames = 0;
    bool Quit = false;
};

// Folds one line of a life's report into the tally.
void Read(std::string_view line, int life, Tally& tally, LifeOutcome& outcome) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = line.substr(0, equals);
    const std::string value{line.substr(equals + 1)};
    if (key == "frames") {
        outcome.Frames = std::stoll(value);
    } else if (key == "calendar") {
        tally.Calendar = std::stoll(value);
    } else if (key == "screen") {
        tally.Screens.insert(value);
    } else if (key == "failure") {
        tally.Failures.push_back(fmt::format("life {}: {}", life, value));
    } else if (key == "quit") {
        outcome.Quit = true;
    } else if (key == "walked_home") {
        ++tally.WalksHome;
    } else if (key == "objects") {
        const std::size_t objects = std::stoul(value);
        tally.FewestObjects =
            tally.FewestObjects ? std::min(tally.FewestObjects, objects) : objects;
        tally.MostObjects = std::max(tally.MostObjects, objects);
    } else if (key == "growth_checked") {
        ++tally.GrowthChecks;
    } else if (key == "service_errors") {
        tally.ServiceErrors += std::stoll(value);
    } else if (key == "rss_mb") {
        tally.MostMegabytes = std::max(tally.MostMegabytes, std::stod(value));
    }
}

// Runs one life in a forked process and reads its report to the end.
LifeOutcome RunLifeProcess(LifeSetup setup, Tally& tally) {
    int report[2] = {-1, -1};
    if (pipe(report) != 0) {
        tally.Failures.push_back("no pipe for a life's report");
        return {};
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        setup.ReportPipe = report[1];
        std::exit(soak::RunLife(setup));
    }
    close(report[1]);
    LifeOutcome outcome;
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, std::size_t(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            Read(std::string_view{pending}.substr(0, end), setup.Life, tally, outcome);
            pending.erase(0, end + 1);
        }
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        tally.Failures.push_back(
            fmt::format("life {}: the game crashed (signal {}) after {} frames", setup.Life,
                        WTERMSIG(status), outcome.Frames));
    else if (WEXITSTATUS(status) != 0)
        tally.Failures.push_back(fmt::format("life {}: the game ended with code {} after {} frames",
                                             setup.Life, WEXITSTATUS(status), outcome.Frames));
    return outcome;
}

void Print(const Tally& tally) {
    Report("frames", tally.Frames);
    Report("lives", tally.Lives);
    Report("quits", tally.Quits);
    Report("screens_seen", tally.Screens.size());
    std::string screens;
    for (const std::string& screen : tally.Screens)
        screens += (screens.empty() ? "" : ",") + screen;
    Report("screens", screens);
    // Each walk home is a check that the main menu can be reached.
    Report("walks_home", tally.WalksHome);
    // Growth is measured from the third visit of a life on: a short soak cannot see it.
    Report("growth_checks", tally.GrowthChecks);
    Report("objects_at_title_min", tally.FewestObjects);
    Report("objects_at_title_max", tally.MostObjects);
    Report("rss_mb_max", fmt::format("{:.1f}", tally.MostMegabytes));
    Report("service_errors_logged", tally.ServiceErrors);
    Report("failures", tally.Failures.size());
    for (const std::string& failure : tally.Failures) Report("failure", failure);
}

}  // namespace

int Soak(std::span<const std::string> arguments) {
    std::optional<Options> options = soak::ParseOptions(arguments);
    if (!options) return 2;
    const bool temporary = options->Data.empty();
    if (temporary) options->Data = MakeTemporaryFolder("soak");
    std::filesystem::create_directories(options->Data);

    const bool germany = options->Start == soak::Profile::Germany;
    const soak::FlakyServices services{
        {.Seed = options->Seed, .Country = germany ? "DE" : "GB", .InConsentRegion = germany}};
    if (services.Base().empty()) {
        fmt::print(stderr, "scamperly-dev soak: the services did not start\n");
        return 1;
    }
    Tally tally;
    while (tally.Frames < options->Frames) {
        const LifeSetup setup{.Soak = *options,
                              .Life = tally.Lives,
                              .Frames = std::min(kFramesPerLife, options->Frames - tally.Frames),
                              .Services = services.Base(),
                              .Calendar = tally.Calendar};
        const LifeOutcome outcome = RunLifeProcess(setup, tally);
        ++tally.Lives;
        tally.Frames += outcome.Frames;
        tally.Quits += outcome.Quit ? 1 : 0;
        tally.Calendar += kSecondsBetweenLives;
        // A life that could not even start would start again for ever.
        if (outcome.Frames == 0 && !outcome.Quit) break;
    }
    // A soak that never walked home has not shown that the main menu can be reached.
    if (tally.WalksHome == 0) tally.Failures.push_back("the main menu's reach was never checked");
    Print(tally);
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(options->Data, ignored);
    }
    return tally.Failures.empty() ? 0 : 1;
}

}  // namespace tools
