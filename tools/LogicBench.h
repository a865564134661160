#pragma once

namespace tools {

// Times the game's own frame (the run controller, the runner, the track, the menus' manager and
// everything else but drawing) on the game scene, headless, with a run at top speed, and
// reports the mean and 99th percentile milliseconds of a frame and how many times faster than
// real time the game runs.
void BenchLogic();

}  // namespace tools
