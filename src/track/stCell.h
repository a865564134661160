#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "runner/PowerUpObject.h"
#include "track/Coin.h"
#include "track/LevelTypes.h"
#include "track/ZQTile.h"
class CoinCircleGenerator;

// One placed tile of the running track. The run controller owns the cells in its cell list.
class stCell final {
public:
    std::shared_ptr<ZQTile> TileDefinition;      // none for the start cell and the revive cell
    engine::Vec3 CellPosition{0};                // the cell's centre
    enCellDir CellDirection = enCellDir::North;  // the way the track runs through it
    enCellSubTheme CellSubTheme = enCellSubTheme::Default;  // the area it was made in
    std::vector<engine::Handle<Coin>> m_Coins;              // pooled coins standing on it
    std::vector<std::shared_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<PowerUpObject> PowerUps;  // power-ups and daily-word letters standing on it
    bool Visited = false;                 // the runner has stood on it
    bool RezUsedOnCell = false;           // a revive was used on it

    // The cell behind, and the cell ahead in the cell's own direction; none at the ends.
    std::shared_ptr<stCell> Previous();
    std::shared_ptr<stCell> GetNextCell() const;
    // Empties the cell of power-ups, obstacles, coin rings and coins.
    void RemoveObstacles();
};
