// scamperly-dev levels: proves that every segment of the level can be got through, from every
// lane it can be entered in and at every speed it can be met at, by replaying gesture plans on
// the real runner; and sends the autopilot down the level.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "Report.h"
#include "levels/LevelRig.h"
#include "levels/PlanSearch.h"
#include "track/stCell.h"

namespace tools {
namespace {

using levels::Case;
using levels::LevelRig;

constexpr float kTopSpeed = 0.6f;    // the run speed stops growing here
constexpr float kSpeedStep = 0.05f;  // between the speeds a segment is proven at
constexpr int kReplayBudget = 1500;  // per case, by default: a fair segment needs far fewer
constexpr int kAutopilotSeeds = 20;
constexpr int kTallySeeds = 10;  // three-minute runs: their figures vary far less than distances

struct Options {
    std::filesystem::path Level;  // a level folder instead of the shipped level
    std::string Only;             // one segment's name
    int Jobs = std::clamp(int(::sysconf(_SC_NPROCESSORS_ONLN)), 1, 16);
    bool Autopilot = true;
    bool Verbose = false;  // the plan of every case, not only what failed
    int Budget = kReplayBudget;
};

std::optional<Options> Parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--level" && hasValue)
            options.Level = arguments[++i];
        else if (argument == "--segment" && hasValue)
            options.Only = arguments[++i];
        else if (argument == "--jobs" && hasValue)
            options.Jobs = std::max(1, std::stoi(arguments[++i]));
        else if (argument == "--no-autopilot")
            options.Autopilot = false;
        else if (argument == "--verbose")
            options.Verbose = true;
        else if (argument == "--budget" && hasValue)
            options.Budget = std::max(1, std::stoi(arguments[++i]));
        else
            return std::nullopt;
    }
    return options;
}

// The speeds a segment is met at: from the bottom of the lowest tier it is drawn in (it is
// drawn well before the pet gets there) up to the top speed.
std::vector<float> SpeedsFor(const WZSegmentManager::WZSegment& segment) {
    float lowest = -1;
    const auto& tiers = WZSegmentManager::spawnSpeeds;
    for (std::size_t tier = 0; tier < tiers.size() && lowest < 0; ++tier)
        if (segment.MinSpawnDistance <= tiers[tier] &&
            (segment.MaxSpawnDistance == 0 || segment.MaxSpawnDistance >= tiers[tier]))
            lowest = tier == 0 ? 0.3f : tiers[tier - 1];
    std::vector<float> speeds;
    if (lowest < 0 || lowest > kTopSpeed) return speeds;
    for (float speed = lowest; speed < kTopSpeed - 1e-4f; speed += kSpeedStep)
        speeds.push_back(speed);
    speeds.push_back(kTopSpeed);
    return speeds;
}

std::vector<Case> CasesOf(const LevelRig& rig, const std::string& only) {
    std::vector<Case> cases;
    for (const auto& segment : rig.Segments()) {
        // The tutorial is met once, at its own pace: it has proofs of its own.
        if (rig.PlaceOf(*segment) == SegmentSpawnLoc::Tutorial) continue;
        if (!only.empty() && segment->Name != only) continue;
        for (float speed : SpeedsFor(*segment))
            for (int lane : {-1, 0, 1}) cases.push_back({segment, lane, speed});
    }
    return cases;
}

// One line per case, from a worker to the parent.
struct Outcome {
    std::size_t Index = 0;
    bool Solved = false;
    int Replays = 0;
    std::string Text;  // the plan, or how far it got
};

void Work(const Options& options, int part, int parts, std::FILE* out) {
    LevelRig rig(options.Level);
    const std::vector<Case> cases = CasesOf(rig, options.Only);
    for (std::size_t i = std::size_t(part); i < cases.size(); i += std::size_t(parts)) {
        const levels::Proof proof = levels::FindWay(rig, cases[i], options.Budget);
        fmt::print(out, "{}\t{}\t{}\t{}\n", i, proof.Solved ? 1 : 0, proof.Replays,
                   proof.Solved ? levels::Describe(proof.Way) : proof.Failure);
        std::fflush(out);
    }
}

std::vector<Outcome> ReadOutcomes(std::FILE* in) {
    std::vector<Outcome> outcomes;
    char* line = nullptr;
    std::size_t size = 0;
    while (::getline(&line, &size, in) > 0) {
        Outcome outcome;
        char text[4096] = {};
        int solved = 0;
        if (std::sscanf(line, "%zu\t%d\t%d\t%4095[^\n]", &outcome.Index, &solved, &outcome.Replays,
                        text) >= 3) {
            outcome.Solved = solved != 0;
            outcome.Text = text;
            outcomes.push_back(std::move(outcome));
        }
    }
    std::free(line);
    return outcomes;
}

// Each worker is a process of its own, forked before any of the game starts, with its own copy
// of the scene: the replays share nothing.
std::vector<Outcome> ProveInParallel(const Options& options) {
    std::vector<std::FILE*> pipes;
    std::vector<pid_t> workers;
    for (int part = 0; part < options.Jobs; ++part) {
        int ends[2];
        if (::pipe(ends) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            std::FILE* out = ::fdopen(ends[1], "w");
            Work(options, part, options.Jobs, out);
            std::fclose(out);
            std::_Exit(0);
        }
        ::close(ends[1]);
        pipes.push_back(::fdopen(ends[0], "r"));
        workers.push_back(pid);
    }
    std::vector<Outcome> outcomes;
    for (std::FILE* in : pipes) {
        std::vector<Outcome> part = ReadOutcomes(in);
        outcomes.insert(outcomes.end(), part.begin(), part.end());
        std::fclose(in);
    }
    for (pid_t pid : workers) ::waitpid(pid, nullptr, 0);
    std::ranges::sort(outcomes, {}, &Outcome::Index);
    return outcomes;
}

// How busy a segment keeps the player: the gestures of the way found through it, a second, on
// the gentlest segments at the slowest speed (the start of a run) and on the hardest at the top.
void ReportPace(const std::vector<Case>& cases, const std::vector<Outcome>& outcomes) {
    const float gentlest = WZSegmentManager::spawnSpeeds[0];
    double gentle[2] = {}, top[2] = {};  // gestures, seconds
    for (const Outcome& outcome : outcomes) {
        const Case& run = cases[outcome.Index];
        if (!outcome.Solved) continue;
        const double gestures =
            outcome.Text.empty() ? 0 : double(std::ranges::count(outcome.Text, ',') + 1);
        const double seconds =
            (LevelRig::SegmentEnd(run) - LevelRig::SegmentStart()) / (run.Speed * stCell::kLength);
        const bool onlyGentle =
            run.Segment->MaxSpawnDistance > 0 && run.Segment->MaxSpawnDistance <= gentlest;
        const bool onlyTop = run.Segment->MinSpawnDistance > WZSegmentManager::spawnSpeeds[1];
        if (onlyGentle && run.Speed <= 0.3f + 1e-4f) {
            gentle[0] += gestures;
            gentle[1] += seconds;
        }
        if (onlyTop && run.Speed >= kTopSpeed - 1e-4f) {
            top[0] += gestures;
            top[1] += seconds;
        }
    }
    Report("gestures_per_s_gentle",
           fmt::format("{:.2f}", gentle[1] > 0 ? gentle[0] / gentle[1] : 0));
    Report("gestures_per_s_top", fmt::format("{:.2f}", top[1] > 0 ? top[0] / top[1] : 0));
}

template <class T>
T Median(std::vector<T> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void ReportThreeMinutes(const std::vector<LevelRig::Tally>& tallies) {
    std::vector<int> coins, laid, powerUps;
    for (const LevelRig::Tally& tally : tallies) {
        coins.push_back(tally.Coins);
        laid.push_back(tally.CoinsLaid);
        powerUps.push_back(tally.PowerUps);
    }
    Report("coins_3min", Median(coins));
    Report("coins_laid_3min", Median(laid));
    Report("powerups_3min", Median(powerUps));
    const int median = Median(powerUps);
    Report("powerup_interval_s",
           fmt::format("{:.1f}", median > 0 ? LevelRig::kTallyTime / median : 0.0));
}

}  // namespace

int Levels(std::span<const std::string> arguments) {
    const std::optional<Options> options = Parse(arguments);
    if (!options) {
        fmt::print(stderr,
                   "usage: scamperly-dev levels [--level DIR] [--segment NAME] [--jobs N] "
                   "[--budget REPLAYS] [--no-autopilot] [--verbose]\n");
        return 2;
    }
    const std::vector<Outcome> outcomes = ProveInParallel(*options);

    // The parent reads the level too, for the names of what it reports.
    LevelRig rig(options->Level);
    const std::vector<Case> cases = CasesOf(rig, options->Only);
    std::size_t segments = 0;
    for (const auto& segment : rig.Segments())
        if (rig.PlaceOf(*segment) != SegmentSpawnLoc::Tutorial &&
            (options->Only.empty() || segment->Name == options->Only))
            ++segments;
    int unsolved = int(cases.size() - outcomes.size());  // a worker that died proved nothing
    long replays = 0;
    for (const Outcome& outcome : outcomes) {
        replays += outcome.Replays;
        const Case& run = cases[outcome.Index];
        if (outcome.Solved) {
            if (options->Verbose)
                fmt::print(stderr, "solved: \"{}\" from lane {} at speed {:.2f}: {}\n",
                           run.Segment->Name, run.EntryLane, run.Speed, outcome.Text);
            continue;
        }
        ++unsolved;
        fmt::print(stderr, "unsolved: \"{}\" from lane {} at speed {:.2f}: {}\n", run.Segment->Name,
                   run.EntryLane, run.Speed, outcome.Text);
    }
    Report("segments", segments);
    Report("cases", cases.size());
    Report("unsolved", unsolved);
    Report("replays", replays);
    ReportPace(cases, outcomes);
    if (options->Autopilot) {
        std::vector<int> metres = rig.AutopilotRuns(kAutopilotSeeds);
        Report("autopilot_median_m", Median(metres));
        Report("autopilot_runs_m", fmt::format("{}", fmt::join(metres, ",")));
        ReportThreeMinutes(rig.ThreeMinuteRuns(kTallySeeds));
    }
    return unsolved == 0 ? 0 : 1;
}

}  // namespace tools
