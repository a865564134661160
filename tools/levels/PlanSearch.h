#pragma once

#include <string>

#include "levels/LevelRig.h"

namespace tools::levels {

constexpr double kJitter = 0.05;  // how early or late a gesture may come and still work

// What the search found for one case.
struct Proof {
    bool Solved = false;
    Plan Way;  // the gestures that get through, when solved
    int Replays = 0;
    std::string Failure;  // the furthest any plan got, when not
};

// Looks for a plan that takes the pet through the case's segment and leaves it at rest at the
// end: on the ground, in a lane, neither jumping nor sliding. Gestures come at least 0.25 s
// apart, the first one no sooner than the junction gap after the segment begins, and the plan
// must still get through with every gesture 50 ms early, 50 ms late, and alternately early and
// late. It searches by replays: it runs the plan, and where the pet crashes it tries each
// gesture at the times that could have saved it, keeping those with which the whole plan gets
// further and gets as far with its gestures early, late or by turns early and late, and backs off
// when a choice leads nowhere.
Proof FindWay(LevelRig& rig, const Case& run, int replayBudget);

// The swipes of a plan, for people: "0.85 Up, 1.40 Left".
std::string Describe(const Plan& plan);

}  // namespace tools::levels
