#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "runner/PowerUpObject.h"
#include "track/CoinCircleGenerator.h"
#include "track/LevelTypes.h"
#include "track/ZQManagedObject.h"
#include "track/ZQTile.h"
#include "track/obstacles/WZObstacle.h"

class CarSceneryObjectManager;
class Coin;
class WZBreakableObject;

// One placed tile of the running track: where it lies and which way it runs, the tile it was
// made from, its area, its links to the cells around it, and every pooled object standing on it
// (its model, clouds, coins, coin rings, obstacles and power-ups). When it leaves the track it
// hands every one of those back to its pool.
//
// The run controller owns its cells; everyone else holds them by shared or weak pointer. The
// links between cells are weak, so a cell that has left the track lives on only while something
// (the runner's cell, a walk along the links) still holds it, and the chain of cells behind the
// runner never grows with the run.
class stCell final {
public:
    // A cell runs this long along its direction; the next cell starts this far on.
    static constexpr float kLength = 39.99f;
    // A cloud slot is filled when a roll from 0 to 99 is not above this.
    static constexpr int CloudChance = 25;
    static constexpr int kCloudSlots = 6;

    // The next id to hand out; ids count every cell made in the process.
    static inline std::int32_t idIndex = 0;

    // A new cell with its clouds; the track sets its tile, area and links.
    explicit stCell(engine::Vec3 cellPosition = engine::Vec3{0},
                    enCellDir cellDirection = enCellDir::North,
                    enCellType cellType = enCellType::Run,
                    const std::shared_ptr<stCell>& previous = nullptr);
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    std::shared_ptr<ZQTile> TileDefinition;  // none for the start cell and the revive cell
    engine::Vec3 CellPosition;
    enCellDir CellDirection;
    enCellDir CellDirectionSecondary = enCellDir::None;  // a second way out; nothing sets one
    enCellType CellType;
    enCellTheme CellTheme = enCellTheme::NewYork;
    enCellSubTheme CellSubTheme = enCellSubTheme::Default;  // the area it was made in

    std::weak_ptr<stCell> NeighbourN, NeighbourS, NeighbourE, NeighbourW;

    std::vector<std::shared_ptr<ZQManagedObject>> m_Clouds;
    std::vector<engine::Handle<Coin>> m_Coins;
    std::vector<std::unique_ptr<WZObstacle>> m_ObstacleList;
    std::vector<std::shared_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<PowerUpObject> PowerUps;                        // power-ups and daily-word letters
    engine::Handle<CarSceneryObjectManager> CarManager;         // scenery cars; nothing sets one
    std::vector<engine::Handle<WZBreakableObject>> Breakables;  // inside the cell model

    bool Visited = false;        // the runner has stood on it
    bool RezUsedOnCell = false;  // a revive was used on it
    const std::int32_t id;
    // Whether the model, coins and power-ups, the obstacles, and the power-ups have been made.
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;

    // For an area-transition cell, the area it leads to.
    enCellSubTheme ToTheme() const { return m_ToTheme; }
    void SetToTheme(enCellSubTheme area) { m_ToTheme = area; }

    // The cell the track came from; when none was given, the neighbour behind, which is then
    // kept. Null once that cell has gone.
    std::shared_ptr<stCell> Previous();
    void SetPrevious(const std::shared_ptr<stCell>& previous) { m_Previous = previous; }
    void SetPreviousCell() { (void)Previous(); }
    // The neighbour in the cell's direction; none for the two-way headings and None.
    std::shared_ptr<stCell> GetNextCell() const;

    const std::shared_ptr<ZQManagedObject>& CellModel() const { return m_CellModel; }
    // Also puts every breakable part of the model back in its place.
    void SetCellModel(std::shared_ptr<ZQManagedObject> model);

    // One frame of the cell's obstacles and coin rings. An obstacle that fails its step is
    // reported and the others go on.
    void OnUpdate();
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    engine::Transform* CheckIfCollideWithAnObstacle(engine::Vec3 pos) const;

    // Empties the cell of power-ups, cars, obstacles, coin rings and coins; every coin left on it
    // counts as missed.
    void RemoveObstacles();
    // Drops the obstacles within kNearRunner of the runner along the track.
    void RemoveObstaclesIfNear();
    static constexpr float kNearRunner = 60;
    // Drops the obstacles, coins and power-ups further along z than the rainbow; those coins
    // are not missed.
    void RemoveObstaclesIfPastRainbow(engine::Vec3 rainbowLocation);
    // Hands everything on the cell back to its pool. The links stay as they are.
    void Release();

private:
    void ReleasePowerUp(PowerUpObject& powerUp);

    std::weak_ptr<stCell> m_Previous;
    std::shared_ptr<ZQManagedObject> m_CellModel;
    enCellSubTheme m_ToTheme = enCellSubTheme::Default;
};
