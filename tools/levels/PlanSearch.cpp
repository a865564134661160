#include "levels/PlanSearch.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "track/ZQTile.h"

namespace tools::levels {
namespace {

using Dir = Swipe::SwipeDirection;
using Anim = WZObstacleDefinition::AnimationType;

constexpr double kSpacing = 0.25;  // the least time between two gestures of a plan
// A change must carry the pet at least this much further before it counts as progress.
constexpr double kProgress = 0.05;
// How long before a crash each kind of gesture is tried, best guesses first: a jump peaks
// 0.41 s after take-off, a slide is low at once, a lane change takes 0.25 s at the slowest.
constexpr std::array kJumpLeads{0.42, 0.32, 0.52, 0.22, 0.62, 0.15, 0.72};
constexpr std::array kSlideLeads{0.15, 0.25, 0.35, 0.08, 0.5, 0.65};
constexpr std::array kLaneLeads{0.3, 0.45, 0.6, 0.2, 0.8, 1.0, 1.3, 1.6};
constexpr std::array kPairLeads{0.55, 0.7, 0.85, 1.0, 1.2, 1.45};

// The ways a plan's gestures may come off the beat: all early, all late, and early and late by
// turns either way round.
constexpr std::array<double (*)(std::size_t), 4> kShifts{
    [](std::size_t) { return -kJitter; },
    [](std::size_t) { return kJitter; },
    [](std::size_t i) { return i % 2 ? kJitter : -kJitter; },
    [](std::size_t i) { return i % 2 ? -kJitter : kJitter; },
};

struct Search {
    LevelRig& rig;
    const Case& run;
    int budget;
    int replays = 0;
    Replay furthest;
    Plan found;

    Replay Try(const Plan& plan) {
        ++replays;
        Replay replay = rig.Run(run, plan);
        if (!replay.Passed && replay.Time > furthest.Time) furthest = replay;
        return replay;
    }

    static bool Beyond(const Replay& replay, double time) {
        return replay.Passed || replay.Time > time + kProgress;
    }

    // Whether `shifted` got the pet as far as `tried` did: through, or to the same crash or a
    // later one.
    static bool AsFar(const Replay& shifted, const Replay& tried) {
        if (tried.Passed) return shifted.Passed;
        return shifted.Passed || shifted.Time >= tried.Time - kProgress;
    }

    // The lane the pet ends up in after the plan's lane changes, -1 to 1.
    int LaneAfter(const Plan& plan) const {
        int lane = run.EntryLane;
        for (const Gesture& gesture : plan) {
            if (gesture.Direction == Dir::Left) lane = std::max(-1, lane - 1);
            if (gesture.Direction == Dir::Right) lane = std::min(1, lane + 1);
        }
        return lane;
    }

    double Earliest(const Plan& plan) const {
        double earliest = LevelRig::TimeAt(run, LevelRig::SegmentStart()) + LevelRig::kJunctionGap;
        for (const Gesture& gesture : LevelRig::EntryPlan(run))
            earliest = std::max(earliest, gesture.Time + kSpacing);
        if (!plan.empty()) earliest = std::max(earliest, plan.back().Time + kSpacing);
        return earliest;
    }

    // One gesture, or a lane change with what must follow it before the obstacle: a second
    // lane change, a jump or a slide.
    using Move = std::vector<Gesture>;

    std::vector<Move> Candidates(const Plan& plan, const Replay& failed) const {
        const double earliest = Earliest(plan);
        const double latest = failed.Time - kJitter;
        const int lane = LaneAfter(plan);
        std::vector<Dir> order;
        switch (Anim(failed.DeathAnim)) {
            case Anim::HIT_JUMP:
            case Anim::SWIM:
                order = {Dir::Up, Dir::Left, Dir::Right, Dir::Down};
                break;
            case Anim::HIT_DUCK:
                order = {Dir::Down, Dir::Up, Dir::Left, Dir::Right};
                break;
            default:
                order = {Dir::Left, Dir::Right, Dir::Up, Dir::Down};
                break;
        }
        if (lane < 0) std::erase(order, Dir::Left);
        if (lane > 0) std::erase(order, Dir::Right);
        std::vector<Move> candidates;
        for (Dir direction : order) {
            auto add = [&](const auto& leads) {
                for (double lead : leads) {
                    const double time = failed.Time - lead;
                    if (time >= earliest && time <= latest)
                        candidates.push_back({{time, direction}});
                }
            };
            if (direction == Dir::Up)
                add(kJumpLeads);
            else if (direction == Dir::Down)
                add(kSlideLeads);
            else
                add(kLaneLeads);
        }
        // Lane changes that need a second gesture before they get any further.
        for (Dir direction : order) {
            if (direction != Dir::Left && direction != Dir::Right) continue;
            const bool twoLanes = lane != 0;
            for (double lead : kPairLeads) {
                const double time = failed.Time - lead;
                if (time < earliest || time + kSpacing > latest) continue;
                if (twoLanes)
                    candidates.push_back({{time, direction}, {time + kSpacing, direction}});
                for (Dir then : {Dir::Up, Dir::Down})
                    for (double gap : {kSpacing, kSpacing + 0.1})
                        if (time + gap <= latest)
                            candidates.push_back({{time, direction}, {time + gap, then}});
            }
        }
        return candidates;
    }

    static Plan With(Plan plan, const Move& move) {
        plan.insert(plan.end(), move.begin(), move.end());
        return plan;
    }

    static Plan Shifted(const Plan& plan, double (*shift)(std::size_t)) {
        Plan shifted = plan;
        for (std::size_t i = 0; i < shifted.size(); ++i) shifted[i].Time += shift(i);
        return shifted;
    }

    // `replay` is what `plan` did; true once a robust way through is in `found`.
    bool From(const Plan& plan, const Replay& replay) {
        if (replay.Passed) {
            found = plan;
            return true;
        }
        for (const Move& candidate : Candidates(plan, replay)) {
            if (replays >= budget) return false;
            const Plan next = With(plan, candidate);
            const Replay tried = Try(next);
            if (!Beyond(tried, replay.Time)) continue;
            // The whole plan with its gestures a little early or late, all together or by turns,
            // must get as far: a gesture that only works with the one before it on time is
            // dropped here, before the search builds a way on it.
            if (!std::ranges::all_of(
                    kShifts, [&](auto shift) { return AsFar(Try(Shifted(next, shift)), tried); }))
                continue;
            if (From(next, tried)) return true;
        }
        return false;
    }
};

constexpr std::string_view Name(Dir direction) {
    switch (direction) {
        case Dir::Up:
            return "Up";
        case Dir::Down:
            return "Down";
        case Dir::Left:
            return "Left";
        case Dir::Right:
            return "Right";
        default:
            return "None";
    }
}

}  // namespace

Proof FindWay(LevelRig& rig, const Case& run, int replayBudget) {
    Search search{rig, run, replayBudget};
    const Replay first = search.Try({});
    Proof proof;
    proof.Solved = search.From({}, first);
    proof.Replays = search.replays;
    if (proof.Solved)
        proof.Way = search.found;
    else
        proof.Failure = search.furthest.Failure.empty() ? first.Failure : search.furthest.Failure;
    return proof;
}

std::string Describe(const Plan& plan) {
    std::vector<std::string> parts;
    for (const Gesture& gesture : plan)
        parts.push_back(fmt::format("{:.2f} {}", gesture.Time, Name(gesture.Direction)));
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace tools::levels
