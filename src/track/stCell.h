#pragma once

#include <vector>

#include "runner/PowerUpObject.h"
#include "track/LevelTypes.h"

// One placed tile of the running track. The run controller owns the cells in its cell list.
class stCell final {
public:
    enCellDir CellDirection = enCellDir::North;             // the way the track runs through it
    enCellSubTheme CellSubTheme = enCellSubTheme::Default;  // the area it was made in
    std::vector<PowerUpObject> PowerUps;  // power-ups and daily-word letters standing on it
};
