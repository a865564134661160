#pragma once

#include <cstdint>

// The kinds the level files, the track and the runner share. The level files store each of them
// by member name, so the names are part of the file format.

// The kind of a tile.
enum class enCellType : std::int32_t {
    StartTile = 0,
    Run = 1,
    CrossRoad = 2,
    AreaTransition = 3,
    CoinBurst = 4
};

// The heading of a cell. The last three turn nothing.
enum class enCellDir : std::int32_t {
    North = 0,
    East = 1,
    West = 2,
    South = 3,
    NorthSouth = 4,
    EastWest = 5,
    None = 6,
};

// The track area a cell belongs to.
enum class enCellSubTheme : std::int32_t {
    Default = 0,
    City1 = 1,
    Park1 = 2,
    City2 = 3,
    Park2 = 4,
    Tutorial = 5,
};

// The track theme; there is only the one.
enum class enCellTheme : std::int32_t { NewYork = 0 };

enum class PowerUpType : std::int32_t {
    Invincibility = 0,
    Sprint = 1,
    CoinMultiplier = 2,
    Magnet = 3,
    ScoreMultiplier = 4,
    DailyTaskLetter = 5,
    Random = 6,
    MonthlyCollectable = 7,
    MysteryBox = 8,
    DoubleJump = 9,
};
