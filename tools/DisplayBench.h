#pragma once

#include "Report.h"

namespace tools {

// The whole game with the display up, on the offscreen GPU at 540 x 960 and unpaced: from the
// first frame of the boot scene, through the loading of the game scene and the title, into a run
// on the shipped levels at the top speed, to its crash. Reports how soon the first frame
// and the game scene come, how fast frames draw and what they cost, how much memory the process
// holds, and the worst frame in which an area, an obstacle or a screen is first seen. Call it in a
// process of its own, before anything else has started: it reads the process's memory and takes
// its time from the call. Without an offscreen GPU the figures are left out, not made up; fails
// when the run did not last.
int BenchDisplay();

}  // namespace tools
