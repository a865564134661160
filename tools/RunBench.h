#pragma once

#include "Report.h"

namespace tools {

// A headless run of the game scene at the top speed on a level of every obstacle kind, timed a
// frame at a time: the logic's milliseconds a frame, and how many times faster than real time
// the game runs. Fails when the run did not last.
int BenchRun();

}  // namespace tools
