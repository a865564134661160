/*
 * Times the runner's sequences frame by frame, polling the game state.
 */
#include "runner/UnpausedWait.h"

#include "engine/core/Time.h"
#include "save/TempData.h"

bool RunStillOn() {
    return TempData::GameState == GameState::Playing || TempData::GameState == GameState::Pause;
}

engine::Routine WaitUnpaused(float seconds) {
    float clock = 0;
    while (clock < seconds) {
        if (!RunStillOn()) co_return;
        // A paused frame still yields below; only the clock stands still.
        if (TempData::GameState != GameState::Pause) clock += engine::Time::DeltaTime();
        AWAIT(engine::EndOfFrame());
    }
}
