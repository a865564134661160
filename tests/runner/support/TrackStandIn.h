#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

class stCell;

// Stand-ins for the parts of the track and the menus the runner calls before those land: a
// straight track of cells in track order, a pet registry holding one model, and a menu manager
// that writes down what it was asked to show. Only the runner's tests link them.
namespace runnertest {

// The track the stand-in run controller walks; cell i lies at z = 39.99 i.
std::vector<std::shared_ptr<stCell>>& StandInCells();

// The one pet model the stand-in registry hands out.
void SetStandInPet(engine::Template pet);

// What the menus were asked to do, in order ("OpenResurrectionMenu", "PushGiftBoxMenu shown").
std::vector<std::string>& MenuCalls();

// How often the run controller was asked for its services.
struct TrackCalls {
    int DestroyAndCreate = 0;
    int ResurrectionCells = 0;
    int StopMovement = 0;
    int StopSounds = 0;
    int ShowRainbow = 0;
    int RemovedObstacles = 0;
    int Smashed = 0;
};
TrackCalls& Calls();

}  // namespace runnertest
