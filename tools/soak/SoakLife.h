#pragma once

#include <cstdint>
#include <string>

#include "soak/SoakOptions.h"

namespace tools::soak {

// One life of the game, from its start in the boot scene to the player's quit or the end of its
// frames, in the process that calls this (a fresh one the soak forks for each life, so the
// game's statics start anew as at a real start). It reports on `reportPipe` (see LifeReport):
// "frames" and "calendar" as it goes, each new "screen", each "failure", "objects" and "rss_mb"
// at each return to the main menu, "growth_checked" at each one measured against the life's
// baseline, "walked_home" when a walk home got there, and "quit" when the player quit.
struct LifeSetup {
    Options Soak;
    int Life = 0;               // 0 for the first start, which lays the profile's save down
    std::int64_t Frames = 0;    // at most
    std::string Services;       // the flaky services' address
    std::int64_t Calendar = 0;  // the date at the start, in seconds since 1970 (UTC)
    int ReportPipe = -1;
};

// The exit code of the life's process: 0 whether or not faults were found (they are reported).
int RunLife(const LifeSetup& setup);

}  // namespace tools::soak
