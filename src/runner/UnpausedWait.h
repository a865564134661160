#pragma once

#include "engine/core/Routine.h"

// The runner's timed sequences (the spring pause, the death, the death rocket, the revive) count
// only the run's unpaused time, and stop without acting once the run is left.

// True while a run is playing or paused: a sequence may go on.
bool RunStillOn();

// Waits `seconds` of frame time, adding each frame's time at its end unless the game is paused.
// Returns early once the run is left; the caller checks RunStillOn() after the wait.
engine::Routine WaitUnpaused(float seconds);
