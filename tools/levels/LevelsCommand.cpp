// scamperly-dev levels: proves that every segment of the level can be got through, from every
// lane it can be entered in and at every speed it can be met at, by replaying gesture plans on
// the real runner; and sends the autopilot down the level.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "Report.h"
#include "levels/LevelRig.h"
#include "levels/PlanSearch.h"
#include "runner/motion/PlayerMovement.h"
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
    // A share of the segments, every parts-th from the part-th on, so that several processes
    // can prove the level side by side: part 1 of 1 is all of it.
    int Part = 1;
    int Parts = 1;
    int Jobs = std::clamp(int(::sysconf(_SC_NPROCESSORS_ONLN)), 1, 16);
    bool Autopilot = true;
    bool Arcs = true;      // the coin arcs against the runner's jump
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
        else if (argument == "--no-arcs")
            options.Arcs = false;
        else if (argument == "--verbose")
            options.Verbose = true;
        else if (argument == "--budget" && hasValue)
            options.Budget = std::max(1, std::stoi(arguments[++i]));
        else if (argument == "--part" && hasValue) {
            if (std::sscanf(arguments[++i].c_str(), "%d/%d", &options.Part, &options.Parts) != 2 ||
                options.Parts < 1 || options.Part < 1 || options.Part > options.Parts)
                return std::nullopt;
        } else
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

// The segments to prove, in the order of their places and the file.
std::vector<std::shared_ptr<WZSegmentManager::WZSegment>> SegmentsOf(const LevelRig& rig,
                                                                     const Options& options) {
    std::vector<std::shared_ptr<WZSegmentManager::WZSegment>> segments;
    int index = 0;
    for (const auto& segment : rig.Segments()) {
        // The tutorial is met once, at its own pace: it has proofs of its own.
        if (rig.PlaceOf(*segment) == SegmentSpawnLoc::Tutorial) continue;
        if (!options.Only.empty() && segment->Name != options.Only) continue;
        if (index++ % options.Parts == options.Part - 1) segments.push_back(segment);
    }
    return segments;
}

std::vector<Case> CasesOf(const LevelRig& rig, const Options& options) {
    std::vector<Case> cases;
    for (const auto& segment : SegmentsOf(rig, options))
        for (float speed : SpeedsFor(*segment))
            for (int lane : {-1, 0, 1}) cases.push_back({segment, lane, speed});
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
    const std::vector<Case> cases = CasesOf(rig, options);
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

// The times of a plan's gestures, read back from its description.
std::vector<double> GestureTimes(const std::string& described) {
    std::vector<double> times;
    for (std::size_t at = 0; at < described.size();) {
        times.push_back(std::strtod(described.c_str() + at, nullptr));
        const std::size_t comma = described.find(',', at);
        at = comma == std::string::npos ? described.size() : comma + 1;
    }
    return times;
}

// How busy a segment keeps the player: the gestures of the way found through it, a second, and
// the shortest breath between two of them, on the gentlest segments at the slowest speed (the
// start of a run) and on the hardest at the top.
void ReportPace(const std::vector<Case>& cases, const std::vector<Outcome>& outcomes) {
    struct Pace {
        double Gestures = 0, Seconds = 0, ShortestGap = 0;
    };
    Pace gentle, top;
    auto add = [](Pace& pace, const std::vector<double>& times, double seconds) {
        pace.Gestures += double(times.size());
        pace.Seconds += seconds;
        for (std::size_t i = 1; i < times.size(); ++i)
            if (pace.ShortestGap == 0 || times[i] - times[i - 1] < pace.ShortestGap)
                pace.ShortestGap = times[i] - times[i - 1];
    };
    const float gentlest = WZSegmentManager::spawnSpeeds[0];
    for (const Outcome& outcome : outcomes) {
        const Case& run = cases[outcome.Index];
        if (!outcome.Solved) continue;
        const std::vector<double> times = GestureTimes(outcome.Text);
        const double seconds =
            (LevelRig::SegmentEnd(run) - LevelRig::SegmentStart()) / (run.Speed * stCell::kLength);
        const bool onlyGentle =
            run.Segment->MaxSpawnDistance > 0 && run.Segment->MaxSpawnDistance <= gentlest;
        const bool onlyTop = run.Segment->MinSpawnDistance > WZSegmentManager::spawnSpeeds[1];
        if (onlyGentle && run.Speed <= 0.3f + 1e-4f) add(gentle, times, seconds);
        if (onlyTop && run.Speed >= kTopSpeed - 1e-4f) add(top, times, seconds);
    }
    auto rate = [](const Pace& pace) {
        return pace.Seconds > 0 ? pace.Gestures / pace.Seconds : 0;
    };
    Report("gestures_per_s_gentle", fmt::format("{:.2f}", rate(gentle)));
    Report("gestures_per_s_top", fmt::format("{:.2f}", rate(top)));
    Report("shortest_gap_s_gentle", fmt::format("{:.2f}", gentle.ShortestGap));
    Report("shortest_gap_s_top", fmt::format("{:.2f}", top.ShortestGap));
}

// A coin arc over a plain jump shows the jump that clears its obstacle: a pet that is highest
// over the arc's middle takes every coin of it, at every speed its segments are met at. Taking
// off 50 ms early or late may cost a coin at an end; those are counted, not refused.
int CheckArcs(LevelRig& rig, const Options& options) {
    const LevelRig::Jump jump = rig.MeasureJump(WZSegmentManager::spawnSpeeds[0]);
    Report("jump_apex", fmt::format("{:.3f}", jump.Apex));
    Report("jump_apex_s", fmt::format("{:.3f}", jump.ApexTime));
    Report("jump_air_s", fmt::format("{:.3f}", jump.AirTime));
    std::set<std::tuple<const ZQTile*, std::size_t, int>> checked;
    int arcs = 0, missed = 0, missedOffBeat = 0;
    for (const auto& segment : SegmentsOf(rig, options))
        for (const auto& tile : segment->Definitions)
            for (std::size_t i = 0; i < tile->CoinCurves.size(); ++i) {
                const ZQCoinCurveDefinition& arc = tile->CoinCurves[i];
                if (arc.JumpType != CoinCurveGenerator::JumpType::STANDARD) continue;
                auto alone = std::make_shared<WZSegmentManager::WZSegment>();
                alone->Name = tile->Name;
                alone->Definitions = {tile};
                const int lane = int(std::lround(arc.Position.x / PlayerMovement::kLaneOffset));
                for (float speed : SpeedsFor(*segment)) {
                    if (!checked.emplace(tile.get(), i, int(std::lround(speed * 100))).second)
                        continue;
                    ++arcs;
                    const Case run{alone, lane, speed};
                    const LevelRig::ArcPass centred = rig.JumpOverArc(run, arc, jump, 0);
                    if (centred.Laid == 0 || centred.Taken < centred.Laid) {
                        ++missed;
                        fmt::print(stderr,
                                   "arc off the jump: \"{}\" lane {} at speed {:.2f}: took {} of "
                                   "{}\n",
                                   tile->Name, lane, speed, centred.Taken, centred.Laid);
                    }
                    for (double late : {-levels::kJitter, levels::kJitter}) {
                        const LevelRig::ArcPass off = rig.JumpOverArc(run, arc, jump, late);
                        missedOffBeat += off.Laid - off.Taken;
                    }
                }
            }
    Report("arcs", arcs);
    Report("arcs_off_the_jump", missed);
    Report("arc_coins_missed_50ms_off", missedOffBeat);
    return missed;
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
                   "usage: scamperly-dev levels [--level DIR] [--segment NAME] [--part K/N] "
                   "[--jobs N] [--budget REPLAYS] [--no-autopilot] [--no-arcs] [--verbose]\n");
        return 2;
    }
    const std::vector<Outcome> outcomes = ProveInParallel(*options);

    // The parent reads the level too, for the names of what it reports.
    LevelRig rig(options->Level);
    const std::vector<Case> cases = CasesOf(rig, *options);
    const std::size_t segments = SegmentsOf(rig, *options).size();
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
    const int arcsOff = options->Arcs ? CheckArcs(rig, *options) : 0;
    if (options->Autopilot) {
        std::vector<int> metres = rig.AutopilotRuns(kAutopilotSeeds);
        Report("autopilot_median_m", Median(metres));
        Report("autopilot_runs_m", fmt::format("{}", fmt::join(metres, ",")));
        ReportThreeMinutes(rig.ThreeMinuteRuns(kTallySeeds));
    }
    // A proof of nothing (no such segment, an empty share, a level that did not load) is no proof.
    if (cases.empty()) fmt::print(stderr, "scamperly-dev levels: there was no case to prove\n");
    return !cases.empty() && unsolved == 0 && arcsOff == 0 ? 0 : 1;
}

}  // namespace tools
