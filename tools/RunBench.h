#pragma once

#include <filesystem>

#include "Report.h"

namespace platform {
class DrivenClock;
}

namespace tools {

// Starts the game's systems for a bench on a fresh data folder of its own and the driven clock,
// with one seed and only errors on the terminal. Returns the folder, for the bench to remove.
std::filesystem::path StartBenchGame(platform::DrivenClock& clock);

// A headless run of the game scene at the top speed on a level of every obstacle kind, timed a
// frame at a time: the logic's milliseconds a frame, and how many times faster than real time
// the game runs. Fails when the run did not last.
int BenchRun();

}  // namespace tools
